/*
 * Runs the built emulator program as a separate process, once as a keypad reached through the real
 * adapter code and once for each argument it must refuse. The tty that the program prints on its
 * first line is handed to the link through ORVEX_LINK_TTY, which is set before TFT232 is
 * constructed and removed again afterwards.
 */
#include "emulator/DeviceModel.h"
#include "link/FT232.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using emulator::DeviceModel;

TEST(EmulatorProgramTest, PrintsItsTtyAndPlaysTheDeviceAsAsked)
{
    TempFolder folder;
    // A full-size image file for --image, 0x21 throughout with 0x55 at byte 0, so the read must
    // return this file.
    QByteArray image(DeviceModel::ImageSize, char(0x21));
    image[0] = char(0x55);
    folder.write(QStringLiteral("keypad.bin"), image);

    QProcess program;
    program.start(QStringLiteral(ORVEX_EMULATOR_PROGRAM),
                  {QStringLiteral("--device"), QStringLiteral("keypad"), QStringLiteral("--firmware"),
                   QStringLiteral("105"), QStringLiteral("--keypad-tag"), QStringLiteral("2"),
                   QStringLiteral("--image"), folder.file(QStringLiteral("keypad.bin"))});
    ASSERT_TRUE(program.waitForStarted());
    // Waiting for a whole line avoids reading part of the tty name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.canReadLine(); }, 5000));
    const QByteArray first = program.readLine().trimmed();
    ASSERT_TRUE(first.startsWith("ORVEX_LINK_TTY=")) << first.constData();
    // Everything after the first '=' is the tty path.
    qputenv("ORVEX_LINK_TTY", first.mid(first.indexOf('=') + 1));

    {
        // Scoped so the link is closed before the variable is unset and the program is terminated.
        TFT232 link(QStringLiteral("Orvex"));
        auto receive = [&](int count) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return link.BytesWaiting() >= count; }, 5000));
            QByteArray got;
            std::uint8_t byte = 0;
            for (int n = link.BytesWaiting(); n > 0 && link.ReadByte(byte); --n)
                got.append(char(byte));
            return got;
        };
        link.WriteByte('B');
        // --firmware 105 shows as 0x69 after V and --keypad-tag 2 after X.
        EXPECT_EQ(receive(8), QByteArray("V\x69X\x02\0\0\0\0", 8));
        link.WriteByte('S');
        link.WriteByte('M');
        EXPECT_EQ(receive(128), image);
    }
    qunsetenv("ORVEX_LINK_TTY");

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    // A normal exit with code 0 shows that the program handled the terminate request.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(EmulatorProgramTest, RefusesWhatItCannotPlay)
{
    TempFolder folder;
    folder.write(QStringLiteral("short.bin"), QByteArray(127, 'U'));
    const QStringList cases[] = {
        {QStringLiteral("--hostile"), QStringLiteral("rude")},
        {QStringLiteral("--device"), QStringLiteral("lift")},
        {QStringLiteral("--firmware"), QStringLiteral("256")},
        {QStringLiteral("--late"), QStringLiteral("-1")},
        {QStringLiteral("--image"), folder.file(QStringLiteral("short.bin"))},
        {QStringLiteral("--image"), folder.file(QStringLiteral("missing.bin"))},
    };
    for (const QStringList& arguments : cases) {
        QProcess program;
        program.start(QStringLiteral(ORVEX_EMULATOR_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForFinished(5000)) << arguments.join(' ').toStdString();
        // Each of these gets exit code 2 and a message on standard error: unknown mode or device,
        // firmware of 256, a negative late count, an image of 127 bytes, or a file that does not
        // exist.
        EXPECT_EQ(program.exitCode(), 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(program.readAllStandardError().isEmpty()) << arguments.join(' ').toStdString();
    }
}

} // namespace
