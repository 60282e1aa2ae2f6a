#pragma once

#include "KitColor.h"
#include "TKitObject.h"

#include <cstdint>

enum class TKitDisabledStyle : std::uint8_t { dsAuto, dsStandard, ds3d, dsNone };

enum class TKitThreeDStyle : std::uint8_t {
    tdNone,
    tdSunken,
    tdRaised,
    tdSunkenShadow,
    tdRaisedShadow,
    tdPColorSunken,
    tdPColorRaised,
    tdShadow,
    tdOutline,
    tdExtrude,
    tdExtrudeEnh,
};

enum class TKitThreeDOrientation : std::uint8_t { toBottomLeft, toBottomRight, toTopLeft, toTopRight };

// The 3D style of a caption's text: sunken, raised, shadowed, outlined or
// extruded, with the depths and colours of its light and shadow copies.
class TKit3DCaption : public TKitObject
{
    Q_OBJECT
public:
    explicit TKit3DCaption(QObject* parent = nullptr);

    TKitDisabledStyle DisabledStyle() const { return disabledStyle_; }
    void SetDisabledStyle(TKitDisabledStyle value);
    std::uint8_t LightDepth() const { return lightDepth_; }
    void SetLightDepth(std::uint8_t value);
    std::uint8_t ShadowDepth() const { return shadowDepth_; }
    void SetShadowDepth(std::uint8_t value);
    TColor LightColor() const { return lightColor_; }
    void SetLightColor(TColor value);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value);
    TKitThreeDStyle Style() const { return style_; }
    void SetStyle(TKitThreeDStyle value);
    TKitThreeDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TKitThreeDOrientation value);
    // Extra space between characters, pixels.
    std::int32_t Tracing() const { return tracing_; }
    void SetTracing(std::int32_t value);

    // From another 3D caption: every value above, then one notification.
    void Assign(const TKitObject& source) override;
    // The style's name in braces: "{sunken}", "{Disabled}" for no style.
    QString GetDescription() const override;

protected:
    // Copies the 3D values without notifying.
    void Copy3DValues(const TKit3DCaption& source);

    // Stores Value and notifies when it differs from Field.
    template <typename T>
    void Update(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        Change();
    }

private:
    TKitDisabledStyle disabledStyle_ = TKitDisabledStyle::dsAuto;
    std::uint8_t lightDepth_ = 1;
    std::uint8_t shadowDepth_ = 1;
    TColor lightColor_ = clBtnHighlight;
    TColor shadowColor_ = clBtnShadow;
    TKitThreeDStyle style_ = TKitThreeDStyle::tdNone;
    TKitThreeDOrientation orientation_ = TKitThreeDOrientation::toTopLeft;
    std::int32_t tracing_ = 0;
};
