#pragma once

#include "KitError.h"
#include "TKitObject.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// What the header of a RIFF wave image says.
struct WaveInfo
{
    std::uint32_t RiffSize = 0;
    std::uint32_t SampleRate = 0;
    std::uint8_t Channels = 0; // 1 mono, 2 stereo, 0 anything else
    bool PCM = false;
    std::uint16_t BlockAlign = 0;
};

// Wave data that isn't a RIFF wave ("TKitWave: Cannot open file %s").
class EInvalidWave : public KitError
{
public:
    using KitError::KitError;
};

// Wave data that ends inside its header ("GetWaveData: Cannot open file %s").
class EErrorCheckingWave : public KitError
{
public:
    using KitError::KitError;
};

// The most bytes a wave holds: over a minute and a half of CD-quality stereo,
// far beyond any sound of a control.
inline constexpr qint64 MaxWaveBytes = 16 * 1024 * 1024;

// True when Buffer starts "RIFF", size, "WAVE", "fmt " (the format chunk
// first); Info then holds the header's values. No buffer, an empty one or a
// wrong tag give False; a buffer that ends inside the header throws
// EErrorCheckingWave.
bool CheckWaveData(const QByteArray* buffer, WaveInfo& info);

// A wave sound's RIFF file image. The kit stores and copies it; it never plays
// one, so stopping a sound before the data changes stops only the kit's own
// playback (see SetStopSoundHandler), never the programs' tone samples.
class TKitWave : public TKitObject
{
    Q_OBJECT
public:
    explicit TKitWave(QObject* parent = nullptr);
    // Constructs and loads FileName (LoadWaveFile).
    explicit TKitWave(const QString& fileName, QObject* parent = nullptr);
    ~TKitWave() override;

    // A buffer exists (also an empty one).
    bool HasData() const { return data_.has_value(); }
    qint64 Size() const { return data_ ? data_->size() : 0; }
    // No buffer or an empty one.
    bool IsEmpty() const { return Size() == 0; }
    // The wave's bytes; empty without a buffer.
    QByteArray Data() const { return data_.value_or(QByteArray()); }

    // Drops the buffer.
    void Clear();
    // Reads Count bytes as the new data: nothing (Count 0 or an empty stream)
    // clears the wave; bytes that aren't a RIFF wave throw EInvalidWave, a
    // count above MaxWaveBytes KitError "Invalid stream format", and both
    // keep the old data.
    void LoadWaveCount(QIODevice& stream, qint64 count);

    // The stored form: a 32-bit length, then the bytes.
    void ReadData(QIODevice& stream);
    void WriteData(QIODevice& stream) const;
    // The size first when asked (0 without a buffer), then the bytes.
    void WriteWaveData(QIODevice& stream, bool withLength) const;

    // The rest of the stream, or all of it for a file.
    void LoadWaveStream(QIODevice& stream);
    void SaveWaveStream(QIODevice& stream) const;
    // A regular file of at most MaxWaveBytes (see ReadKitFile).
    void LoadWaveFile(const QString& name);
    // Through SaveFile: a file that can't be written whole throws "Cannot
    // create file "name". reason" and the old one stays byte for byte.
    void SaveWaveFile(const QString& name) const;

    // The file image as block-compressed data.
    void SaveCompressed(QIODevice& stream) const;
    void LoadCompressed(QIODevice& stream);

    // A wave gives a copy of its bytes (none gives an empty buffer).
    void Assign(const TKitObject& source) override;

    // What stops the kit's own sound before a wave's data is replaced or
    // freed; nothing by default, as the kit plays none. Empty restores that.
    static void SetStopSoundHandler(std::function<void()> handler);

private:
    void StopSound() const;
    void TakeData(std::optional<QByteArray> data);

    std::optional<QByteArray> data_;
};
