#pragma once

#include <QColor>

// The door-phone main window's activity lamp, which its transfer engine
// colours as an exchange goes on; idle, it has the colour scheme's colour.
class ActivityLamp
{
public:
    virtual ~ActivityLamp() = default;
    virtual void setLamp(const QColor& color) = 0;
    virtual QColor schemeColor() const = 0;
};
