#pragma once

#include <memory>

class TKitApplication;
class TKitXPThemeManager;

// The kit's binding to the visual style. While it exists (the kit runtime
// holds it) and a widget application runs, kit controls may draw through the
// current QStyle, and a theme manager follows the application's style and
// theme changes.
class KitXPStyles
{
public:
    explicit KitXPStyles(TKitApplication& application);
    ~KitXPStyles();
    KitXPStyles(const KitXPStyles&) = delete;
    KitXPStyles& operator=(const KitXPStyles&) = delete;

    // The binding exists and found a widget application.
    static bool Loaded();
    // The current style is a visual style: any but the classic "Windows"
    // style, which stands for drawing without one.
    static bool IsThemeActive();

    TKitXPThemeManager& ThemeManager() const { return *themeManager_; }

private:
    std::unique_ptr<TKitXPThemeManager> themeManager_;
};
