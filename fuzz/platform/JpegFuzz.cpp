#include "platform/JpegImage.h"

#include <cstddef>
#include <cstdint>

// Decodes arbitrary bytes as a JPEG picture, as a chosen picture file is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    jpeg::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
