#include "platform/WaveSample.h"

#include <cstddef>
#include <cstdint>

// Checks arbitrary bytes as a tone sample's WAV header is checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sound::readWaveSample(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
