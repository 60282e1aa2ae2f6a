#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// A WAV sample is read and checked before it is played, and the sound output
// is fed from the checked samples: a damaged header may claim far more than
// the file holds, and a file the output's own decoder misreads must still be
// heard whole or not at all.
namespace sound {

// The largest sample file played: the tone samples last a few seconds and
// are some kilobytes.
inline constexpr qint64 MaxSampleFileBytes = 16 * 1024 * 1024;

struct WaveSample
{
    QAudioFormat format;
    QByteArray frames; // whole frames in `format`

    // How long the sound lasts at the format's rate.
    std::chrono::microseconds length() const;
};

// The sound of a RIFF/WAVE file: integer PCM of 8, 16, 24 or 32 bits
// (24 bits widened to 32) or 32-bit float, plain or in the extensible format
// chunk, any number of channels. Nothing when the bytes are no such file,
// when its format is another, when the format chunk contradicts itself, or
// when a chunk up to and including the data claims more bytes than follow
// it. A part frame at the end of the data is dropped.
std::optional<WaveSample> readWaveSample(const QByteArray& wav);

// The same for a file; nothing also when it is missing or no regular file of
// at most MaxSampleFileBytes. Never waits on the path.
std::optional<WaveSample> readWaveSampleFile(const QString& path);

} // namespace sound
