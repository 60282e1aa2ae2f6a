#pragma once

#include "TKitCustomControl.h"

// A kit container that copies its background out of the back bitmap its
// parent offers, through the bitmap effect of its face.
class TKitCustomPanel : public TKitCustomControl
{
    Q_OBJECT
public:
    explicit TKitCustomPanel(QWidget* parent = nullptr);

    bool CopyBackground(TKitCanvas& canvas, const TRect& rect, QPoint offset) override;
    QPoint MapBackPoint(QPoint point) const override;

protected:
    void moveEvent(QMoveEvent* event) override;
};
