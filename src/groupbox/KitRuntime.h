#pragma once

#include <QString>

#include <memory>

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
//  4. The button style needs no state: nothing reads it.
//  5. The visual-style binding and its theme manager.
// None of this shows a window or writes a file. One runtime at a time.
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

private:
    std::unique_ptr<TKitApplication> application_;
    std::unique_ptr<TKitContainer> container_;
    std::unique_ptr<KitXPStyles> visualStyles_;
};
