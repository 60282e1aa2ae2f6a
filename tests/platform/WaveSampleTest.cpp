#include "platform/WaveSample.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace std::chrono_literals;
using sound::sampleFileLength;
using sound::sampleLength;

namespace {

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray u16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A chunk whose header claims `claimed` bytes, the body's size unless given.
QByteArray chunk(const char* id, const QByteArray& body, std::optional<quint32> claimed = std::nullopt)
{
    return QByteArray(id, 4) + u32(claimed.value_or(quint32(body.size()))) + body;
}

// The format of the tone samples: PCM, one channel, 8000 samples of 16 bits
// a second, so 16000 bytes a second; `extra` bytes follow, as in the
// extensible format.
QByteArray format(quint32 byteRate = 16000, int extra = 0)
{
    QByteArray body = u16(1) + u16(1) + u32(8000) + u32(byteRate) + u16(2) + u16(16);
    if (extra > 0)
        body += u16(quint16(extra - 2)) + QByteArray(extra - 2, '\0');
    return chunk("fmt ", body);
}

QByteArray wave(const QByteArray& chunks)
{
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

TEST(WaveSample, TheLengthIsTheDataTheFileHoldsAtItsByteRate)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        std::optional<std::chrono::milliseconds> length;
    } cases[] = {
        {"one second", wave(format() + chunk("data", QByteArray(16000, 'x'))), 1000ms},
        {"a part of a millisecond counts whole", wave(format() + chunk("data", QByteArray(16001, 'x'))), 1001ms},
        {"no sound", wave(format() + chunk("data", {})), 0ms},
        {"other chunks on the way, an odd one padded",
         wave(chunk("LIST", "abc") + QByteArray(1, '\0') + format(16000, 22) + chunk("data", QByteArray(8000, 'x'))),
         500ms},
        {"chunks after the data are not looked at",
         wave(format() + chunk("data", QByteArray(1600, 'x')) + chunk("LIST", {}, 1000000)), 100ms},
        // Claims more than the file holds.
        {"the data of a damaged header: 2 GB claimed, 100 bytes held",
         wave(format() + chunk("data", QByteArray(100, 'x'), 0x7FFFFFF0u)), std::nullopt},
        {"one byte short", wave(format() + chunk("data", QByteArray(999, 'x'), 1000)), std::nullopt},
        {"the largest claim", wave(format() + chunk("data", QByteArray(100, 'x'), 0xFFFFFFFFu)), std::nullopt},
        {"a chunk before the data", wave(chunk("LIST", "abc", 1000000) + format() + chunk("data", "xx")),
         std::nullopt},
        {"the format chunk", wave(chunk("fmt ", "abc", 16) + chunk("data", "xx")), std::nullopt},
        // No length to be had.
        {"no data chunk", wave(format()), std::nullopt},
        {"data before the format", wave(chunk("data", "xx") + format()), std::nullopt},
        {"a format chunk too short", wave(chunk("fmt ", QByteArray(14, '\1')) + chunk("data", "xx")), std::nullopt},
        {"no byte rate", wave(format(0) + chunk("data", "xx")), std::nullopt},
        {"a header cut short", wave(format()).left(30), std::nullopt},
        {"no RIFF file", "RIFX" + wave(format() + chunk("data", "xx")).mid(4), std::nullopt},
        {"no WAVE form", wave(format() + chunk("data", "xx")).replace("WAVE", "AVI "), std::nullopt},
        {"random bytes", QByteArray::fromHex("8f3a00c4e1d29b7706ff12345a5a0001"), std::nullopt},
        {"nothing", QByteArray(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sampleLength(c.bytes), c.length) << c.name;
}

TEST(WaveSample, AFileIsLookedAtOnlyWhenItIsARegularFileOfASampleSize)
{
    TempFolder dir;
    dir.write("one.wav", wave(format() + chunk("data", QByteArray(16000, 'x'))));
    dir.write("damaged.wav", wave(format() + chunk("data", QByteArray(100, 'x'), 0x7FFFFFF0u)));
    const QByteArray start = wave(format() + chunk("data", {}, quint32(sound::MaxSampleFileBytes)));
    dir.write("large.wav", start + QByteArray(sound::MaxSampleFileBytes, 'x'));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.wav")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.wav")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wav"));
    const struct
    {
        const char* name;
        std::optional<std::chrono::milliseconds> length;
    } cases[] = {
        {"one.wav", 1000ms},
        {"damaged.wav", std::nullopt},
        {"large.wav", std::nullopt},
        {"missing.wav", std::nullopt},
        // Neither waits for a writer nor reads without end.
        {"pipe.wav", std::nullopt},
        {"zero.wav", std::nullopt},
        {"folder.wav", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sampleFileLength(dir.file(QString::fromLatin1(c.name))), c.length) << c.name;
}

TEST(WaveSample, EveryShippedToneSampleHasItsLength)
{
    const QStringList samples = QDir(QStringLiteral(SHIPPED_WORK_DIR)).entryList({QStringLiteral("*.WAV")});
    ASSERT_EQ(samples.size(), 10);
    for (const QString& name : samples) {
        const auto length = sampleFileLength(QStringLiteral(SHIPPED_WORK_DIR "/") + name);
        ASSERT_TRUE(length.has_value()) << name.toStdString();
        EXPECT_GT(*length, 0ms) << name.toStdString();
        EXPECT_LT(*length, 5s) << name.toStdString();
    }
}
