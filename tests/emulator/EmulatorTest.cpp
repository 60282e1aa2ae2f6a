/*
 * Drives DeviceEmulator over its pseudo-terminal with the real TFT232 adapter code, as the program
 * would. plugIn starts the emulator, points ORVEX_LINK_TTY and the serial-by-id folder at it and
 * only then opens the link; the destructor closes the link before the emulator and clears both
 * settings again. Tests send bytes and poll BytesWaiting, then check the replies, their wire time,
 * the emulator's record of what it received and sent, its events, and what each hostile mode does
 * to the line.
 */
#include "emulator/DeviceEmulator.h"
#include "link/FT232.h"
#include "link/SystemOpener.h"
#include "support/TempFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

using emulator::DeviceEmulator;
using emulator::DeviceKind;
using emulator::DeviceModel;
using emulator::HostileMode;

// Milliseconds that any wait may take before the test fails.
constexpr int Deadline = 5000;

QByteArray sampleImage()
{
    QByteArray image(DeviceModel::ImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i == 0 ? 0x55 : (i * 37) & 0xff);
    return image;
}

// The program's side: the real adapter code over the emulator's pty.
class EmulatorTest : public ::testing::Test
{
protected:
    ~EmulatorTest() override
    {
        // The link closes before the emulator whose pty it uses.
        link.reset();
        device.reset();
        // Cleared so that the next test's link starts from no tty and no folder.
        qunsetenv("ORVEX_LINK_TTY");
        adapter::setSerialByIdFolder({});
    }

    void plugIn(DeviceKind kind, HostileMode mode = HostileMode::None, int at = DeviceModel::DefaultHostileAt)
    {
        device = std::make_unique<DeviceEmulator>(kind);
        device->setHostileMode(mode, at);
        // Events are appended under eventsMutex, and seenEvents copies them under the same lock.
        device->setEventHandler([this](const QString& event) {
            std::lock_guard lock(eventsMutex);
            events << event;
        });
        ASSERT_TRUE(device->start()) << device->errorString().toStdString();
        // Both settings are in place before TFT232 is constructed below.
        qputenv("ORVEX_LINK_TTY", QFile::encodeName(device->ptyPath()));
        adapter::setSerialByIdFolder(folder.path());
        link = std::make_unique<TFT232>(QStringLiteral("Orvex"));
    }

    void send(const QByteArray& bytes)
    {
        // An ASSERT here returns from send only, so the calling test goes on.
        for (const char byte : bytes)
            ASSERT_TRUE(link->WriteByte(std::uint8_t(byte)));
    }

    // Waits for `count` bytes, then reads every byte waiting.
    QByteArray receive(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return link->BytesWaiting() >= count; }, Deadline))
            << count << " bytes did not come";
        QByteArray got;
        std::uint8_t byte = 0;
        // The count is read once, so bytes that arrive during the loop wait for the next receive.
        for (int n = link->BytesWaiting(); n > 0 && link->ReadByte(byte); --n)
            got.append(char(byte));
        return got;
    }

    // Waits until the device has answered everything it is going to answer.
    bool deviceDone(int received)
    {
        // Both must hold: every expected byte taken in and nothing left queued, so a test can then
        // check the silence that follows.
        return QTest::qWaitFor(
            [&] { return device->received().size() >= received && device->pendingBytes() == 0; }, Deadline);
    }

    // A whole write paced by the acknowledgements; the answers in order.
    QByteArray write(const QByteArray& command, const QByteArray& image)
    {
        send(command);
        QByteArray answers;
        for (int i = 0; i < image.size(); ++i) {
            // One byte at a time, each waiting for its answer, as acknowledgements pace a real
            // write; any answer but D ends the loop.
            send(image.mid(i, 1));
            const QByteArray answer = receive(1);
            answers += answer;
            if (answer != "D")
                break;
        }
        return answers;
    }

    QStringList seenEvents()
    {
        std::lock_guard lock(eventsMutex);
        return events;
    }

    TempFolder folder;
    std::mutex eventsMutex;
    QStringList events;
    std::unique_ptr<DeviceEmulator> device;
    std::unique_ptr<TFT232> link;
};

TEST_F(EmulatorTest, DoorUnitIdentifiesReadsAndKeepsAWrite)
{
    plugIn(DeviceKind::DoorUnit);
    device->setIdentification({45, 2, 1, 9, 0});
    device->setImage(sampleImage());

    send("V");
    // 45 appears as 0x2d and 9 as 0x09.
    EXPECT_EQ(receive(8), QByteArray("V\x2dN\x02S\x01U\x09", 8));
    send("RP");
    EXPECT_EQ(receive(128), sampleImage());

    QByteArray image = DeviceModel::factoryImage(DeviceKind::DoorUnit);
    // Changed at both ends, so a write that loses its first or last data byte shows.
    image[1] = 9;
    image[127] = 0;
    EXPECT_EQ(write("WP", image), QByteArray(127, 'D') + "Z");
    EXPECT_EQ(device->image(), image);
    EXPECT_EQ(device->completedWrites(), 1);
    // received records every byte from the line in order, commands included.
    EXPECT_EQ(device->received(), QByteArray("VRPWP") + image);
    EXPECT_EQ(seenEvents(), QStringList({QStringLiteral("identification"), QStringLiteral("read"),
                                         QStringLiteral("write"), QStringLiteral("write finished")}));
}

TEST_F(EmulatorTest, KeypadIdentifiesReadsAndKeepsAWrite)
{
    plugIn(DeviceKind::Keypad);
    device->setIdentification({12, 0, 0, 0, 1});

    send("B");
    EXPECT_EQ(receive(8), QByteArray("V\x0cX\x01\0\0\0\0", 8));
    send("SM");
    EXPECT_EQ(receive(128), DeviceModel::factoryImage(DeviceKind::Keypad));
    EXPECT_EQ(write("DM", sampleImage()), QByteArray(127, 'D') + "Z");
    EXPECT_EQ(device->image(), sampleImage());
}

TEST_F(EmulatorTest, StaleAnswerWaitsForTheNextOpen)
{
    plugIn(DeviceKind::DoorUnit);
    send("V");
    // The reply has been sent before the link is reopened; its 8 bytes still reach the new link.
    ASSERT_TRUE(deviceDone(1));
    link.reset();
    link = std::make_unique<TFT232>(QStringLiteral("Orvex"));
    EXPECT_EQ(receive(8).size(), 8);
}

TEST_F(EmulatorTest, SilentDeviceAnswersNothing)
{
    plugIn(DeviceKind::DoorUnit, HostileMode::Silent);
    send("VRP");
    ASSERT_TRUE(deviceDone(3));
    // The three bytes were taken in, yet nothing was sent or reached the link.
    EXPECT_TRUE(device->sent().isEmpty());
    EXPECT_EQ(link->BytesWaiting(), 0);
}

// Every reply takes at least its time on the wire at 2400 Bd; one whose
// length is the fault waits in the driver whole from its first moment, so no
// poll, however late, finds the part of it that has the right length.
TEST_F(EmulatorTest, RepliesTakeTheirWireTimeAndAWrongLengthComesWhole)
{
    const struct
    {
        HostileMode mode;
        int difference;
    } cases[] = {{HostileMode::None, 0}, {HostileMode::ShortReply, -1}, {HostileMode::ExtraByte, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Each case plugs in a fresh emulator; the link of the case before was closed at the end
        // of the loop.
        plugIn(DeviceKind::DoorUnit, c.mode);
        for (const auto& [command, length] : {std::pair{"V", 8}, std::pair{"RP", 128}}) {
            const int expected = length + c.difference;
            QElapsedTimer sinceSent;
            sinceSent.start();
            send(command);
            int first = 0;
            // first keeps the count from the moment any byte is seen.
            ASSERT_TRUE(QTest::qWaitFor([&] { return (first = link->BytesWaiting()) > 0; }, Deadline));
            // With None the bytes are paced and a poll may see any part; a wrong length must be
            // there in full at once.
            if (c.mode != HostileMode::None) {
                EXPECT_EQ(first, expected) << command;
            }
            EXPECT_EQ(receive(expected).size(), expected) << command;
            // The last byte follows the first by its wire time.
            EXPECT_GE(sinceSent.elapsed(),
                      std::chrono::duration_cast<std::chrono::milliseconds>(DeviceEmulator::ByteTime * (expected - 1)).count())
                << command;
        }
        link.reset();
    }
}

TEST_F(EmulatorTest, GarbageAnswersHaveTheRightLengths)
{
    plugIn(DeviceKind::DoorUnit, HostileMode::Garbage);
    send("V");
    const QByteArray ident = receive(8);
    EXPECT_EQ(ident.size(), 8);
    EXPECT_FALSE(ident.startsWith('V'));
    send("RP");
    const QByteArray image = receive(128);
    ASSERT_EQ(image.size(), 128);
    EXPECT_NE(image[0], char(0x55));
    // U is the first data byte; its garbage acknowledgement is still one byte, but not D.
    send("WPU");
    const QByteArray ack = receive(1);
    EXPECT_EQ(ack.size(), 1);
    EXPECT_NE(ack, QByteArray("D"));
}

TEST_F(EmulatorTest, MissingAcknowledgementStopsTheWrite)
{
    // Acknowledgements stop after the fifth data byte.
    plugIn(DeviceKind::DoorUnit, HostileMode::MissingAck, 5);
    send("WP");
    const QByteArray image = sampleImage();
    for (int i = 0; i < 5; ++i) {
        send(image.mid(i, 1));
        ASSERT_EQ(receive(1), QByteArray("D")) << i;
    }
    send(image.mid(5, 1));
    // 8 bytes taken in: W, P and six data bytes, yet only five answers went out.
    ASSERT_TRUE(deviceDone(8));
    EXPECT_EQ(device->sent(), QByteArray(5, 'D'));
    EXPECT_EQ(link->BytesWaiting(), 0);
}

TEST_F(EmulatorTest, ExtraByteDoublesEveryAcknowledgement)
{
    plugIn(DeviceKind::DoorUnit, HostileMode::ExtraByte);
    send("WPU");
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->BytesWaiting() > 0; }, Deadline));
    // Both bytes are already waiting when the first is seen.
    EXPECT_EQ(link->BytesWaiting(), 2) << "never the 'D' alone";
    EXPECT_EQ(receive(2), QByteArray("D\0", 2));
}

TEST_F(EmulatorTest, KeypadAnswersTheDoorPhoneWithK)
{
    plugIn(DeviceKind::DoorUnit, HostileMode::KeypadAnswer);
    send("V");
    EXPECT_TRUE(receive(8).startsWith('K'));
}

TEST_F(EmulatorTest, UnpluggedInTheMiddleOfAReadHangsUpTheLine)
{
    plugIn(DeviceKind::DoorUnit, HostileMode::Unplugged, 40);
    send("RP");
    // The read is cut after 40 of its 128 bytes, where the emulator reports itself unplugged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->unplugged(); }, Deadline));
    EXPECT_EQ(device->sent().size(), 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seenEvents().size() == 2; }, Deadline));
    EXPECT_EQ(seenEvents(), QStringList({QStringLiteral("read"), QStringLiteral("unplugged")}));

    std::uint32_t rx = 0;
    std::uint32_t tx = 0;
    std::uint32_t events = 0;
    // Once the line is hung up, the adapter's status call reports IoError, nothing is waiting and
    // writes fail.
    EXPECT_EQ(adapter::FT_GetStatus(link->Handle(), &rx, &tx, &events), adapter::IoError);
    EXPECT_EQ(link->BytesWaiting(), 0);
    EXPECT_FALSE(link->WriteByte('V'));
}

TEST_F(EmulatorTest, UnpluggedInTheMiddleOfAWriteMakesTheNextByteFail)
{
    // A keypad whose line is cut at the fourth data byte.
    plugIn(DeviceKind::Keypad, HostileMode::Unplugged, 3);
    send("DM");
    const QByteArray image = sampleImage();
    for (int i = 0; i < 3; ++i) {
        send(image.mid(i, 1));
        ASSERT_EQ(receive(1), QByteArray("D")) << i;
    }
    send(image.mid(3, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->unplugged(); }, Deadline));
    // The byte after the cut fails to write.
    EXPECT_FALSE(link->WriteByte(std::uint8_t(image[4])));
    // The first four data bytes are kept, including the one at which the line was cut.
    EXPECT_EQ(device->image().left(4), image.left(4));
}

} // namespace
