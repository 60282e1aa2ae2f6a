/*
 * Builds RIFF/WAVE byte images in memory from small helpers: little-endian fields, chunks, plain
 * and extensible format chunks, and the RIFF wrapper. These images test readWaveSample: which
 * formats it accepts, what QAudioFormat, frame bytes and length it reports, that 24-bit samples
 * are widened to 32, and which damaged, contradictory or unsupported inputs give no sample.
 * readWaveSampleFile is checked to read only regular files of a bounded size. Every shipped tone
 * sample must read and last under five seconds.
 */
#include "platform/WaveSample.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace std::chrono_literals;
using sound::readWaveSample;
using sound::readWaveSampleFile;

namespace {

// RIFF stores its numbers little-endian, so u32(16000) gives the bytes 80 3e 00 00.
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
    // QByteArray(id, 4) copies exactly four characters, so every id must have four. No pad byte
    // follows an odd body, so callers add one where a case needs it.
    return QByteArray(id, 4) + u32(claimed.value_or(quint32(body.size()))) + body;
}

struct Fmt
{
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
    // -1 means formatBody derives it; an explicit value lets a case contradict the other fields.
    int blockAlign = -1; // channels × bytes a sample unless given
};

// The tone samples' format: PCM, one channel, 8000 samples of 16 bits a
// second.
Fmt pcm(quint16 bits = 16, quint16 channels = 1, quint32 rate = 8000)
{
    Fmt f;
    f.bits = bits;
    f.channels = channels;
    f.rate = rate;
    return f;
}

// Keeps 8000 Hz mono and changes only the tag and, if given, the block align, as tagged(2, 4, 256)
// does for the ADPCM case.
Fmt tagged(quint16 tag, quint16 bits, int blockAlign = -1)
{
    Fmt f = pcm(bits);
    f.tag = tag;
    f.blockAlign = blockAlign;
    return f;
}

QByteArray formatBody(const Fmt& f, quint16 tag)
{
    // Derived align: 2 channels of 16 bits give 2 × (16 / 8) = 4. For 12 bits, 12 / 8 is 1, so
    // that case passes 2 itself. The byte rate is rate × align: 8000 × 2 = 16000 a second.
    const quint16 align = f.blockAlign >= 0 ? quint16(f.blockAlign) : quint16(f.channels * (f.bits / 8));
    return u16(tag) + u16(f.channels) + u32(f.rate) + u32(f.rate * align) + u16(align) + u16(f.bits);
}

// The plain format chunk; `extra` bytes follow as in the extended chunk.
QByteArray format(const Fmt& f = pcm(), int extra = 0)
{
    QByteArray body = formatBody(f, f.tag);
    // extra counts the two-byte size field too: extra = 22 appends u16(20) and 20 zero bytes,
    // making a body of 16 + 22 = 38.
    if (extra > 0)
        body += u16(quint16(extra - 2)) + QByteArray(extra - 2, '\0');
    return chunk("fmt ", body);
}

// The extensible format chunk naming its sub-format by a GUID.
QByteArray extensible(const Fmt& f, const QByteArray& guid)
{
    // The 16-byte base is written with tag 0xFFFE instead of f.tag. An extension size of 22 = 2 +
    // 4 + 16 follows: valid bits, a zero 32-bit field and the 16-byte sub-format from guid.
    return chunk("fmt ", formatBody(f, 0xFFFE) + u16(22) + u16(f.bits) + u32(0) + guid);
}

QByteArray guid(quint16 tag)
{
    // The tag fills the first two bytes and a fixed tail the other fourteen. Cases get a
    // sub-format to reject by changing the tag (guid(2)) or byte 15.
    return u16(tag) + QByteArray::fromHex("000000001000800000aa00389b71");
}

QByteArray wave(const QByteArray& chunks)
{
    // The RIFF size counts "WAVE" and the chunks but not the first eight bytes. A 16000-byte tone
    // gives 4 + 24 + 16008 = 16036.
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray tone(const QByteArray& data)
{
    // Uses the default format, 16-bit mono at 8000 Hz, so 16000 data bytes make one second.
    return wave(format() + chunk("data", data));
}

} // namespace

// Length is frames ÷ rate, a frame being channels × bytes a sample. 8 bits: 4000 frames at 8000 Hz
// give 500 ms. 32-bit stereo: 35280 bytes ÷ 8 = 4410 frames at 44100 Hz give 100 ms. 24-bit: 800
// frames of 3 bytes become 3200 bytes, still 100 ms. The 3-byte junk chunk needs its pad byte
// skipped. 16001 bytes leave one byte over a whole frame and drop to 16000.
TEST(WaveSample, TheSoundIsTheDataTheFileHoldsInItsFormat)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        QAudioFormat::SampleFormat sample;
        int channels;
        int rate;
        qsizetype frameBytes;
        std::chrono::microseconds length;
    } cases[] = {
        {"the tone samples' format, one second", tone(QByteArray(16000, 'x')), QAudioFormat::Int16, 1, 8000, 16000, 1s},
        {"8 bits", wave(format(pcm(8)) + chunk("data", QByteArray(4000, 'x'))), QAudioFormat::UInt8, 1, 8000,
         4000, 500ms},
        {"32 bits", wave(format(pcm(32, 2, 44100)) + chunk("data", QByteArray(8 * 4410, 'x'))),
         QAudioFormat::Int32, 2, 44100, 8 * 4410, 100ms},
        {"24 bits become 32", wave(format(pcm(24)) + chunk("data", QByteArray(3 * 800, 'x'))), QAudioFormat::Int32,
         1, 8000, 4 * 800, 100ms},
        {"32-bit float", wave(format(tagged(3, 32)) + chunk("data", QByteArray(4 * 800, 'x'))),
         QAudioFormat::Float, 1, 8000, 4 * 800, 100ms},
        {"extensible PCM", wave(extensible(pcm(16, 2), guid(1)) + chunk("data", QByteArray(4 * 800, 'x'))),
         QAudioFormat::Int16, 2, 8000, 4 * 800, 100ms},
        {"extensible float", wave(extensible(pcm(32), guid(3)) + chunk("data", QByteArray(4 * 800, 'x'))),
         QAudioFormat::Float, 1, 8000, 4 * 800, 100ms},
        {"an odd chunk before the format, padded",
         wave(chunk("junk", "abc") + QByteArray(1, '\0') + format() + chunk("data", QByteArray(800, 'x'))),
         QAudioFormat::Int16, 1, 8000, 800, 50ms},
        {"a format chunk with an extension",
         wave(chunk("LIST", {}) + format(pcm(), 22) + chunk("data", QByteArray(8000, 'x'))), QAudioFormat::Int16, 1,
         8000, 8000, 500ms},
        {"a part frame at the end is dropped", tone(QByteArray(16001, 'x')), QAudioFormat::Int16, 1, 8000, 16000, 1s},
        {"chunks after the data are not looked at",
         wave(format() + chunk("data", QByteArray(1600, 'x')) + chunk("LIST", {}, 1000000)), QAudioFormat::Int16, 1,
         8000, 1600, 100ms},
        {"no sound", tone({}), QAudioFormat::Int16, 1, 8000, 0, 0us},
    };
    for (const auto& c : cases) {
        const std::optional<sound::WaveSample> sample = readWaveSample(c.bytes);
        ASSERT_TRUE(sample.has_value()) << c.name;
        EXPECT_EQ(sample->format.sampleFormat(), c.sample) << c.name;
        EXPECT_EQ(sample->format.channelCount(), c.channels) << c.name;
        EXPECT_EQ(sample->format.sampleRate(), c.rate) << c.name;
        EXPECT_EQ(sample->frames.size(), c.frameBytes) << c.name;
        EXPECT_EQ(sample->length(), c.length) << c.name;
    }
}

// 16-bit data comes back byte for byte. Each 3-byte sample is shifted into the top of a
// little-endian 32-bit value with a zero low byte, so 01 02 03 becomes 00 01 02 03.
TEST(WaveSample, TheSamplesAreTheFilesOwnAnd24BitOnesAreWidened)
{
    EXPECT_EQ(readWaveSample(tone(QByteArray::fromHex("0100ff7f0080")))->frames, QByteArray::fromHex("0100ff7f0080"));
    const QByteArray sample24 = QByteArray::fromHex("010203fffe7f");
    EXPECT_EQ(readWaveSample(wave(format(pcm(24)) + chunk("data", sample24)))->frames,
              QByteArray::fromHex("00010203" "00fffe7f"));
}

// Each input must give no value rather than a partial sample, even where the claim misses by one
// byte (1000 claimed, 999 held). "extensible cut short" keeps only the 16-byte base, with its tag
// rewritten to 0xFFFE and no extension.
TEST(WaveSample, NoSoundIsHadFromADamagedFileOrAFormatThatIsNotPcm)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        // Claims more than the file holds.
        {"the data of a damaged header: 2 GB claimed, 100 bytes held",
         wave(format() + chunk("data", QByteArray(100, 'x'), 0x7FFFFFF0u))},
        {"one byte short", wave(format() + chunk("data", QByteArray(999, 'x'), 1000))},
        {"the largest claim", wave(format() + chunk("data", QByteArray(100, 'x'), 0xFFFFFFFFu))},
        {"a chunk before the data", wave(chunk("LIST", "abc", 1000000) + format() + chunk("data", "xx"))},
        {"the format chunk", wave(chunk("fmt ", "abc", 16) + chunk("data", "xx"))},
        // Formats the output is not fed.
        {"ADPCM", wave(format(tagged(2, 4, 256)) + chunk("data", "xx"))},
        {"mu-law", wave(format(tagged(7, 8)) + chunk("data", "xx"))},
        {"64-bit float", wave(format(tagged(3, 64)) + chunk("data", "xx"))},
        {"12-bit PCM", wave(format(tagged(1, 12, 2)) + chunk("data", "xx"))},
        {"extensible of another format", wave(extensible(pcm(), guid(2)) + chunk("data", "xx"))},
        {"extensible with another GUID", wave(extensible(pcm(), guid(1).replace(15, 1, "\x72")) + chunk("data", "xx"))},
        {"extensible cut short", wave(chunk("fmt ", format().mid(8).replace(0, 2, u16(0xFFFE))) + chunk("data", "xx"))},
        // A format chunk that contradicts itself.
        {"a frame size other than the channels' samples", wave(format(tagged(1, 16, 4)) + chunk("data", "xxxx"))},
        {"no channel", wave(format(pcm(16, 0)) + chunk("data", "xx"))},
        {"no sample rate", wave(format(pcm(16, 1, 0)) + chunk("data", "xx"))},
        // No sound to be had.
        {"no data chunk", wave(format())},
        {"data before the format", wave(chunk("data", "xx") + format())},
        {"a format chunk too short", wave(chunk("fmt ", QByteArray(14, '\1')) + chunk("data", "xx"))},
        {"a header cut short", wave(format()).left(30)},
        {"no RIFF file", "RIFX" + tone("xx").mid(4)},
        {"no WAVE form", tone("xx").replace("WAVE", "AVI ")},
        {"random bytes", QByteArray::fromHex("8f3a00c4e1d29b7706ff12345a5a0001")},
        {"nothing", QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(readWaveSample(c.bytes).has_value()) << c.name;
}

TEST(WaveSample, AFileIsLookedAtOnlyWhenItIsARegularFileOfASampleSize)
{
    TempFolder dir;
    dir.write("one.wav", tone(QByteArray(16000, 'x')));
    dir.write("damaged.wav", wave(format() + chunk("data", QByteArray(100, 'x'), 0x7FFFFFF0u)));
    // Only a header: a data chunk with no body that claims MaxSampleFileBytes. Appending that many
    // bytes makes a file larger than the limit by the header's size.
    const QByteArray start = wave(format() + chunk("data", {}, quint32(sound::MaxSampleFileBytes)));
    dir.write("large.wav", start + QByteArray(sound::MaxSampleFileBytes, 'x'));
    // mkfifo returns 0 on success. Opening the pipe for reading would block until a writer came.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.wav")).constData(), 0600), 0);
    // A symbolic link that looks like a .wav file but leads to a device that never ends.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.wav")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wav"));
    const struct
    {
        const char* name;
        bool read;
    } cases[] = {
        {"one.wav", true},
        {"damaged.wav", false},
        {"large.wav", false},
        {"missing.wav", false},
        // Neither waits for a writer nor reads without end.
        {"pipe.wav", false},
        {"zero.wav", false},
        {"folder.wav", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readWaveSampleFile(dir.file(QString::fromLatin1(c.name))).has_value(), c.read) << c.name;
    // 16000 bytes in the default format read from disk also give one second.
    EXPECT_EQ(readWaveSampleFile(dir.file("one.wav"))->length(), 1s);
}

// Exactly ten .WAV files must be found under SHIPPED_WORK_DIR. Each must read, last more than zero
// and under five seconds.
TEST(WaveSample, EveryShippedToneSampleIsHeard)
{
    const QStringList samples = QDir(QStringLiteral(SHIPPED_WORK_DIR)).entryList({QStringLiteral("*.WAV")});
    ASSERT_EQ(samples.size(), 10);
    for (const QString& name : samples) {
        const auto sample = readWaveSampleFile(QStringLiteral(SHIPPED_WORK_DIR "/") + name);
        ASSERT_TRUE(sample.has_value()) << name.toStdString();
        EXPECT_GT(sample->length(), 0ms) << name.toStdString();
        EXPECT_LT(sample->length(), 5s) << name.toStdString();
    }
}
