#pragma once

#include "link/ExchangeView.h"

#include <QColor>

// The door-phone transfer window as its engine sees it: besides what every
// transfer window shows, the main window's activity lamp. Its wrong device is
// a keypad: "Není připojen VelaDoorPhone !".
class TransferView : public ExchangeView
{
public:
    virtual void setLamp(const QColor& color) = 0;
    virtual QColor schemeColor() const = 0;
};
