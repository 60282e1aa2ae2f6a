#pragma once

#include "KitColor.h"
#include "TKitObject.h"

// A colour as a settings object, so that a face controller can keep a
// control's colour per state.
class TKitColorObject : public TKitObject
{
    Q_OBJECT
public:
    explicit TKitColorObject(QObject* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor value);

    // From another colour object: its colour, then one notification.
    void Assign(const TKitObject& source) override;
    // The colour's name, for example "clBtnFace".
    QString GetDescription() const override;

private:
    TColor color_ = clBtnFace;
};
