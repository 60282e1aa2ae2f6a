/*
 * Holds a gradient's settings and derives from them the colour ramp the fill paints. Every setter
 * goes through update, which calls the overridden Change only when the value really differs.
 * Change rebuilds the ramp and palette before passing the notification on, so Colors and Palette
 * follow the settings. Assign wraps its setters in BeginUpdate and EndUpdate(true).
 */
#include "TKitGradient.h"

#include <algorithm>

namespace {

constexpr int MinColorCount = 2;
constexpr int MaxColorCount = 236;

} // namespace

TKitGradient::TKitGradient(QObject* parent)
    : TKitObject(parent)
{
    // Building once here fills Colors from the defaults before any setter runs.
    rebuild();
}

void TKitGradient::SetColorCount(int value)
{
    // Clamping happens before the narrowing cast, so the uint8 never wraps: 300 becomes 236 and 1
    // becomes 2.
    update(colorCount_, std::uint8_t(std::clamp(value, MinColorCount, MaxColorCount)));
}

void TKitGradient::SetColor(TColor value)
{
    update(color_, value);
}

void TKitGradient::SetEndColor(TColor value)
{
    update(endColor_, value);
}

void TKitGradient::SetPaletteRealize(bool value)
{
    update(paletteRealize_, value);
}

void TKitGradient::SetStyle(TKitGradientStyle value)
{
    // Out-of-range values are ignored, so style_ stays below GradientStyleCount.
    if (std::uint8_t(value) < GradientStyleCount)
        update(style_, value);
}

void TKitGradient::SetTwoColors(bool value)
{
    update(twoColors_, value);
}

void TKitGradient::SetCustomColors(const TKitColorList& value)
{
    update(customColors_, value);
}

void TKitGradient::Assign(const TKitObject& source)
{
    const auto* gradient = qobject_cast<const TKitGradient*>(&source);
    if (!gradient) {
        TKitObject::Assign(source);
        return;
    }
    if (gradient == this)
        return;
    BeginUpdate();
    SetColorCount(gradient->colorCount_);
    SetColor(gradient->color_);
    SetStyle(gradient->style_);
    SetEndColor(gradient->endColor_);
    SetPaletteRealize(gradient->paletteRealize_);
    SetTwoColors(gradient->twoColors_);
    // The key colours are assigned directly, without update's comparison.
    customColors_ = gradient->customColors_;
    EndUpdate(true);
}

QString TKitGradient::GetDescription() const
{
    static const char* const names[] = {"horizontal", "vertical",    "square",       "elliptic",      "top left",
                                        "top right",  "bottom left", "bottom right", "top left diag", "top right diag"};
    return QStringLiteral("%1, Col: %2, %3")
        .arg(QLatin1String(names[std::size_t(style_)]))
        .arg(colorCount_)
        .arg(twoColors_ ? QStringLiteral("2 col mode") : QStringLiteral("mult. col mode"));
}

void TKitGradient::Change()
{
    rebuild();
    TKitObject::Change();
}

void TKitGradient::rebuild()
{
    palette_.reset();
    colors_.clear();
    // With TwoColors false and fewer than two key colours, the ramp stays empty.
    if (twoColors_) {
        AppendColorRange(color_, endColor_, colorCount_, true, colors_);
    } else if (customColors_.size() > 1) {
        // k is the number of colours per segment between neighbouring key colours: ColorCount 16
        // with 4 key colours gives 16 / 4 = 4 over each of the 3 segments. Only the first segment
        // passes true.
        const auto k = std::uint8_t(colorCount_ / customColors_.size());
        AppendColorRange(customColors_[0], customColors_[1], k, true, colors_);
        for (qsizetype i = 1; i + 1 < customColors_.size(); ++i)
            AppendColorRange(customColors_[i], customColors_[i + 1], k, false, colors_);
    }
    // The palette was reset above, so it exists only while PaletteRealize is set.
    if (paletteRealize_)
        palette_ = CreateListPalette(colors_);
}
