#pragma once

#include "KitColor.h"
#include "KitColorRamps.h"
#include "KitGradientFill.h"
#include "TKitObject.h"

#include <cstdint>
#include <optional>

// A gradient's colours: a ramp from Color to EndColor, or through a list of
// key colours, kept ready as the list of colours the fill paints (and, on
// request, a palette of them). Every change rebuilds the list.
class TKitGradient : public TKitObject
{
    Q_OBJECT
public:
    explicit TKitGradient(QObject* parent = nullptr);

    // Colours of the ramp, 2..236.
    std::uint8_t ColorCount() const { return colorCount_; }
    void SetColorCount(int value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor value);
    bool PaletteRealize() const { return paletteRealize_; }
    void SetPaletteRealize(bool value);
    TKitGradientStyle Style() const { return style_; }
    void SetStyle(TKitGradientStyle value);
    // False: the ramp runs through the key colours instead.
    bool TwoColors() const { return twoColors_; }
    void SetTwoColors(bool value);
    // The key colours (stored as "ColorList").
    const TKitColorList& CustomColors() const { return customColors_; }
    void SetCustomColors(const TKitColorList& value);

    // The ramp as the fill paints it.
    const TKitColorList& Colors() const { return colors_; }
    // A palette of the ramp while PaletteRealize, else none.
    const std::optional<TKitPalette>& Palette() const { return palette_; }

    // From another gradient: every value and the key colours, one
    // notification.
    void Assign(const TKitObject& source) override;
    // For example "vertical, Col: 16, 2 col mode".
    QString GetDescription() const override;

protected:
    // Rebuilds the ramp, then notifies.
    void Change() override;

private:
    template <typename T>
    void update(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        Change();
    }
    void rebuild();

    std::uint8_t colorCount_ = 16;
    TColor color_ = clBlue;
    TKitColorList colors_;
    TColor endColor_ = clBlack;
    bool paletteRealize_ = false;
    std::optional<TKitPalette> palette_;
    TKitGradientStyle style_ = TKitGradientStyle::gstVertical;
    TKitColorList customColors_;
    bool twoColors_ = true;
};
