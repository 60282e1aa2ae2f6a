#pragma once

#include "KitError.h"
#include "KitRects.h"

#include <QImage>
#include <QPoint>

// A picture handed to the blend is not 24 bits per pixel.
class EKitWrongPixelFormat : public KitError
{
public:
    // "Wrong PixelFormat in <Name> bitmap!"
    explicit EKitWrongPixelFormat(const QString& name);
};

// Pixel routines on 24-bit pictures (three bytes a pixel, blue-green-red or
// red-green-blue). Each reads SourceRect of Source and writes an area of the
// same size at TargetPoint of Target; Source and Target may be the same
// picture, and a source in the other byte order is read in Target's. Parts
// outside either picture are left out, and a picture of another format is
// left as it is.

// True for a 24-bit picture; otherwise throws EKitWrongPixelFormat with Name.
bool CheckPixelFormat(const QImage& bitmap, const QString& name);

// Grey: 30 % red, 59 % green, 11 % blue, each share rounded on its own.
void GrayScaleBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint);
// Every channel c becomes 255 - c.
void InvertBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint);
// Every channel plus Amount (-255..255), kept within 0..255.
void BrightenBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint, int amount);

// Left and right change places within the picture area: SourceRect less two
// pixels at the right and bottom (the effect's work area is that much larger
// than the picture).
void MirrorBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint);
// Top and bottom change places within the same picture area.
void FlipBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint);

// Every channel of Target becomes f + Round((s - f) × Strength), kept within
// 0..255: s from ImageRect of Image, f from the same-sized area at FillPoint
// of Fill. Checks the three pictures first ("Source 1", "Source 2",
// "Target").
void BlendBitmaps(const QImage& image, const QImage& fill, const TRect& imageRect, QPoint fillPoint, double strength,
                  QImage& target, QPoint targetPoint);
