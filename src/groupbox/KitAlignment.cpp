/*
 * Places a rectangle of Inner's size within Outer by the alignment's row (place / 3) and column
 * (place % 3). Each of these adds none, half or all of the spare space.
 */
#include "KitAlignment.h"

#include "KitRectSteps.h"

TRect AlignRectIn(TKitAlignment alignment, const TRect& inner, const TRect& outer)
{
    const std::int32_t w = RectWidth(inner);
    const std::int32_t h = RectHeight(inner);
    const int place = std::uint8_t(alignment) < AlignmentCount ? int(alignment) : 0;
    const std::int32_t spareX = WrapSub(RectWidth(outer), w);
    const std::int32_t spareY = WrapSub(RectHeight(outer), h);
    // For example, agBottomCenter is 7: row 2 takes all of spareY, and column 1 takes half of
    // spareX, so a spare of 5 gives 2.
    const std::int32_t dy = place / 3 == 0 ? 0 : place / 3 == 1 ? spareY / 2 : spareY;
    const std::int32_t dx = place % 3 == 0 ? 0 : place % 3 == 1 ? spareX / 2 : spareX;
    return Bounds(WrapAdd(outer.Left, dx), WrapAdd(outer.Top, dy), w, h);
}
