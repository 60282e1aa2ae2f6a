/*
 * Checks TFT232 against a FakeAdapter. Each test creates the fake first, and links opened while it
 * lives go through it. A nested fake hands the opens back to the outer one when it ends. The tests
 * cover a failing open, single-byte reads and writes, the receive count and lost-line report, and
 * closing on destruction.
 */
#include "link/FT232.h"
#include "link/testing/FakeAdapter.h"

#include <gtest/gtest.h>

namespace {

TEST(FT232Test, FailedOpenRaisesWithTheSerialAndKeepsTheReason)
{
    FakeAdapter fake;
    const QString reason = QStringLiteral("No permission to use /dev/ttyUSB0");
    // Only the first open fails. The constructor throws with a text naming the serial, and
    // lastOpenProblem keeps the adapter's reason until the next open succeeds and clears it.
    fake.failOpens(1, adapter::DeviceNotUsable, reason);
    try {
        TFT232 link(QStringLiteral("Orvex"));
        ADD_FAILURE() << "the open did not fail";
    } catch (const TFT232Exception& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Zařízení Orvex nelze otevřít"));
    }
    EXPECT_EQ(adapter::lastOpenProblem(), reason);

    TFT232 link(QStringLiteral("Orvex"));
    EXPECT_EQ(link.Status(), adapter::Ok);
    EXPECT_NE(link.Handle(), nullptr);
    EXPECT_TRUE(adapter::lastOpenProblem().isEmpty());
}

TEST(FT232Test, ReadByteTakesTheOneByteQueued)
{
    FakeAdapter fake;
    fake.queueRead(QByteArray(1, '\x5a'));
    TFT232 link(QStringLiteral("Orvex"));

    std::uint8_t byte = 0;
    EXPECT_TRUE(link.ReadByte(byte));
    EXPECT_EQ(byte, 0x5a);
    EXPECT_EQ(link.BytesWaiting(), 0);
    // Once the one queued byte is taken, ReadByte returns false.
    EXPECT_FALSE(link.ReadByte(byte));
}

TEST(FT232Test, WriteByteReportsWhatTheAdapterTook)
{
    FakeAdapter fake;
    TFT232 link(QStringLiteral("Orvex"));
    EXPECT_TRUE(link.WriteByte('V'));
    // An adapter that accepts nothing makes WriteByte return false, and R never shows in
    // written().
    fake.setWritesAcceptNothing(true);
    EXPECT_FALSE(link.WriteByte('R'));
    EXPECT_EQ(fake.written(), QByteArray("V"));
}

TEST(FT232Test, BytesWaitingIsTheReceiveCountWhateverTheStatus)
{
    for (const adapter::Status status : {adapter::Ok, adapter::IoError, adapter::InvalidHandle}) {
        FakeAdapter fake;
        fake.queueRead(QByteArray("abc"));
        fake.setQueueStatus(status);
        TFT232 link(QStringLiteral("Orvex"));
        EXPECT_EQ(link.BytesWaiting(), 3) << "status " << status;
        // The queue status does not change BytesWaiting; only IoError counts as a lost line.
        EXPECT_EQ(link.LineLost(), status == adapter::IoError) << "status " << status;
    }
}

TEST(FT232Test, DestructionClosesTheAdapter)
{
    FakeAdapter fake;
    {
        TFT232 link(QStringLiteral("Orvex"));
        EXPECT_EQ(fake.openHandles(), 1);
    }
    EXPECT_EQ(fake.openHandles(), 0);
    EXPECT_EQ(fake.closes(), 1);
}

TEST(FT232Test, FakeResponderPlaysTheDevice)
{
    FakeAdapter fake;
    // The responder answers only the byte V, with eight bytes, so writing X queues nothing.
    fake.setResponder([](std::uint8_t byte) {
        return byte == 'V' ? QByteArray("V\x17N\x04S\x01U\x11", 8) : QByteArray();
    });
    TFT232 link(QStringLiteral("Orvex"));
    EXPECT_TRUE(link.WriteByte('X'));
    EXPECT_EQ(link.BytesWaiting(), 0);
    EXPECT_TRUE(link.WriteByte('V'));
    EXPECT_EQ(link.BytesWaiting(), 8);
}

TEST(FT232Test, FakesNestAndRestoreTheOuterOne)
{
    FakeAdapter outer;
    {
        FakeAdapter inner;
        TFT232 link(QStringLiteral("Orvex"));
        // Opens made while the inner fake lives go to it; after it ends, the outer fake gets them
        // again.
        EXPECT_EQ(inner.opens(), 1);
    }
    TFT232 link(QStringLiteral("Orvex"));
    EXPECT_EQ(outer.opens(), 1);
}

} // namespace
