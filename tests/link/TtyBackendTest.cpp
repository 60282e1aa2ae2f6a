/*
 * Tests how the adapter code reaches a tty on Linux, with a pseudo-terminal whose master end, held
 * by Pty, plays the device while the code under test opens the slave path. That path is found
 * either through ORVEX_LINK_TTY or through a link in a by-id folder. The fixture points the by-id
 * lookup at a fresh temporary folder and clears the variable before and after each test, so no
 * test sees another's setting. The tests cover byte transparency both ways, HUPCL on connect, the
 * hang-up order, open failures with the text lastOpenProblem keeps, and how by-id link names are
 * matched to a serial.
 */
#include "link/AdapterLink.h"
#include "link/FT232.h"
#include "link/NodeProblem.h"
#include "link/SystemOpener.h"
#include "link/TtyDevice.h"
#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The device end of a pseudo-terminal; the program's end is `slave`.
class Pty
{
public:
    Pty()
    {
        // O_NOCTTY keeps the pty from becoming this process's controlling terminal. grantpt and
        // unlockpt must both succeed before the slave path can be opened, and ptsname_r then gives
        // that path.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128] = {};
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0
            || ::ptsname_r(master_, name, sizeof name) != 0)
            throw std::runtime_error("no pseudo-terminal");
        slave = QString::fromLocal8Bit(name);
    }
    ~Pty() { hangUp(); }

    // Closing the master is what the program end sees as a hang-up. Setting master_ to -1 lets
    // this run again, from the destructor or a second call, without closing anything twice.
    void hangUp()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

    void send(const QByteArray& bytes) const
    {
        // An ASSERT inside a void helper returns only from the helper; the failure is still
        // recorded against the test.
        ASSERT_EQ(::write(master_, bytes.constData(), size_t(bytes.size())), bytes.size());
    }

    // What the program wrote, once `count` bytes came or a generous deadline passed.
    QByteArray receive(int count) const
    {
        QByteArray got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Polling in 100 ms steps lets a short reply end at the deadline instead of hanging, and
        // the partial result then shows up in the caller's comparison.
        while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd entry{master_, POLLIN, 0};
            // A timeout or an error just loops again. The master is blocking, so read is called
            // only once poll has reported input.
            if (::poll(&entry, 1, 100) <= 0 || !(entry.revents & POLLIN))
                continue;
            char buffer[256];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
        }
        return got;
    }

    // The program end's settings: on Linux the master reads and sets the slave's.
    termios settings() const
    {
        termios current{};
        EXPECT_EQ(::tcgetattr(master_, &current), 0);
        return current;
    }
    void setSettings(const termios& wanted) const { EXPECT_EQ(::tcsetattr(master_, TCSANOW, &wanted), 0); }

    QString slave;

private:
    int master_ = -1;
};

// Every test starts with no named tty and an empty by-id folder of its own.
class TtyBackendTest : public ::testing::Test
{
protected:
    TtyBackendTest()
    {
        QDir(folder.path()).mkdir(QStringLiteral("by-id"));
        adapter::setSerialByIdFolder(byId());
        qunsetenv("ORVEX_LINK_TTY");
    }
    ~TtyBackendTest() override
    {
        adapter::setSerialByIdFolder({});
        qunsetenv("ORVEX_LINK_TTY");
    }

    QString byId() const { return folder.file(QStringLiteral("by-id")); }
    static void nameTty(const QString& path) { qputenv("ORVEX_LINK_TTY", QFile::encodeName(path)); }

    // qWaitFor keeps Qt events running for up to 5 s. The exact check afterwards makes surplus
    // bytes fail as well as missing ones.
    static bool waitForBytes(TFT232& link, int count)
    {
        return QTest::qWaitFor([&] { return link.BytesWaiting() >= count; }, 5000)
            && link.BytesWaiting() == count;
    }

    TempFolder folder{TempFolder::Use::OrdinaryUser};
};

TEST_F(TtyBackendTest, NamedTtyCarriesEveryByteValueBothWays)
{
    Pty pty;
    nameTty(pty.slave);
    TFT232 link(QStringLiteral("Orvex"));
    // 2400 is accepted and 12345 gives InvalidParameter, so an unlisted rate is refused rather
    // than passed to the tty.
    EXPECT_TRUE(link.SetBitMode(0, 0));
    EXPECT_EQ(link.ClearDtr(false), adapter::Ok);
    EXPECT_EQ(link.ClearRts(true), adapter::Ok);
    EXPECT_EQ(link.SetBaudRate(2400), adapter::Ok);
    EXPECT_EQ(link.SetBaudRate(12345), adapter::InvalidParameter);

    // Line-discipline characters must pass untouched: CR, LF, ^C, XON, XOFF, DEL.
    const QByteArray bytes("\x0d\x0a\x03\x11\x13\x7f\xff\x00U", 9);
    for (const char byte : bytes)
        EXPECT_TRUE(link.WriteByte(std::uint8_t(byte)));
    // The master reads what the slave wrote through the line discipline, so equality holds only if
    // the link turned off output processing and flow-control characters.
    EXPECT_EQ(pty.receive(bytes.size()), bytes);

    pty.send(bytes);
    ASSERT_TRUE(waitForBytes(link, int(bytes.size())));
    QByteArray got;
    std::uint8_t byte = 0;
    // Reading stops at the first failed ReadByte, so a lost byte shows as a shorter result rather
    // than a hang.
    while (link.BytesWaiting() > 0 && link.ReadByte(byte))
        got.append(char(byte));
    EXPECT_EQ(got, bytes);
}

TEST_F(TtyBackendTest, ConnectTurnsOffTheHangUpOnClose)
{
    Pty pty;
    // A serial tty drops DTR and RTS on close unless told otherwise; a
    // pseudo-terminal starts without that, so it is given the serial default.
    termios serialDefault = pty.settings();
    serialDefault.c_cflag |= HUPCL;
    pty.setSettings(serialDefault);
    nameTty(pty.slave);

    AdapterLink link;
    bool stopped = false;
    // Connected is asserted before the flag is checked, because otherwise the HUPCL check would
    // not be testing the connect.
    link.pripojporty(stopped);
    ASSERT_TRUE(link.Connected);
    EXPECT_FALSE(pty.settings().c_cflag & HUPCL);
}

TEST_F(TtyBackendTest, HangUpMakesEveryCallFail)
{
    Pty pty;
    nameTty(pty.slave);
    TFT232 link(QStringLiteral("Orvex"));
    pty.send("ab");
    ASSERT_TRUE(waitForBytes(link, 2));
    pty.hangUp();

    // rx is preset to 99 so the check below proves FT_GetStatus wrote 0 into it rather than
    // leaving it alone.
    std::uint32_t rx = 99;
    std::uint32_t tx = 0;
    std::uint32_t events = 0;
    EXPECT_EQ(adapter::FT_GetStatus(link.Handle(), &rx, &tx, &events), adapter::IoError);
    EXPECT_EQ(rx, 0u);
    EXPECT_EQ(link.BytesWaiting(), 0);
    std::uint8_t byte = 0;
    EXPECT_FALSE(link.ReadByte(byte));
    EXPECT_FALSE(link.WriteByte('V'));
}

// Linux throws a tty's input away when it hangs up, so a pty can't keep
// bytes past its hang-up; a pipe whose writer has gone can, and shows the
// order: what came before the hang-up is counted and read, then the hang-up
// is reported.
TEST(TtyDevice, BytesThatCameBeforeAHangUpAreCountedAndReadFirst)
{
    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    adapter::TtyDevice line(ends[0]);
    ASSERT_EQ(::write(ends[1], "D", 1), 1);
    ::close(ends[1]);

    std::uint32_t rx = 0;
    std::uint32_t tx = 0;
    // IoError comes back while a byte is still queued, so a caller has to read rx as well as the
    // status to avoid losing that byte.
    EXPECT_EQ(line.queueStatus(rx, tx), adapter::IoError);
    EXPECT_EQ(rx, 1u);
    std::uint8_t byte = 0;
    std::uint32_t received = 0;
    EXPECT_EQ(line.read(&byte, 1, received), adapter::Ok);
    EXPECT_EQ(received, 1u);
    EXPECT_EQ(byte, 'D');

    rx = 99;
    EXPECT_EQ(line.queueStatus(rx, tx), adapter::IoError);
    EXPECT_EQ(rx, 0u);
    received = 0;
    EXPECT_EQ(line.read(&byte, 1, received), adapter::IoError);
    EXPECT_EQ(received, 0u);
}

TEST_F(TtyBackendTest, SecondOpenOfAHeldTtyFailsAndSaysWhy)
{
    Pty pty;
    nameTty(pty.slave);
    TFT232 first(QStringLiteral("Orvex"));
    EXPECT_THROW(TFT232(QStringLiteral("Orvex")), TFT232Exception);
    // The message must name the slave path and say "in use", so the user learns which tty is held.
    EXPECT_TRUE(adapter::lastOpenProblem().contains(pty.slave));
    EXPECT_TRUE(adapter::lastOpenProblem().contains(QStringLiteral("in use")));
}

TEST_F(TtyBackendTest, NothingThereFailsWithoutAReason)
{
    nameTty(folder.file(QStringLiteral("no-such-tty")));
    adapter::Handle handle = nullptr;
    // An absent node gives DeviceNotFound with no reason text, which keeps it apart from a node
    // that exists but is refused.
    EXPECT_EQ(adapter::FT_OpenEx("Orvex", adapter::OpenBySerialNumber, &handle), adapter::DeviceNotFound);
    EXPECT_EQ(handle, nullptr);
    EXPECT_TRUE(adapter::lastOpenProblem().isEmpty());
    EXPECT_THROW(TFT232(QStringLiteral("Orvex")), TFT232Exception);
}

TEST_F(TtyBackendTest, FileThatIsNoTerminalIsFoundButRefused)
{
    folder.write(QStringLiteral("plain"), "x");
    nameTty(folder.file(QStringLiteral("plain")));
    adapter::Handle handle = nullptr;
    // A regular file is found but refused with DeviceNotUsable, and the reason names the path.
    EXPECT_EQ(adapter::FT_OpenEx("Orvex", adapter::OpenBySerialNumber, &handle), adapter::DeviceNotUsable);
    EXPECT_EQ(handle, nullptr);
    EXPECT_TRUE(adapter::lastOpenProblem().contains(folder.file(QStringLiteral("plain"))));
}

TEST_F(TtyBackendTest, ByIdLinksMatchTheSerialBetweenUnderscoreAndHyphen)
{
    const QStringList names = {
        QStringLiteral("usb-FTDI_FT232R_USB_UART_Orvex-if00-port0"),
        QStringLiteral("usb-FTDI_FT232R_USB_UART_Orvexx-if00-port0"),
        QStringLiteral("usb-FTDI_FT232R_USB_UART_XOrvex-if00-port0"),
        QStringLiteral("usb-Orvex-if00-port0"),
        QStringLiteral("usb-Acme_Orvex-if01-port0"),
    };
    for (const QString& name : names)
        ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent"), QDir(byId()).filePath(name)));

    // The links point nowhere, so the match goes by link name alone. "Orvexx" and "XOrvex" are
    // rejected, and so is a name with no underscore before the serial. The results come back in
    // name order, so the Acme link comes first.
    EXPECT_EQ(adapter::serialTtyLinks(byId(), QStringLiteral("Orvex")),
              QStringList({QDir(byId()).filePath(names[4]), QDir(byId()).filePath(names[0])}));
    // An empty serial and a missing folder each give an empty list.
    EXPECT_TRUE(adapter::serialTtyLinks(byId(), QString()).isEmpty());
    EXPECT_TRUE(adapter::serialTtyLinks(folder.file(QStringLiteral("missing")), QStringLiteral("Orvex")).isEmpty());
}

TEST_F(TtyBackendTest, OpensTheKernelDriversTtyThroughItsByIdLink)
{
    Pty pty;
    // With no ORVEX_LINK_TTY set, the by-id link is the only route to the pty. A serial with no
    // matching link throws.
    ASSERT_TRUE(QFile::link(pty.slave, QDir(byId()).filePath(QStringLiteral("usb-FTDI_FT232R_USB_UART_Orvex-if00-port0"))));
    TFT232 link(QStringLiteral("Orvex"));
    EXPECT_TRUE(link.WriteByte('V'));
    EXPECT_EQ(pty.receive(1), QByteArray("V"));
    EXPECT_THROW(TFT232(QStringLiteral("Other")), TFT232Exception);
}

TEST_F(TtyBackendTest, PermissionProblemNamesNodeOwnerAndGroup)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const QString node = folder.file(QStringLiteral("ttyUSB0"));
    folder.write(QStringLiteral("ttyUSB0"), "");
    // Mode 0 is what makes the reason show the permission text "---------".
    ASSERT_EQ(::chmod(QFile::encodeName(node).constData(), 0), 0);
    const QFileInfo info(node);

    const QString reason = adapter::describeNodeProblem(node, EACCES);
    EXPECT_TRUE(reason.contains(node)) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("owner ") + info.owner())) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("group ") + info.group())) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("---------"))) << reason.toStdString();

    // Through a link, the reason names the node behind it.
    const QString link = QDir(byId()).filePath(QStringLiteral("usb-FTDI_FT232R_USB_UART_Orvex-if00-port0"));
    ASSERT_TRUE(QFile::link(node, link));
    EXPECT_TRUE(adapter::describeNodeProblem(link, EACCES).contains(node));

    // Permissions don't stop root: root tries the open as an ordinary user,
    // who may enter the folders but not open the node.
    OrdinaryUser::handOver({folder.path(), byId()});
    const OrdinaryUser user;
    EXPECT_THROW(TFT232(QStringLiteral("Orvex")), TFT232Exception);
    // No ORVEX_LINK_TTY is set, so the open goes through the by-id link. The kept reason must
    // equal the direct description of the node.
    EXPECT_EQ(adapter::lastOpenProblem(), reason);
}

} // namespace
