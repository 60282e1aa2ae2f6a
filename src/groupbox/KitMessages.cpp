/*
 * Each event type is registered on the first call, through a function-local static, and the same
 * value is returned on every call after that.
 */
#include "KitMessages.h"

QEvent::Type KitThemeChangedEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type ThemeRefreshMessage()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
