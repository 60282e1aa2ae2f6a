#include "platform/SamplePlayer.h"
#include "support/HeldSoundSystem.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// The sound of the sample file the tests play: 8-bit mono at 8000 Hz.
const QByteArray Frames("\x10\x20\x30\x40\x50\x60\x70\x7f", 8);

// A player whose every wait ends at once, and one whose waits are long
// enough for any machine.
constexpr sound::PlayLimits Hasty{0ms, 0ms};
constexpr sound::PlayLimits Patient{1min, 1min};

// Writes the sample file into `folder`; its path.
QString writeSample(const QString& folder)
{
    const QString path = folder + QStringLiteral("/tone.wav");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("52494646 2c000000 57415645 666d7420 10000000 0100 0100"
                                   "401f0000 401f0000 0100 0800 64617461 08000000")
               + Frames);
    return path;
}

class SamplePlayerTest : public ::testing::Test
{
protected:
    ~SamplePlayerTest() override
    {
        // A held call ends before the system it uses goes.
        system->release();
        EXPECT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 0 && system->openOutputs() == 0; }));
    }

    TempFolder dir;
    const QString sampleFile = writeSample(dir.path());
    std::shared_ptr<HeldSoundSystem> system = std::make_shared<HeldSoundSystem>();
};

// The window's thread comes back from a call the sound system holds for
// ever, its event loop runs on, and the next call is answered while the
// first is still held.
TEST_F(SamplePlayerTest, AHeldStartGivesTheWindowBackAndTheNextPlayIsHeard)
{
    system->holdStarts(1);
    sound::SamplePlayer(system, Hasty).playFileSync(sampleFile);
    EXPECT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 1; }));
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&ticked] { return ticked; }));

    sound::SamplePlayer(system, Patient).playFileSync(sampleFile);
    EXPECT_TRUE(system->heard().startsWith(Frames));
    EXPECT_EQ(system->heldCalls(), 1);
}

TEST_F(SamplePlayerTest, AHeldDeviceQueryFindsNoDeviceAndTheNextOneIsAnswered)
{
    system->devices = 2;
    system->holdQueries(1);
    EXPECT_EQ(sound::SamplePlayer(system, Hasty).outputDeviceCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 1; }));
    EXPECT_EQ(sound::SamplePlayer(system, Patient).outputDeviceCount(), 2);
}

// An output that never says it has played all is stopped at the play's
// limit on its own thread too, not fed for ever.
TEST_F(SamplePlayerTest, AnOutputThatNeverEndsIsLetGoAtTheLimit)
{
    system->outputsPlay = false;
    sound::SamplePlayer(system, Hasty).playFileSync(sampleFile);
    EXPECT_TRUE(QTest::qWaitFor([this] { return system->openOutputs() == 0; }));
}

// The sound system's static state is torn down at exit under a call it
// still holds; the program's exit status stands all the same.
TEST(SamplePlayerExit, AHeldCallLeftAtExitKeepsTheExitStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTemporaryDir folder;
            const auto system = std::make_shared<HeldSoundSystem>();
            system->holdStarts(1);
            sound::SamplePlayer(system, Hasty).playFileSync(writeSample(folder.path()));
            const bool held = QTest::qWaitFor([&system] { return system->heldCalls() == 1; });
            folder.remove();
            std::exit(held ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
