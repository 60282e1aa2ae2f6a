/*
 * Draws the kit's frame and bevel decorations onto a TKitCanvas and shrinks the caller's rectangle
 * to the area still free inside them. Standard frames are built from edge calls whose BF_ADJUST
 * option moves the rectangle. Bevel rings are painted as lines, filled bands or repeated offset
 * frames, and shadow frames fill solid strips before framing what remains. Each routine takes the
 * rectangle by reference, so a caller can stack decorations by passing the same rectangle on.
 */
#include "KitFrames.h"

#include "KitDrawEdge.h"
#include "KitRectSteps.h"
#include "TKitCanvas.h"

#include <QPoint>

#include <algorithm>

bool DrawStandardFrame(TKitCanvas& canvas, TRect& rect, TKitBorderStyle style, std::uint16_t extraFlags)
{
    // BF_ADJUST makes each edge call that receives f move Rect inward past what it drew, so
    // consecutive calls nest inside one another.
    const std::uint32_t f = extraFlags | BF_ADJUST;
    switch (style) {
    case TKitBorderStyle::lsNone:
        break;
    case TKitBorderStyle::lsSingle:
        DrawEdge(canvas, rect, BDR_SUNKENOUTER, f | BF_SOFT | BF_TOPLEFT);
        DrawEdge(canvas, rect, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
        break;
    case TKitBorderStyle::lsLowered:
        DrawEdge(canvas, rect, EDGE_SUNKEN, f | BF_SOFT | BF_RECT);
        break;
    case TKitBorderStyle::lsRaised:
        DrawEdge(canvas, rect, EDGE_RAISED, f | BF_SOFT | BF_RECT);
        break;
    case TKitBorderStyle::lsRaisedspb:
    case TKitBorderStyle::lsRaisedExt:
        DrawEdge(canvas, rect, BDR_RAISEDOUTER, f | BF_SOFT | BF_RECT);
        DrawEdge(canvas, rect, BDR_RAISEDINNER, BF_ADJUST | BF_BOTTOMRIGHT);
        // The Ext variant differs from lsRaisedspb only by giving up one more pixel on two sides
        // after its edges.
        if (style == TKitBorderStyle::lsRaisedExt)
            rect = InsetRect(rect, 1, 1, 0, 0);
        break;
    case TKitBorderStyle::lsLoweredspb:
        DrawEdge(canvas, rect, BDR_SUNKENOUTER, f | BF_RECT);
        DrawEdge(canvas, rect, BDR_SUNKENINNER, f | BF_TOPLEFT);
        break;
    case TKitBorderStyle::lsLoweredExt:
        DrawEdge(canvas, rect, BDR_SUNKENOUTER, f | BF_RECT);
        DrawEdge(canvas, rect, BDR_SUNKENINNER, BF_ADJUST | BF_TOPLEFT);
        // Like lsRaisedExt, this style gives up one more pixel after its two edges, here on the
        // opposite two sides.
        rect = InsetRect(rect, 0, 0, 1, 1);
        break;
    case TKitBorderStyle::lsEtched:
        DrawEdge(canvas, rect, EDGE_ETCHED, f | BF_RECT);
        break;
    case TKitBorderStyle::lsFrameOffset:
        DrawEdge(canvas, rect, BDR_RAISEDINNER, f | BF_RECT);
        DrawEdge(canvas, rect, BDR_SUNKENOUTER, f | BF_RECT);
        break;
    case TKitBorderStyle::lsWindowBorder:
        DrawEdge(canvas, rect, BDR_RAISEDOUTER, f | BF_BOTTOMRIGHT);
        rect = InsetRect(rect, 1, 1, 0, 0);
        DrawEdge(canvas, rect, BDR_RAISEDINNER, f | BF_RECT);
        break;
    case TKitBorderStyle::lsSingleRaised:
        DrawEdge(canvas, rect, BDR_RAISEDINNER, f | BF_RECT);
        break;
    case TKitBorderStyle::lsSingleLowered:
        DrawEdge(canvas, rect, BDR_SUNKENOUTER, f | BF_RECT);
        break;
    case TKitBorderStyle::lsDoubleRaised:
        DrawEdge(canvas, rect, BDR_RAISEDINNER, f | BF_RECT);
        DrawEdge(canvas, rect, BDR_RAISEDINNER, f | BF_RECT);
        break;
    case TKitBorderStyle::lsDoubleLowered:
        DrawEdge(canvas, rect, BDR_SUNKENOUTER, f | BF_RECT);
        DrawEdge(canvas, rect, BDR_SUNKENOUTER, f | BF_RECT);
        break;
    }
    return true;
}

int StandardFrameWidth(TKitBorderStyle style)
{
    switch (style) {
    case TKitBorderStyle::lsNone:
        return 0;
    case TKitBorderStyle::lsSingle:
    case TKitBorderStyle::lsSingleRaised:
    case TKitBorderStyle::lsSingleLowered:
        return 1;
    default:
        // An out-of-range byte cast into the enum lands here: values from 15 up answer 0, like
        // lsNone.
        return std::uint8_t(style) < BorderStyleCount ? 2 : 0;
    }
}

bool DrawBevelRing(TKitCanvas& canvas, TRect& rect, TKitBevelStyle style, int width, TColor shadowColor,
                   TColor lightColor)
{
    if (width <= 0)
        return false;
    TColor topLeft = clBlack;
    TColor bottomRight = clBlack;
    // bvNormal keeps both colours black. Any style not listed, such as bvNone or bvShadow, returns
    // False before anything is drawn.
    switch (style) {
    case TKitBevelStyle::bvLowered:
    case TKitBevelStyle::bvFrameLowered:
        topLeft = shadowColor;
        bottomRight = lightColor;
        break;
    case TKitBevelStyle::bvRaised:
    case TKitBevelStyle::bvFrameRaised:
        topLeft = lightColor;
        bottomRight = shadowColor;
        break;
    case TKitBevelStyle::bvNormal:
        break;
    default:
        return false;
    }
    TRect& r = rect;
    const int w = width;
    if (style == TKitBevelStyle::bvFrameLowered || style == TKitBevelStyle::bvFrameRaised) {
        // Frames past the rectangle's own size are empty: stop there.
        const std::int64_t visible = std::min<std::int64_t>(w, std::max<std::int64_t>(RectWidth(r), RectHeight(r)) + 1);
        // Example: a 5 × 3 rectangle with width 10 draws 6 frame pairs. The bottom-right colour is
        // framed first and the top-left colour last, so the top-left colour shows where the two
        // offset frames overlap.
        for (int i = 0; i < visible; ++i) {
            canvas.Brush.Color = bottomRight;
            canvas.FrameRect(InsetRect(r, i + 1, i + 1, 0, 0));
            canvas.Brush.Color = topLeft;
            canvas.FrameRect(InsetRect(r, 0, 0, i + 1, i + 1));
        }
        // Rect moves inward by the full requested width plus one, even when fewer frames were
        // drawn.
        r = InsetRect(r, w + 1);
        return true;
    }
    // Bottom is pulled in so the lines land on the rectangle's last row. The closing InsetRect
    // with -1 gives that pixel back.
    r.Bottom = WrapSub(r.Bottom, 1);
    if (w == 1) {
        r.Right = WrapSub(r.Right, 1);
        canvas.PenColor = topLeft;
        const QPoint lightLine[] = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}};
        canvas.Polyline(lightLine);
        canvas.PenColor = bottomRight;
        const QPoint shadowLine[] = {{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}};
        canvas.Polyline(shadowLine);
        // Example: (0,0,10,10) draws lines on rows and columns 0 and 9. It is inset to (1,1,8,8)
        // here and ends as (1,1,9,9) after the closing grow.
        r = InsetRect(r, 1);
    } else {
        TRect inner = InsetRect(r, w);
        const std::int32_t below = WrapAdd(r.Bottom, 1);
        canvas.Brush = TKitBrush{bottomRight, TKitBrushStyle::bsSolid};
        const QPoint shadowBand[] = {{r.Left, below},          {inner.Left, inner.Bottom}, {inner.Right, inner.Bottom},
                                     {inner.Right, inner.Top}, {r.Right, r.Top},           {r.Right, below}};
        // The shadow band is filled first and the light band over it, so the light colour covers
        // wherever the two bands meet.
        canvas.Polygon(shadowBand);
        inner.Right = WrapSub(inner.Right, 1);
        canvas.Brush.Color = topLeft;
        const QPoint lightBand[] = {{r.Left, r.Bottom},       {inner.Left, inner.Bottom},   {inner.Left, inner.Top},
                                    {inner.Right, inner.Top}, {WrapSub(r.Right, 1), r.Top}, {r.Left, r.Top}};
        canvas.Polygon(lightBand);
        r = InsetRect(r, w, w, w + 1, w);
    }
    r = InsetRect(r, 0, 0, -1, -1);
    return true;
}

bool DrawShadowFrame(TKitCanvas& canvas, TRect& rect, TColor frameColor, bool transparent, std::uint8_t lineCount,
                     std::uint8_t depth, TColor cornerColor, TColor shadowColor)
{
    const int d = depth;
    TRect& r = rect;
    // Example with Rect (0,0,100,50) and depth 4: the shadow strips are (96,4,100,50) and
    // (4,46,100,50), and the corner squares are (96,0,100,4) and (0,46,4,50). Rect becomes
    // (0,0,96,46) before the frame lines are drawn.
    canvas.FillSolid(Rect(WrapSub(r.Right, d), WrapAdd(r.Top, d), r.Right, r.Bottom), shadowColor);
    canvas.FillSolid(Rect(WrapAdd(r.Left, d), WrapSub(r.Bottom, d), r.Right, r.Bottom), shadowColor);
    if (!transparent) {
        canvas.FillSolid(Rect(WrapSub(r.Right, d), r.Top, r.Right, WrapAdd(r.Top, d)), cornerColor);
        canvas.FillSolid(Rect(r.Left, WrapSub(r.Bottom, d), WrapAdd(r.Left, d), r.Bottom), cornerColor);
    }
    r = InsetRect(r, 0, 0, d, d);
    canvas.Brush = TKitBrush{frameColor, TKitBrushStyle::bsSolid};
    // Each frame line shrinks Rect by one pixel on every side, so LineCount lines leave it that
    // many pixels smaller all round. With zero lines it stays as the shadow left it.
    for (int i = 0; i < lineCount; ++i) {
        canvas.FrameRect(r);
        r = InsetRect(r, 1);
    }
    return true;
}
