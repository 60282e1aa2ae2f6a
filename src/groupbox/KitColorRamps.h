#pragma once

#include "KitColor.h"

#include <QList>
#include <QRgb>

#include <cstdint>
#include <optional>

// The colours of a gradient, in drawing order.
using TKitColorList = QList<TColor>;
// A logical palette: one entry per colour of a list.
using TKitPalette = QList<QRgb>;

// Colour Step of Total on the way from A to B (system colours taken by their
// value): each channel A + (B - A) × Step / Total, truncated and kept within
// 0..255. A Total of 0 gives A.
TColor BlendColors(TColor colorA, TColor colorB, int step, int total);

// Appends a ramp of Count colours from Start to End (channels rounded as
// MulDiv does). With ClearFirst the list is emptied first; without it the
// ramp's first colour is left out, as the previous ramp ended with it. A ramp
// of one colour is Start.
void AppendColorRange(TColor startColor, TColor endColor, std::uint8_t count, bool clearFirst, TKitColorList& list);

// A palette of List's colours; none for an empty list.
std::optional<TKitPalette> CreateListPalette(const TKitColorList& list);
