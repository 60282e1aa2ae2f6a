#pragma once

#include "KitAlignment.h"
#include "KitRects.h"

#include <QFont>
#include <QString>

#include <cstdint>

class TKit3DCaption;
class TKitCanvas;
class TKitFxCaption;

// Draw state of Draw3DText (bits; the group box passes DrawStateEnabled when
// it is enabled and 1, which means nothing, when it is not).
inline constexpr std::uint16_t DrawStateEnabled = 0x2;
// A disabled text of DisabledStyle dsAuto is drawn sunken.
inline constexpr std::uint16_t DrawStateSunkenDisabled = 0x4;
// Drawing is clipped to the clip rectangle (or to the draw rectangle).
inline constexpr std::uint16_t DrawStateClip = 0x8;

// The rectangle Text needs when drawn in Caption's style (no caption: plain
// text). Not turned, Rect keeps Left and Top and gets Right and Bottom from
// the text measured with TextFlags (word breaks when WordBreak, accelerator
// marks read when ShowAccel) plus the style's depth; a turned caption
// (a TKitFxCaption with an angle) gets the bounds of the turned text at (0, 0)
// and its PosX and PosY set so that the text is centred in them (an unturned
// TKitFxCaption gets PosX and PosY 0 without notification). Right and Bottom
// then grow by (Growth + 1) × 2.
void Measure3DText(const QString& text, TKit3DCaption* caption, TRect& rect, std::uint32_t textFlags, int growth,
                   bool showAccel, bool wordBreak, const QFont& font);

// Where a turned caption goes: Bounds is the box of a Width × Height text,
// grown by the depth of Caption's style and turned by its angle, at (0, 0);
// (PosX, PosY) is where the turned text starts in it so that it is centred,
// less the style's correction. Measure3DText gives a turned caption these.
struct TurnedTextPlace
{
    TRect bounds;
    std::int16_t posX;
    std::int16_t posY;
};
TurnedTextPlace PlaceTurnedText(int width, int height, const TKitFxCaption& caption);

// Measures Text in Area narrowed by a pixel at the right, and places the
// measured rectangle in Area at Alignment.
TRect PlaceCaptionRect(TKitAlignment alignment, const QString& text, TKit3DCaption* caption, std::uint32_t textFlags,
                       bool showAccel, bool wordBreak, const QFont& font, const TRect& area);

// Draws Text into Rect in Caption's style with the canvas's font; a turned
// caption is written at (Left + PosX, Top + PosY) in a font turned by its
// angle. Without a caption the text is drawn plain with TextFlags. State:
// see the DrawState bits; disabled text takes the canvas's GrayTextColor.
// ClipRect may be null.
void Draw3DText(TKitCanvas& canvas, const QString& text, const TKit3DCaption* caption, const TRect* clipRect,
                std::uint16_t state, std::uint32_t textFlags, const TRect& rect);

// The height of "W" in Font plus the depth that Caption's style adds to a
// caption band (none for a null caption).
int CaptionTextHeight(const TKit3DCaption* caption, const QFont& font);

// The canvas's font is an outline font that turns smoothly.
bool IsTrueTypeFont(const TKitCanvas& canvas);
bool IsTrueTypeFont(const QFont& font);
