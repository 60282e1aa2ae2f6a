/*
 * Tests AdapterLink's connect, release and reopen against FakeAdapter, which logs each call as a
 * line of text and can be told how many opens fail and why. pripojporty tries to open the adapter
 * up to twice, and on success sets bit mode, DTR, RTS and baud rate in that order. It sets the
 * caller's stopped flag when both tries fail and clears it when the second try succeeds. A link
 * that is already open is closed before a reconnect or a reopen. Reasons why the adapter can't be
 * opened go to standard error, once for each new reason.
 */
#include "link/AdapterLink.h"
#include "link/testing/FakeAdapter.h"
#include "support/CapturedStandardError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The log of one successful open: open by serial number, bit mode 0 with mask 0, DTR set, RTS
// cleared, 2400 baud.
const QStringList setUpCalls = {
    QStringLiteral("open Orvex"), QStringLiteral("bitmode 0 0"), QStringLiteral("dtr set"),
    QStringLiteral("rts clear"), QStringLiteral("baud 2400"),
};

class AdapterLinkTest : public ::testing::Test
{
protected:
    // Declared before link, so it is constructed first and destroyed last.
    FakeAdapter fake;
    AdapterLink link;
};

TEST_F(AdapterLinkTest, NoAdapterTriesTwiceAndStopsTheTransfer)
{
    // -1 fails every open; a positive count fails only that many opens before they succeed.
    fake.failOpens(-1);
    bool stopped = false;
    link.pripojporty(stopped);

    EXPECT_EQ(fake.openAttempts(), 2);
    // Twelve hyphens mark that no adapter is present.
    EXPECT_EQ(link.AdapterName, QStringLiteral("------------"));
    EXPECT_FALSE(link.Connected);
    EXPECT_FALSE(link.Link);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(fake.calls(), QStringList({QStringLiteral("open failed"), QStringLiteral("open failed")}));
}

TEST_F(AdapterLinkTest, AdapterPresentConnectsAtOnceAndLeavesTransferStoppedAlone)
{
    // Both starting values of stopped show that success on the first try never changes the flag.
    for (const bool stoppedBefore : {false, true}) {
        FakeAdapter local;
        AdapterLink fresh;
        bool stopped = stoppedBefore;
        fresh.pripojporty(stopped);

        EXPECT_EQ(local.openAttempts(), 1);
        EXPECT_EQ(local.lastSerial(), QStringLiteral("Orvex"));
        EXPECT_EQ(local.calls(), setUpCalls);
        EXPECT_EQ(local.dtr(), true);
        EXPECT_EQ(local.rts(), false);
        EXPECT_EQ(local.bitMask(), 0);
        EXPECT_EQ(local.bitMode(), 0);
        EXPECT_EQ(local.baudRate(), 2400u);
        EXPECT_EQ(fresh.AdapterName, QStringLiteral("Orvex-Link"));
        EXPECT_TRUE(fresh.Connected);
        EXPECT_TRUE(fresh.Link);
        EXPECT_EQ(stopped, stoppedBefore);
    }
}

TEST_F(AdapterLinkTest, SecondAttemptThatSucceedsClearsTransferStopped)
{
    // One failure, then success: two attempts, the flag cleared, and a single handle open.
    fake.failOpens(1);
    bool stopped = true;
    link.pripojporty(stopped);

    EXPECT_EQ(fake.openAttempts(), 2);
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(link.Connected);
    EXPECT_EQ(link.AdapterName, QStringLiteral("Orvex-Link"));
    EXPECT_EQ(fake.openHandles(), 1);
}

TEST_F(AdapterLinkTest, WhicheverAttemptOpensSetsTheLinesBeforeTheFirstByte)
{
    // A door unit may take its power or reset from DTR and RTS: whichever
    // attempt opens the adapter sets them before anything goes out.
    for (const int failedOpens : {0, 1}) {
        SCOPED_TRACE(failedOpens);
        FakeAdapter local;
        local.failOpens(failedOpens);
        AdapterLink fresh;
        bool stopped = false;
        fresh.pripojporty(stopped);
        ASSERT_TRUE(fresh.Link);
        // 'V' is 0x56, logged as write 56. It must come after the line setup of whichever attempt
        // opened.
        EXPECT_TRUE(fresh.Link->WriteByte('V'));

        QStringList expected;
        if (failedOpens > 0)
            expected << QStringLiteral("open failed");
        expected << setUpCalls << QStringLiteral("write 56");
        EXPECT_EQ(local.calls(), expected);
    }
}

TEST_F(AdapterLinkTest, ConnectWhileLinkedClosesTheOldLinkFirst)
{
    bool stopped = false;
    link.pripojporty(stopped);
    // The second connect closes the first handle before opening again, so exactly one handle stays
    // open.
    link.pripojporty(stopped);

    QStringList expected = setUpCalls;
    expected << QStringLiteral("close") << setUpCalls;
    EXPECT_EQ(fake.calls(), expected);
    EXPECT_EQ(fake.openHandles(), 1);
    EXPECT_TRUE(link.Connected);
}

TEST_F(AdapterLinkTest, FailedConnectWhileLinkedLeavesNothingOpen)
{
    bool stopped = false;
    link.pripojporty(stopped);
    fake.failOpens(-1);
    // After the close, both tries fail: no handle, no link, the twelve-hyphen name, and stopped
    // set.
    link.pripojporty(stopped);

    EXPECT_EQ(fake.openHandles(), 0);
    EXPECT_FALSE(link.Link);
    EXPECT_FALSE(link.Connected);
    EXPECT_EQ(link.AdapterName, QStringLiteral("------------"));
    EXPECT_TRUE(stopped);
}

TEST_F(AdapterLinkTest, ReleaseClosesTheLinkAndKeepsTheName)
{
    bool stopped = false;
    link.pripojporty(stopped);
    // release closes the handle but leaves AdapterName as it was.
    link.release();

    EXPECT_FALSE(link.Link);
    EXPECT_FALSE(link.Connected);
    EXPECT_EQ(link.AdapterName, QStringLiteral("Orvex-Link"));
    EXPECT_EQ(fake.openHandles(), 0);
}

TEST_F(AdapterLinkTest, ReopenClosesTheOldLinkAndSetsUpTheNewOne)
{
    bool stopped = false;
    link.pripojporty(stopped);
    // The name is spoiled first to prove that reopen sets it again from the adapter.
    link.AdapterName = QStringLiteral("x");
    EXPECT_TRUE(link.reopen());

    QStringList expected = setUpCalls;
    expected << QStringLiteral("close") << setUpCalls;
    EXPECT_EQ(fake.calls(), expected);
    EXPECT_EQ(fake.openHandles(), 1);
    EXPECT_TRUE(link.Connected);
    EXPECT_EQ(link.AdapterName, QStringLiteral("Orvex-Link"));
}

TEST_F(AdapterLinkTest, FailedReopenShowsEightHyphens)
{
    bool stopped = false;
    link.pripojporty(stopped);
    fake.failOpens(-1);
    // A failed reopen also tries twice but writes eight hyphens rather than twelve. stopped, never
    // passed to reopen, stays false.
    EXPECT_FALSE(link.reopen());

    EXPECT_EQ(fake.openAttempts(), 2);
    EXPECT_EQ(fake.openHandles(), 0);
    EXPECT_FALSE(link.Link);
    EXPECT_FALSE(link.Connected);
    EXPECT_EQ(link.AdapterName, QStringLiteral("--------"));
    EXPECT_FALSE(stopped);
}

TEST_F(AdapterLinkTest, WhyTheAdapterCantBeOpenedIsWrittenOnceForEachNewReason)
{
    const QString denied = QStringLiteral("No permission to use /dev/ttyUSB0 (owner root, group dialout, mode rw-rw----)");
    const QString held = QStringLiteral("/dev/ttyUSB0 is in use by another program");
    // Each step sets how opens fail and with what reason, then connects or reopens. written says
    // whether that step must add a line. A reason is written when it differs from the last one
    // written, and again after a Missing or Works step, as in the sixth and eighth steps.
    enum class Open { Unusable, Missing, Works };
    enum class Step { Connect, Reopen };
    const struct
    {
        const char* what;
        Open open;
        QString problem;
        Step step;
        bool written;
    } steps[] = {
        {"both tries of the connect, one line", Open::Unusable, denied, Step::Connect, true},
        {"the next poll", Open::Unusable, denied, Step::Connect, false},
        {"the drain step's reopen", Open::Unusable, denied, Step::Reopen, false},
        {"another reason", Open::Unusable, held, Step::Connect, true},
        {"unplugged: nothing to say", Open::Missing, {}, Step::Connect, false},
        {"plugged in again, still held", Open::Unusable, held, Step::Connect, true},
        {"opened", Open::Works, {}, Step::Connect, false},
        {"held again after it worked", Open::Unusable, held, Step::Reopen, true},
        {"and polled", Open::Unusable, held, Step::Connect, false},
    };
    // program_invocation_short_name is the GNU C library's name of the running program, so each
    // line starts the way command-line tools' messages do.
    const QString prefix = QString::fromLocal8Bit(program_invocation_short_name)
                           + QStringLiteral(": the Orvex adapter can't be opened: ");
    QStringList expected;
    CapturedStandardError captured;
    for (const auto& step : steps) {
        // Works fails no opens. Otherwise every open fails with the unusable or not-found code and
        // the step's reason text.
        fake.failOpens(step.open == Open::Works ? 0 : -1,
                       step.open == Open::Unusable ? adapter::DeviceNotUsable : adapter::DeviceNotFound, step.problem);
        bool stopped = false;
        if (step.step == Step::Reopen)
            link.reopen();
        else
            link.pripojporty(stopped);
        if (step.written)
            expected << prefix + step.problem;
    }
    // Only lines with the prefix are compared, so other output on standard error doesn't affect
    // the check.
    const QStringList lines = QString::fromLocal8Bit(captured.take()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(prefix), expected);
}

} // namespace
