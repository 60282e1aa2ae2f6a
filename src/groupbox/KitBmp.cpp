/*
 * Runs per-pixel effects on 24-bit images. spanOf clips the requested area against source and
 * target. eachPixel walks that span three bytes at a time, with the source first brought into the
 * target's byte order. Mirror and flip first copy the span with copyIntoPlace and then swap within
 * the target. BlendBitmaps does its own three-way clip and throws on a wrong format, while the
 * other routines do nothing on one.
 */
#include "KitBmp.h"

#include "KitArithmetic.h"
#include "KitRectSteps.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

bool is24Bit(const QImage& image)
{
    return image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
}

// Byte offsets of red and blue within a pixel.
int redAt(const QImage& image)
{
    return image.format() == QImage::Format_RGB888 ? 0 : 2;
}

// Source in Target's byte order, so that the byte-wise steps keep red red:
// Source itself when the orders match, else a copy held in Converted.
const QImage& inOrderOf(const QImage& source, const QImage& target, QImage& converted)
{
    if (source.format() == target.format())
        return source;
    // Converted must outlive the returned reference, so callers keep it as a local beside that
    // reference.
    converted = source.convertToFormat(target.format());
    return converted;
}

// The area both pictures have: its size and its top-left corner in each.
struct Span
{
    QPoint source;
    QPoint target;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

// Clips Area of a picture of Size, moving Other (the matching corner in the
// other picture) along.
void clipTo(QRect& area, QPoint& other, const QSize& size)
{
    const QRect kept = area & QRect(QPoint(0, 0), size);
    // Other moves exactly as far as the clip moved the area's top-left, which keeps the two
    // corners matched: an area at (-3,0) clipped to (0,0) moves Other 3 to the right.
    other += kept.topLeft() - area.topLeft();
    area = kept.isEmpty() ? QRect() : kept;
}

Span spanOf(const QImage& source, const TRect& sourceRect, const QImage& target, QPoint targetPoint)
{
    QRect from = DeviceRect(sourceRect);
    QPoint to = targetPoint;
    // The area is clipped against the source first. The resulting size is then placed at the
    // target point and clipped there, moving the source corner back along, so a cut on either side
    // shrinks both.
    clipTo(from, to, source.size());
    QRect into(to, from.size());
    QPoint back = from.topLeft();
    clipTo(into, back, target.size());
    return Span{back, into.topLeft(), into.width(), into.height()};
}

// Channel-by-channel change of every pixel of the common area.
template <typename Change>
void eachPixel(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint, Change change)
{
    if (!is24Bit(source) || !is24Bit(target))
        return;
    const Span span = spanOf(source, sourceRect, target, targetPoint);
    if (span.empty())
        return;
    QImage converted;
    const QImage& from = inOrderOf(source, target, converted);
    for (int y = 0; y < span.height; ++y) {
        const uchar* in = from.constScanLine(span.source.y() + y) + span.source.x() * 3;
        uchar* out = target.scanLine(span.target.y() + y) + span.target.x() * 3;
        for (int x = 0; x < span.width * 3; x += 3)
            change(in + x, out + x);
    }
}

// Copies the area into place first when source and target differ; answers
// the area in Target that the in-place step then works on.
std::optional<QRect> copyIntoPlace(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint)
{
    if (!is24Bit(source) || !is24Bit(target))
        return std::nullopt;
    const Span span = spanOf(source, sourceRect, target, targetPoint);
    if (span.empty())
        return std::nullopt;
    // When source and target are the same picture there is nothing to copy, and the in-place step
    // works on the area at TargetPoint as it stands.
    if (&source != &target) {
        QImage converted;
        const QImage& from = inOrderOf(source, target, converted);
        for (int y = 0; y < span.height; ++y)
            std::memcpy(target.scanLine(span.target.y() + y) + span.target.x() * 3,
                        from.constScanLine(span.source.y() + y) + span.source.x() * 3, std::size_t(span.width) * 3);
    }
    return QRect(span.target, QSize(span.width, span.height));
}

// SourceRect's picture area: two pixels less at the right and bottom.
TRect pictureArea(const TRect& sourceRect)
{
    return InsetRect(sourceRect, 0, 0, 2, 2);
}

} // namespace

EKitWrongPixelFormat::EKitWrongPixelFormat(const QString& name)
    : KitError(QStringLiteral("Wrong PixelFormat in %1 bitmap!").arg(name))
{
}

bool CheckPixelFormat(const QImage& bitmap, const QString& name)
{
    if (!is24Bit(bitmap))
        throw EKitWrongPixelFormat(name);
    return true;
}

void GrayScaleBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint)
{
    // Built once, and each entry is rounded on its own: a pixel of 100 in every channel gives 30 +
    // 59 + 11 = 100.
    static const auto shares = [] {
        std::array<std::array<int, 256>, 3> t{};
        for (int i = 0; i < 256; ++i) {
            t[0][std::size_t(i)] = RoundHalfToEven(i * 0.3);
            t[1][std::size_t(i)] = RoundHalfToEven(i * 0.59);
            t[2][std::size_t(i)] = RoundHalfToEven(i * 0.11);
        }
        return t;
    }();
    // Read in Target's order (see eachPixel).
    const int red = redAt(target);
    // Blue sits opposite red in the three bytes, so this gives 2 for RGB888 and 0 for BGR888.
    const int blue = 2 - red;
    eachPixel(source, sourceRect, target, targetPoint, [&](const uchar* in, uchar* out) {
        const int grey = shares[0][in[red]] + shares[1][in[1]] + shares[2][in[blue]];
        out[0] = out[1] = out[2] = uchar(grey);
    });
}

void InvertBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint)
{
    eachPixel(source, sourceRect, target, targetPoint, [](const uchar* in, uchar* out) {
        for (int c = 0; c < 3; ++c)
            out[c] = uchar(255 - in[c]);
    });
}

void BrightenBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint, int amount)
{
    // Amount is clamped first so that in[c] + by cannot overflow. Each channel then saturates, so
    // 200 + 100 gives 255.
    const int by = std::clamp(amount, -255, 255);
    eachPixel(source, sourceRect, target, targetPoint, [by](const uchar* in, uchar* out) {
        for (int c = 0; c < 3; ++c)
            out[c] = uchar(std::clamp(in[c] + by, 0, 255));
    });
}

void MirrorBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint)
{
    // pictureArea is applied before copying, so only SourceRect less its two-pixel margins is
    // copied and mirrored, and Target beyond that area is left untouched.
    const auto area = copyIntoPlace(source, pictureArea(sourceRect), target, targetPoint);
    if (!area)
        return;
    for (int y = area->top(); y <= area->bottom(); ++y) {
        uchar* row = target.scanLine(y);
        // l and r walk inward and stop when they meet, so the middle column of an odd width stays
        // put. Each swap exchanges one three-byte pixel.
        for (int l = area->left(), r = area->right(); l < r; ++l, --r)
            std::swap_ranges(row + l * 3, row + l * 3 + 3, row + r * 3);
    }
}

void FlipBitmap(const QImage& source, const TRect& sourceRect, QImage& target, QPoint targetPoint)
{
    const auto area = copyIntoPlace(source, pictureArea(sourceRect), target, targetPoint);
    if (!area)
        return;
    const std::size_t bytes = std::size_t(area->width()) * 3;
    for (int t = area->top(), b = area->bottom(); t < b; ++t, --b) {
        uchar* upper = target.scanLine(t) + area->left() * 3;
        uchar* lower = target.scanLine(b) + area->left() * 3;
        std::swap_ranges(upper, upper + bytes, lower);
    }
}

void BlendBitmaps(const QImage& image, const QImage& fill, const TRect& imageRect, QPoint fillPoint, double strength,
                  QImage& target, QPoint targetPoint)
{
    CheckPixelFormat(image, QStringLiteral("Source 1"));
    CheckPixelFormat(fill, QStringLiteral("Source 2"));
    CheckPixelFormat(target, QStringLiteral("Target"));
    // share holds Round((s - f) × Strength) for every difference from -255 to 255, indexed by
    // difference + 255, so the inner loop does one lookup per byte.
    std::array<int, 511> share{};
    for (int d = -255; d <= 255; ++d)
        share[std::size_t(d + 255)] = RoundHalfToEven(d * strength);
    // The area all three pictures have, in image coordinates.
    QRect area = DeviceRect(imageRect) & image.rect();
    // toFill and toTarget carry image coordinates into the other two pictures. Each picture's
    // rectangle is shifted back into image coordinates before intersecting.
    const QPoint toFill = fillPoint - DeviceRect(imageRect).topLeft();
    const QPoint toTarget = targetPoint - DeviceRect(imageRect).topLeft();
    area &= fill.rect().translated(-toFill);
    area &= target.rect().translated(-toTarget);
    if (area.isEmpty())
        return;
    QImage imageConverted;
    QImage fillConverted;
    const QImage& from = inOrderOf(image, target, imageConverted);
    const QImage& under = inOrderOf(fill, target, fillConverted);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* s = from.constScanLine(y) + area.left() * 3;
        const uchar* f = under.constScanLine(y + toFill.y()) + (area.left() + toFill.x()) * 3;
        uchar* out = target.scanLine(y + toTarget.y()) + (area.left() + toTarget.x()) * 3;
        for (int x = 0; x < area.width() * 3; ++x)
            out[x] = uchar(std::clamp(f[x] + share[std::size_t(s[x] - f[x] + 255)], 0, 255));
    }
}
