#pragma once

#include "KitColor.h"
#include "KitRects.h"

#include <QImage>

class TKitCanvas;

// Copies of pictures onto a canvas. Each copies SourceRect of Source into
// Target, stretched to Target's size by taking the nearest pixel (colours are
// never mixed); the part of SourceRect outside Source is not drawn.

void StretchCopy(TKitCanvas& canvas, const TRect& target, const QImage& source, const TRect& sourceRect);

// Only where Mask (read from the same place as Source) is not white: a white
// mask pixel leaves the canvas as it was.
void MaskedCopy(TKitCanvas& canvas, const TRect& target, const QImage& source, const QImage& mask,
                const TRect& sourceRect);

// Pixels of colour Transparent come out in Brush instead.
void BrushCopy(TKitCanvas& canvas, const TRect& target, const QImage& source, const TRect& sourceRect,
               TColor transparent, TColor brush);
