#pragma once

#include "TKitWndProcComponent.h"

class TKitApplication;

// Follows the platform's style and theme changes for the kit: when the kit
// draws with the visual style, a change switches it off and on again, which
// tells every visible window's controls to redraw. A burst of change events
// (one per widget) gives one such switch, after the burst.
class TKitXPThemeManager : public TKitWndProcComponent
{
    Q_OBJECT
public:
    TKitXPThemeManager(TKitApplication& application, QObject* target);

protected:
    void WndProc(QObject* watched, QEvent* event) override;

private:
    void ThemeChanged();

    TKitApplication& application_;
    bool pending_ = false;
};
