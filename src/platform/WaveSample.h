#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// A WAV sample is checked before it is played: its header says how much
// sound follows, and a damaged one may claim far more than the file holds,
// which would hold the player until its guard runs out.
namespace sound {

// The largest sample file played: the tone samples last a few seconds and
// are some kilobytes.
inline constexpr qint64 MaxSampleFileBytes = 16 * 1024 * 1024;

// How long the sound of a RIFF/WAVE file lasts: its data chunk's size over
// the byte rate of its format chunk. Nothing when the bytes are no such file,
// or when a chunk up to and including the data claims more bytes than follow
// it.
std::optional<std::chrono::milliseconds> sampleLength(const QByteArray& wav);

// The same for a file; nothing also when it is missing or no regular file of
// at most MaxSampleFileBytes. Never waits on the path.
std::optional<std::chrono::milliseconds> sampleFileLength(const QString& path);

} // namespace sound
