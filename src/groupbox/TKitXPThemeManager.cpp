/*
 * A style, theme or palette change event queues a single ThemeChanged call. pending_ blocks
 * further queuing until that call runs, and the call toggles visual styles only when they are in
 * use.
 */
#include "TKitXPThemeManager.h"

#include "TKitApplication.h"

#include <QEvent>

TKitXPThemeManager::TKitXPThemeManager(TKitApplication& application, QObject* target)
    : TKitWndProcComponent(target)
    , application_(application)
{
}

void TKitXPThemeManager::WndProc(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::ThemeChange:
    case QEvent::ApplicationPaletteChange:
        if (!pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(this, &TKitXPThemeManager::ThemeChanged, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
}

void TKitXPThemeManager::ThemeChanged()
{
    // It is reset first, so a change that arrives after this point queues a fresh call.
    pending_ = false;
    if (!application_.VisualStylesInUse())
        return;
    application_.SetUseVisualStyles(false);
    application_.SetUseVisualStyles(true);
}
