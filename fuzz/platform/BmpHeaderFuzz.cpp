#include "platform/BmpHeader.h"
#include "platform/JpegImage.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

// Checks arbitrary bytes as a chosen BMP picture is checked, and decodes
// those the check lets through.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bmpheader::checkedPixelStart(bytes, MaxPicturePixels))
        QImage::fromData(bytes, "BMP");
    return 0;
}
