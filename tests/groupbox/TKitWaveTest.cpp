/*
 * Tests the kit's wave holder: header checks through CheckWaveData, loading from streams and
 * files, the length-prefixed and compressed stored forms, assignment, and the stop-sound hook that
 * runs before held data is replaced. Helpers build a small valid wave image in memory, feed it
 * through a QBuffer, and capture whatever a writer puts out. StopRecorder and SoundSpy each
 * install a process-wide hook in their constructor and remove it in their destructor, so at most
 * one of each kind is in force at a time.
 */
#include "groupbox/KitError.h"
#include "groupbox/TKitWave.h"
#include "platform/Sound.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A 44-byte header followed by four sample bytes, 48 bytes in all; the `sample` byte lets a test
// tell two loaded waves apart.
QByteArray waveImage(char sample = '\x80')
{
    return QByteArray::fromHex("52494646 28000000 57415645 666d7420 10000000 0100 0200"
                               "44ac0000 10b10200 0400 1000 64617461 04000000")
        + QByteArray(4, sample);
}

void load(TKitWave& wave, QByteArray bytes)
{
    // The buffer reads the local copy, so the caller's array is never touched; exceptions from
    // LoadWaveStream pass straight out to the test.
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    wave.LoadWaveStream(stream);
}

// Runs a writer against an in-memory write-only buffer and returns the bytes it produced.
QByteArray written(const std::function<void(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

// Records every stop of the kit's sound, with the data the wave still held.
class StopRecorder
{
public:
    explicit StopRecorder(const TKitWave* wave = nullptr)
    {
        // The handler is static, so a new recorder replaces any earlier one; at each stop it saves
        // the bytes the wave held at that moment, or an empty array when no wave was given.
        TKitWave::SetStopSoundHandler([this, wave] { stops.push_back(wave ? wave->Data() : QByteArray()); });
    }
    ~StopRecorder() { TKitWave::SetStopSoundHandler({}); }
    std::vector<QByteArray> stops;
};

// Any use of the programs' sound output.
class SoundSpy final : public sound::Player
{
public:
    SoundSpy() { sound::setPlayer(this); }
    ~SoundSpy() override { sound::setPlayer(nullptr); }
    // Counts the call and reports one device, so any query of the player shows up in `calls`.
    int outputDeviceCount() override { return ++calls, 1; }
    void playFileSync(const QString&) override { ++calls; }
    int calls = 0;
};

} // namespace

TEST(KitWave, CheckWaveData)
{
    const QByteArray image = waveImage();
    WaveInfo info;
    EXPECT_FALSE(CheckWaveData(nullptr, info));
    const QByteArray empty;
    EXPECT_FALSE(CheckWaveData(&empty, info));
    // The first 44 bytes are the header alone, and CheckWaveData accepts them without any sample
    // bytes.
    const QByteArray header = image.left(44);
    ASSERT_TRUE(CheckWaveData(&header, info));
    EXPECT_EQ(info.RiffSize, 40u);
    EXPECT_EQ(info.SampleRate, 44100u);
    EXPECT_EQ(info.Channels, 2);
    EXPECT_TRUE(info.PCM);
    EXPECT_EQ(info.BlockAlign, 4);

    // Each copy swaps one four-byte tag, at bytes 0–3, 8–11 or 12–15; a wrong tag is rejected by a
    // false return, not by an exception.
    const QByteArray wrongTags[] = {"RIFX" + image.mid(4), image.left(8) + "WAVX" + image.mid(12),
                                    image.left(12) + "data" + image.mid(16)};
    for (const QByteArray& bytes : wrongTags)
        EXPECT_FALSE(CheckWaveData(&bytes, info));

    // Cuts shorter than the 44-byte header throw EErrorCheckingWave, while an empty array (above)
    // only returns false.
    for (const qsizetype length : {10, 20, 33}) {
        const QByteArray cut = image.left(length);
        try {
            CheckWaveData(&cut, info);
            ADD_FAILURE() << length << " bytes accepted";
        } catch (const EErrorCheckingWave& e) {
            EXPECT_EQ(e.text(), QStringLiteral("GetWaveData: Cannot open file %s"));
        }
    }
}

TEST(KitWave, InvalidDataKeepsTheOldWave)
{
    TKitWave wave;
    load(wave, waveImage());
    try {
        // A bad tag makes LoadWaveStream throw EInvalidWave, a different type from the
        // EErrorCheckingWave a truncated image gives; after both failures the first wave is still
        // held.
        load(wave, "RIFX" + waveImage().mid(4));
        ADD_FAILURE() << "accepted";
    } catch (const EInvalidWave& e) {
        EXPECT_EQ(e.text(), QStringLiteral("TKitWave: Cannot open file %s"));
    }
    EXPECT_THROW(load(wave, waveImage().left(12)), EErrorCheckingWave);
    EXPECT_EQ(wave.Data(), waveImage());
}

TEST(KitWave, StoredFormWithLength)
{
    TKitWave wave;
    // An empty wave writes a zero four-byte length and SaveWaveStream writes nothing; once loaded,
    // WriteData puts the little-endian length 0x30, the 48 image bytes, in front of the image.
    EXPECT_EQ(written([&](QIODevice& s) { wave.WriteData(s); }).toHex(' '), "00 00 00 00");
    EXPECT_TRUE(written([&](QIODevice& s) { wave.SaveWaveStream(s); }).isEmpty());
    load(wave, waveImage());
    EXPECT_EQ(written([&](QIODevice& s) { wave.WriteData(s); }), QByteArray::fromHex("30000000") + waveImage());
    EXPECT_EQ(written([&](QIODevice& s) { wave.SaveWaveStream(s); }), waveImage());
}

// Written out, an empty wave is a zero length; it must read back as empty
// rather than as a wave that isn't one.
TEST(KitWave, EmptyWaveReadsBackAsEmpty)
{
    for (const bool hadData : {false, true}) {
        TKitWave empty;
        QByteArray bytes = written([&](QIODevice& s) { empty.WriteData(s); }) + "trailing";
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        TKitWave wave;
        if (hadData)
            load(wave, waveImage());
        // Run once on a fresh wave and once on a loaded one, so the zero length must also drop
        // earlier data; position 4 shows only the length was consumed and "trailing" was left
        // unread.
        wave.ReadData(stream);
        EXPECT_TRUE(wave.IsEmpty());
        EXPECT_EQ(stream.pos(), 4);
    }
}

TEST(KitWave, LengthBeyondTheStreamIsAReadError)
{
    // Each stored length exceeds the 48 bytes that follow; "31000000" is 49, just one byte too
    // many.
    for (const char* stored : {"ffffff7f", "31000000", "ffffffff"}) {
        QByteArray bytes = QByteArray::fromHex(stored) + waveImage();
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        TKitWave wave;
        EXPECT_THROW(wave.ReadData(stream), KitError) << stored;
        // The failed read leaves the fresh wave with no data rather than with part of the image.
        EXPECT_FALSE(wave.HasData());
    }
}

TEST(KitWave, CompressedRoundTrip)
{
    TKitWave wave;
    // Five thousand equal bytes must come out under 200, so SaveCompressed really compresses, and
    // LoadCompressed must restore every byte.
    load(wave, waveImage() + QByteArray(5000, '\x7f'));
    QByteArray bytes = written([&](QIODevice& s) { wave.SaveCompressed(s); });
    EXPECT_LT(bytes.size(), 200);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    TKitWave back;
    back.LoadCompressed(stream);
    EXPECT_EQ(back.Data(), wave.Data());
}

TEST(KitWave, FilesRoundTrip)
{
    TempFolder folder;
    TKitWave wave;
    load(wave, waveImage('\x11'));
    wave.SaveWaveFile(folder.file("a.wav"));
    EXPECT_EQ(folder.read("a.wav"), waveImage('\x11'));
    TKitWave fromFile(folder.file("a.wav"));
    EXPECT_EQ(fromFile.Data(), waveImage('\x11'));
    // A zero-byte file loads as no data, whereas a missing file throws KitError.
    folder.write("empty.wav", {});
    fromFile.LoadWaveFile(folder.file("empty.wav"));
    EXPECT_FALSE(fromFile.HasData());
    EXPECT_THROW(fromFile.LoadWaveFile(folder.file("missing.wav")), KitError);
}

TEST(KitWave, AssignCopiesTheBytes)
{
    TKitWave source;
    load(source, waveImage());
    TKitWave copy;
    QSignalSpy changes(&copy, &TKitObject::OnChange);
    copy.Assign(source);
    EXPECT_EQ(copy.Data(), waveImage());
    // Assign emits OnChange once. Assigning a wave with no data then leaves HasData and IsEmpty
    // both true, so the two queries are not opposites.
    EXPECT_EQ(changes.count(), 1);
    TKitWave none;
    copy.Assign(none);
    EXPECT_TRUE(copy.HasData());
    EXPECT_TRUE(copy.IsEmpty());
}

// The kit stops its own sound before it replaces or frees the data it may be
// playing, and only then; the programs' sound output is never touched.
TEST(KitWave, StopsItsOwnSoundOnlyBeforeReplacingData)
{
    SoundSpy sound;
    auto wave = std::make_unique<TKitWave>();
    // Because the recorder saves the wave's bytes at each stop, the test can see which data was
    // still held when the handler ran.
    StopRecorder recorder(wave.get());
    load(*wave, waveImage('\x01'));
    // The first load replaces nothing, so there is no stop; the second stops before the swap, so
    // the recorded bytes are the old sample 0x01.
    EXPECT_TRUE(recorder.stops.empty());
    load(*wave, waveImage('\x02'));
    ASSERT_EQ(recorder.stops.size(), 1u);
    EXPECT_EQ(recorder.stops[0], waveImage('\x01'));
    wave->Clear();
    EXPECT_EQ(recorder.stops.size(), 2u);
    // A second Clear finds nothing to stop and does not call the handler.
    wave->Clear();
    EXPECT_EQ(recorder.stops.size(), 2u);
    load(*wave, waveImage('\x03'));
    // The handler that reads through the wave pointer is removed before destruction, because the
    // destructor triggers one more stop; atEnd records that stop without touching the wave.
    TKitWave::SetStopSoundHandler({});
    StopRecorder atEnd;
    wave.reset();
    EXPECT_EQ(atEnd.stops.size(), 1u);
    EXPECT_EQ(sound.calls, 0);
}
