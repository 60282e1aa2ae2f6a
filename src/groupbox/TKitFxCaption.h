#pragma once

#include "TKit3DCaption.h"

// A 3D caption that is also turned by an angle and placed at an offset in
// its draw rectangle. For a turned caption the offset is measured, not set by
// hand.
class TKitFxCaption : public TKit3DCaption
{
    Q_OBJECT
public:
    explicit TKitFxCaption(QObject* parent = nullptr);

    // Degrees counter-clockwise, 0 to 360; 360 is kept as 0.
    std::int16_t Angle() const { return angle_; }
    void SetAngle(std::int16_t value);
    // Signed: the centring of a turned text can put its start a pixel or two
    // before the draw rectangle.
    std::int16_t PosX() const { return posX_; }
    void SetPosX(std::int16_t value);
    std::int16_t PosY() const { return posY_; }
    void SetPosY(std::int16_t value);
    // Sets both offsets without notifying.
    void SetPos(std::int16_t x, std::int16_t y);

    // From another Fx caption: every value with angle and offsets, then one
    // notification; from a plain 3D caption: its values, keeping the angle
    // and the offsets.
    void Assign(const TKitObject& source) override;
    // The 3D caption's text, with the angle added inside the braces when
    // turned: "{sunken, rot: 90°}"; an unstyled turned caption gives
    // "{ rot: 90°}".
    QString GetDescription() const override;

private:
    std::int16_t angle_ = 0;
    std::int16_t posX_ = 0;
    std::int16_t posY_ = 0;
};
