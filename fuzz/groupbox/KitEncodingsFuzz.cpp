#include "groupbox/KitEncodings.h"
#include "groupbox/KitError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Reads stored values of arbitrary bytes back as the settings store does; a
// bad length may only raise the conversion error, and every value that reads
// back must survive being written again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::uint16_t key = size >= 2 ? std::uint16_t(data[0] | data[1] << 8) : 40917;
    if (DecodeKeyed(EncodeKeyed(bytes, key), key) != bytes)
        std::abort();
    if (FromPrintable(ToPrintable(bytes)) != bytes)
        std::abort();
    try {
        const QByteArray value = FromPrintable(bytes);
        DecodeKeyed(value, key);
    } catch (const KitError&) {
    }
    return 0;
}
