/*
 * Holds a wave sound as raw bytes, kept optional so that having no data differs from having empty
 * bytes. Every load path ends in LoadWaveCount, which limits the size, checks the RIFF header with
 * CheckWaveData and hands the bytes to TakeData. TakeData stops the playing sound before replacing
 * the data and then tells OnChange. Writing goes through WriteWaveData, with a length record for
 * the object stream and without one for files and plain streams.
 */
#include "TKitWave.h"

#include "KitCompressedBlocks.h"
#include "KitFileRead.h"
#include "KitStreamRecords.h"
#include "platform/FileMessages.h"
#include "platform/SaveFile.h"

#include <QBuffer>
#include <QtEndian>

namespace {

// The class library's text, kept as it stands: it is never formatted.
const QString OpenErrorText = QStringLiteral("Cannot open file %s");

// One handler shared by all waves and set through SetStopSoundHandler; until it is set, stopping
// does nothing.
std::function<void()>& stopSoundHandler()
{
    static std::function<void()> handler;
    return handler;
}

// Reads the header fields in order; running past the end is the check's error.
class HeaderReader
{
public:
    explicit HeaderReader(const QByteArray& bytes)
        : bytes_(bytes)
    {
    }

    QByteArray tag() { return bytes_.mid(take(4), 4); }
    std::uint32_t u32() { return qFromLittleEndian<std::uint32_t>(bytes_.constData() + take(4)); }
    std::uint16_t u16() { return qFromLittleEndian<std::uint16_t>(bytes_.constData() + take(2)); }

private:
    qsizetype take(qsizetype count)
    {
        // A header shorter than the fields being read throws rather than returning false, and all
        // the fields together take 34 bytes.
        if (at_ + count > bytes_.size())
            throw EErrorCheckingWave(QStringLiteral("GetWaveData: ") + OpenErrorText);
        const qsizetype start = at_;
        at_ += count;
        return start;
    }

    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

} // namespace

bool CheckWaveData(const QByteArray* buffer, WaveInfo& info)
{
    if (!buffer || buffer->isEmpty())
        return false;
    HeaderReader header(*buffer);
    if (header.tag() != "RIFF")
        return false;
    info.RiffSize = header.u32();
    if (header.tag() != "WAVE" || header.tag() != "fmt ")
        return false;
    header.u32();
    info.PCM = header.u16() == 1;
    const std::uint16_t channels = header.u16();
    // Other channel counts are recorded as 0 but still pass the check.
    info.Channels = channels == 1 || channels == 2 ? std::uint8_t(channels) : 0;
    info.SampleRate = header.u32();
    header.u32();
    info.BlockAlign = header.u16();
    return true;
}

TKitWave::TKitWave(QObject* parent)
    : TKitObject(parent)
{
}

TKitWave::TKitWave(const QString& fileName, QObject* parent)
    : TKitObject(parent)
{
    LoadWaveFile(fileName);
}

TKitWave::~TKitWave()
{
    // A wave that never held data leaves a playing sound alone.
    if (data_)
        StopSound();
}

void TKitWave::SetStopSoundHandler(std::function<void()> handler)
{
    stopSoundHandler() = std::move(handler);
}

void TKitWave::StopSound() const
{
    if (const auto& handler = stopSoundHandler())
        handler();
}

void TKitWave::TakeData(std::optional<QByteArray> data)
{
    if (data_)
        StopSound();
    data_ = std::move(data);
    Change();
}

void TKitWave::Clear()
{
    TakeData(std::nullopt);
}

void TKitWave::LoadWaveCount(QIODevice& stream, qint64 count)
{
    // Written out, an empty wave is a zero length: it reads back as empty.
    if (count == 0 || stream.size() == 0) {
        Clear();
        return;
    }
    // Checked before reading, so an oversized length record reads nothing.
    if (count > MaxWaveBytes)
        throw KitError(QString::fromLatin1(SInvalidStreamFormat));
    QByteArray bytes = ReadBytes(stream, count);
    WaveInfo info;
    // Bytes that fail the check throw and leave the current data as it was.
    if (!CheckWaveData(&bytes, info))
        throw EInvalidWave(QString::fromLatin1(metaObject()->className()) + QStringLiteral(": ") + OpenErrorText);
    TakeData(std::move(bytes));
}

void TKitWave::ReadData(QIODevice& stream)
{
    LoadWaveCount(stream, ReadLength(stream));
}

void TKitWave::WriteData(QIODevice& stream) const
{
    WriteWaveData(stream, true);
}

void TKitWave::WriteWaveData(QIODevice& stream, bool withLength) const
{
    if (withLength)
        WriteLength(stream, std::int32_t(Size()));
    if (data_)
        WriteBytes(stream, *data_);
}

void TKitWave::LoadWaveStream(QIODevice& stream)
{
    LoadWaveCount(stream, BytesLeft(stream));
}

void TKitWave::SaveWaveStream(QIODevice& stream) const
{
    WriteWaveData(stream, false);
}

void TKitWave::LoadWaveFile(const QString& name)
{
    // The file is read whole under the same size limit and then loaded through a memory buffer
    // like any stream.
    QByteArray bytes = ReadKitFile(name, MaxWaveBytes);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    LoadWaveStream(file);
}

void TKitWave::SaveWaveFile(const QString& name) const
{
    // Built in memory and then saved in one call, and a failure's reason goes into the KitError.
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    SaveWaveStream(file);
    if (const std::optional<SaveFailure> failure = SaveFile(name, bytes))
        throw KitError(filemessages::cantCreate(name, failure->reason));
}

void TKitWave::SaveCompressed(QIODevice& stream) const
{
    WriteCompressedBlocks(Data(), stream);
}

void TKitWave::LoadCompressed(QIODevice& stream)
{
    // Decompressed under the same size limit, then loaded and checked like a plain stream.
    QByteArray bytes = ReadCompressedBlocks(stream, MaxWaveBytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LoadWaveStream(buffer);
}

void TKitWave::Assign(const TKitObject& source)
{
    const auto* wave = qobject_cast<const TKitWave*>(&source);
    if (!wave) {
        TKitObject::Assign(source);
        return;
    }
    if (wave == this)
        return;
    // Goes through TakeData, so the sound stops and OnChange fires just as for a load.
    TakeData(wave->Data());
}
