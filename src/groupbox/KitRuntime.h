#pragma once

#include <QString>

#include <array>
#include <memory>
#include <string_view>

class KitXPStyles;
class TKitApplication;
class TKitContainer;

// The control kit's process-wide state, set up in one place. Each program
// creates one right after its QApplication and destroys it before it:
//
//     QApplication app(argc, argv);
//     KitRuntime kit;
//
// Start-up order, shut-down in reverse:
//  1. System information: nothing to set up; it is asked when needed.
//  2. The application object (KitApplicationObject) with its running-copy
//     mark, timer pool and settings store.
//  3. The global resource container (GlobalContainer), created empty.
//  4. The button style, the first of ButtonStyleNames.
//  5. The visual-style binding and its theme manager.
// None of this shows a window or writes a file. One runtime at a time.
// The looks a kit button can take, by name: the platform's own, then two
// older ones.
inline constexpr std::array<std::string_view, 3> ButtonStyleNames = {"", "nbsWin31", "nbsWin40"};

class KitRuntime
{
public:
    // InstanceName: see TKitApplication; empty for the programs.
    explicit KitRuntime(const QString& instanceName = {});
    ~KitRuntime();
    KitRuntime(const KitRuntime&) = delete;
    KitRuntime& operator=(const KitRuntime&) = delete;

    TKitApplication& Application() const { return *application_; }
    TKitContainer& Container() const { return *container_; }
    KitXPStyles& VisualStyles() const { return *visualStyles_; }
    // The current button style: an index into ButtonStyleNames.
    int ButtonStyle() const { return buttonStyle_; }

private:
    std::unique_ptr<TKitApplication> application_;
    std::unique_ptr<TKitContainer> container_;
    int buttonStyle_ = 0;
    std::unique_ptr<KitXPStyles> visualStyles_;
};
