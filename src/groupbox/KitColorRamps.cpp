/*
 * Computes gradient colours. BlendColors gives one colour part way between two, AppendColorRange
 * appends a whole ramp to a list, and CreateListPalette turns a list into RGB palette entries.
 * Each passes its colours through ColorToRGB first, so system colours take part by their current
 * value.
 */
#include "KitColorRamps.h"

#include "KitArithmetic.h"
#include "KitSystemColors.h"

#include <algorithm>

namespace {

int blendChannel(int a, int b, int step, int total)
{
    // The product is formed in 64 bits so that a large Step cannot overflow. Example: A 0, B 255,
    // Step 1, Total 3 gives 255 / 3 + 0 = 85.
    const std::int64_t span = std::int64_t(b - a) * step;
    return std::clamp(TruncateClamped(double(span) / total + a), 0, 255);
}

int rampChannel(int start, int end, int k, int last)
{
    // Masked to the low byte, so a result outside 0..255 wraps instead of being clamped.
    return (start + MulDiv(k, end - start, last)) & 0xFF;
}

} // namespace

TColor BlendColors(TColor colorA, TColor colorB, int step, int total)
{
    const TColor a = ColorToRGB(colorA);
    // Returned before any division, so a Total of 0 never divides.
    if (total == 0)
        return a;
    const TColor b = ColorToRGB(colorB);
    return ColorRGB(blendChannel(GetRValue(a), GetRValue(b), step, total),
                    blendChannel(GetGValue(a), GetGValue(b), step, total),
                    blendChannel(GetBValue(a), GetBValue(b), step, total));
}

void AppendColorRange(TColor startColor, TColor endColor, std::uint8_t count, bool clearFirst, TKitColorList& list)
{
    if (count == 0)
        return;
    if (clearFirst)
        list.clear();
    const TColor s = ColorToRGB(startColor);
    const TColor e = ColorToRGB(endColor);
    const int last = count - 1;
    // Without ClearFirst k starts at 1. A Count of 3 then appends only the colours for k 1 and 2,
    // and a Count of 1 appends nothing.
    for (int k = clearFirst ? 0 : 1; k < count; ++k) {
        // With one colour Last is 0, so Start is appended directly instead of dividing by zero.
        if (last == 0) {
            list.append(s);
            continue;
        }
        list.append(ColorRGB(rampChannel(GetRValue(s), GetRValue(e), k, last),
                             rampChannel(GetGValue(s), GetGValue(e), k, last),
                             rampChannel(GetBValue(s), GetBValue(e), k, last)));
    }
}

std::optional<TKitPalette> CreateListPalette(const TKitColorList& list)
{
    if (list.isEmpty())
        return std::nullopt;
    TKitPalette palette;
    for (const TColor color : list) {
        const TColor rgb = ColorToRGB(color);
        palette.append(qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    }
    return palette;
}
