#pragma once

#include <QByteArrayView>

#include <optional>

// A BMP file's header is checked before any reader sizes its picture from
// it: a header that claims more rows than the file holds would have the
// reader leave the missing rows unset, showing memory that no file holds.
namespace bmpheader {

inline constexpr int FileHeaderBytes = 14;
inline constexpr int InfoHeaderBytes = 40;

// Where the pixel bits of a BMP file start: the header's offset, or the end
// of the colour table where the offset stops short of it. Nothing when the
// bytes are no BMP file of a depth and compression in use, when the header
// describes more than maxPixels pixels, or when the bytes end before the
// uncompressed pixels the header describes.
std::optional<qint64> checkedPixelStart(QByteArrayView bytes, qint64 maxPixels);

} // namespace bmpheader
