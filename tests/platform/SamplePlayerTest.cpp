#include "platform/SamplePlayer.h"
#include "support/HeldSoundSystem.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>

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
// ever, and its event loop runs on.
TEST_F(SamplePlayerTest, AHeldStartGivesTheWindowBack)
{
    system->holdStarts(1);
    sound::SamplePlayer(system, Hasty).playFileSync(sampleFile);
    EXPECT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 1; }));
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&ticked] { return ticked; }));
}

enum class Ask { Play, Query };

void PrintTo(Ask ask, std::ostream* os)
{
    *os << (ask == Ask::Play ? "play" : "query");
}

// A play or a device query, held by the sound system as a stalled sound
// server holds it (the first call), then asked again meanwhile (the next).
class SamplePlayerStall : public SamplePlayerTest, public ::testing::WithParamInterface<std::tuple<Ask, Ask>>
{
protected:
    SamplePlayerStall() { system->devices = 2; }

    void hold(Ask first) { first == Ask::Play ? system->holdStarts(1) : system->holdQueries(1); }

    // Whether `player` answered: the sample was heard, or the devices found.
    bool answered(Ask ask, sound::SamplePlayer& player)
    {
        if (ask == Ask::Query)
            return player.outputDeviceCount() == system->devices;
        const qsizetype before = system->heard().size();
        player.playFileSync(sampleFile);
        return system->heard().mid(before).startsWith(Frames);
    }

    sound::SamplePlayer hasty{system, Hasty};
    sound::SamplePlayer patient{system, Patient};
};

// While the first call is held, the next one gives up at once, however long
// its own bound: it never reaches the sound system, so no second thread waits
// there. Once the sound system lets the first go, calls are answered again.
TEST_P(SamplePlayerStall, TheNextCallGivesUpAtOnceAndCallsComeBackWithTheServer)
{
    const auto [first, next] = GetParam();
    hold(first);
    EXPECT_FALSE(answered(first, hasty));
    ASSERT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 1; }));
    const int calls = system->calls();

    EXPECT_FALSE(answered(next, patient));
    EXPECT_EQ(system->calls(), calls);
    EXPECT_EQ(system->heldCalls(), 1);

    system->release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 0 && system->openOutputs() == 0; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered(next, patient); }));
}

INSTANTIATE_TEST_SUITE_P(Calls, SamplePlayerStall,
                         ::testing::Combine(::testing::Values(Ask::Play, Ask::Query),
                                            ::testing::Values(Ask::Play, Ask::Query)),
                         [](const auto& info) {
                             return ::testing::PrintToString(std::get<0>(info.param)) + "Held_"
                                 + ::testing::PrintToString(std::get<1>(info.param)) + "Next";
                         });

// A call held longer than the sound system's own time for it is lost for
// good (the library may then wait on it for ever): the next call runs on a
// new thread beside it, and the calls after that are answered too.
TEST_F(SamplePlayerTest, ACallHeldPastTheSystemsTimeIsLostAndTheNextIsAnswered)
{
    system->lost = 0ms;
    system->holdStarts(1);
    sound::SamplePlayer(system, Hasty).playFileSync(sampleFile);
    ASSERT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 1; }));

    sound::SamplePlayer(system, Patient).playFileSync(sampleFile);
    EXPECT_TRUE(system->heard().startsWith(Frames));
    EXPECT_EQ(sound::SamplePlayer(system, Patient).outputDeviceCount(), system->devices);
    EXPECT_EQ(system->heldCalls(), 1);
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
