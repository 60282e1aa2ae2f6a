#include "platform/WaveSample.h"

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a tone sample's WAV file is read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<sound::WaveSample> sample =
        sound::readWaveSample(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (sample)
        sample->length();
    return 0;
}
