#include "TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the darkest colour from a ratio of zero over zero.
constexpr double Flare = 0.05;

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double encoded(double linearValue)
{
    return linearValue <= 0.0031308 ? linearValue * 12.92 : 1.055 * std::pow(linearValue, 1 / 2.4) - 0.055;
}

} // namespace

double relativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a) + Flare;
    const double lb = relativeLuminance(b) + Flare;
    return std::max(la, lb) / std::min(la, lb);
}

QColor disabledTextColor(const QColor& background)
{
    // The geometric mean of the two luminances (with flare) is as many times
    // darker than the background as it is lighter than black.
    const double middle = std::sqrt((relativeLuminance(background) + Flare) * Flare) - Flare;
    const int grey = int(std::lround(255 * encoded(middle)));
    return QColor(grey, grey, grey);
}
