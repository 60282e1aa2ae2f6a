#pragma once

#include "KitRects.h"

#include <cstdint>

class TKitCanvas;

// Edge parts: each draws one line on every chosen side.
inline constexpr std::uint32_t BDR_RAISEDOUTER = 0x1;
inline constexpr std::uint32_t BDR_SUNKENOUTER = 0x2;
inline constexpr std::uint32_t BDR_RAISEDINNER = 0x4;
inline constexpr std::uint32_t BDR_SUNKENINNER = 0x8;
inline constexpr std::uint32_t EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr std::uint32_t EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr std::uint32_t EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr std::uint32_t EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

// Sides and options.
inline constexpr std::uint32_t BF_LEFT = 0x1;
inline constexpr std::uint32_t BF_TOP = 0x2;
inline constexpr std::uint32_t BF_RIGHT = 0x4;
inline constexpr std::uint32_t BF_BOTTOM = 0x8;
inline constexpr std::uint32_t BF_TOPLEFT = BF_TOP | BF_LEFT;
inline constexpr std::uint32_t BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
inline constexpr std::uint32_t BF_RECT = BF_TOPLEFT | BF_BOTTOMRIGHT;
inline constexpr std::uint32_t BF_SOFT = 0x1000;
inline constexpr std::uint32_t BF_ADJUST = 0x2000;

// The platform's 3D edge in the classic colours: the outer part on the
// rectangle's outermost pixels, the inner part one pixel further in (a lone
// part takes the outermost place). Of each part the top and left lines are
// drawn first, then the right and bottom lines across the full height and
// width, so that the top-right and bottom-left corners take the bottom-right
// colour. BF_SOFT swaps the top-left colours of the outer and inner part.
// With BF_ADJUST Rect moves inward by one pixel per part on each drawn side.
// Other option flags draw nothing extra.
bool DrawEdge(TKitCanvas& canvas, TRect& rect, std::uint32_t edge, std::uint32_t flags);
