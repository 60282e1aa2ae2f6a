// orvex-emulator: plays a door unit or a keypad on a pseudo-terminal until
// interrupted, and prints the line to give the program:
//   ORVEX_LINK_TTY=/dev/pts/7 ./Vestibo
#include "emulator/DeviceEmulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTime>

#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

using emulator::DeviceKind;
using emulator::DeviceModel;

// Flushes after every line, so whoever reads the output through a pipe sees the line to give the
// program and each event at once, not when a buffer fills.
void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Every refusal (a bad option, an unreadable image, a failed start) ends the run with status 2 and
// the program name before the message, so nothing after a call runs.
[[noreturn]] void refuse(const QString& message)
{
    std::fputs(qPrintable(QStringLiteral("orvex-emulator: ") + message + QLatin1Char('\n')), stderr);
    std::exit(2);
}

// An absent option gives the fallback; a given one must parse whole as an integer from 0 to 255,
// so "--buttons 300" or "--mode x" ends the run instead of being cut down by the uint8_t casts in
// main.
int byteOption(const QCommandLineParser& parser, const QString& name, int fallback)
{
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0 || value > 255)
        refuse(QStringLiteral("--%1 takes a number from 0 to 255").arg(name));
    return value;
}

// Like byteOption but with no upper bound beyond int's own: used for milliseconds and byte counts,
// where 0 is allowed and a negative or unparsable value ends the run.
int countOption(const QCommandLineParser& parser, const QString& name, int fallback)
{
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0)
        refuse(QStringLiteral("--%1 takes a number of 0 or more").arg(name));
    return value;
}

QByteArray readImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // Reading one byte more than an image holds tells a longer file from an exact one without
    // reading it all: a 200-byte file yields 129 bytes and is refused, a 100-byte file yields 100.
    const QByteArray image = file.read(DeviceModel::ImageSize + 1);
    if (image.size() != DeviceModel::ImageSize)
        refuse(QStringLiteral("%1 is no memory image: it must hold exactly 128 bytes").arg(path));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvex-emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a door unit or a keypad on a pseudo-terminal for Vestibo and Tastora."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("device"), QStringLiteral("door (default) or keypad."), QStringLiteral("kind")},
        {QStringLiteral("firmware"), QStringLiteral("Firmware version byte, 23 shows as 2.3."), QStringLiteral("n")},
        {QStringLiteral("buttons"), QStringLiteral("Door unit: number of call buttons."), QStringLiteral("n")},
        {QStringLiteral("mode"), QStringLiteral("Door unit: 0 day, 1 night."), QStringLiteral("n")},
        {QStringLiteral("counter"), QStringLiteral("Door unit: power-on counter."), QStringLiteral("n")},
        {QStringLiteral("keypad-tag"), QStringLiteral("Keypad: value of the 'X' pair."), QStringLiteral("n")},
        {QStringLiteral("image"), QStringLiteral("A 128-byte memory image to start with."), QStringLiteral("file")},
        {QStringLiteral("ack-delay"), QStringLiteral("Milliseconds before each write acknowledgement."), QStringLiteral("ms")},
        {QStringLiteral("hostile"),
         QStringLiteral("Misbehave: none, silent, garbage, short, extra, noack, keypad, unplug."),
         QStringLiteral("mode")},
        {QStringLiteral("hostile-at"),
         QStringLiteral("Byte at which noack and unplug strike (default 64)."), QStringLiteral("n")},
        {QStringLiteral("late"),
         QStringLiteral("Hear nothing of the first n bytes sent, as a unit switched on late."), QStringLiteral("n")},
    });
    parser.process(app);

    // Empty when --device is not given, which the check below lets through as a door unit.
    const QString device = parser.value(QStringLiteral("device"));
    if (!device.isEmpty() && device != QLatin1String("door") && device != QLatin1String("keypad"))
        refuse(QStringLiteral("--device is door or keypad"));
    const DeviceKind kind = device == QLatin1String("keypad") ? DeviceKind::Keypad : DeviceKind::DoorUnit;

    // Starts from the Identification defaults, so each option left out keeps its default through
    // byteOption's fallback.
    emulator::Identification id;
    id.firmware = std::uint8_t(byteOption(parser, QStringLiteral("firmware"), id.firmware));
    id.buttons = std::uint8_t(byteOption(parser, QStringLiteral("buttons"), id.buttons));
    id.mode = std::uint8_t(byteOption(parser, QStringLiteral("mode"), id.mode));
    id.powerOnCount = std::uint8_t(byteOption(parser, QStringLiteral("counter"), id.powerOnCount));
    id.keypadTag = std::uint8_t(byteOption(parser, QStringLiteral("keypad-tag"), id.keypadTag));

    emulator::HostileMode hostile = emulator::HostileMode::None;
    // Without --hostile the device behaves; a name hostileModeFromName does not know ends the run
    // rather than falling back to None.
    if (parser.isSet(QStringLiteral("hostile"))) {
        const auto mode = emulator::hostileModeFromName(parser.value(QStringLiteral("hostile")));
        if (!mode)
            refuse(QStringLiteral("unknown --hostile mode %1").arg(parser.value(QStringLiteral("hostile"))));
        hostile = *mode;
    }

    emulator::DeviceEmulator emulator(kind);
    emulator.setIdentification(id);
    if (parser.isSet(QStringLiteral("image")))
        emulator.setImage(readImage(parser.value(QStringLiteral("image"))));
    emulator.setAckDelay(countOption(parser, QStringLiteral("ack-delay"), 0));
    // --hostile-at is passed even without --hostile; of the modes, only noack and unplug strike at
    // that byte.
    emulator.setHostileMode(hostile, countOption(parser, QStringLiteral("hostile-at"), DeviceModel::DefaultHostileAt));
    emulator.setLateBy(countOption(parser, QStringLiteral("late"), 0));
    // On "write finished" the whole memory image follows as space-separated hex bytes, so a
    // watcher sees what the write left in memory.
    emulator.setEventHandler([&emulator](const QString& event) {
        QString line = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + event;
        if (event == QLatin1String("write finished"))
            line += QLatin1Char(' ') + QString::fromLatin1(emulator.image().toHex(' '));
        say(line);
    });

    // Ctrl+C and kill end the run; the emulator's thread must not take them.
    sigset_t endSignals;
    // The mask is set before start() because a new thread inherits its creator's mask; blocked
    // everywhere, SIGINT and SIGTERM stay pending until sigwait below takes them.
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    if (!emulator.start())
        refuse(emulator.errorString());
    // Printed first and alone on its line, in the NAME=value form a shell takes as a variable for
    // the next command.
    say(QStringLiteral("ORVEX_LINK_TTY=") + emulator.ptyPath());
    // The firmware byte is printed as its raw number, 23 rather than 2.3.
    say(QStringLiteral("%1 on %2, firmware %3; Ctrl+C ends.")
            .arg(kind == DeviceKind::DoorUnit ? QStringLiteral("Door unit") : QStringLiteral("Keypad"),
                 emulator.ptyPath())
            .arg(id.firmware));

    int signal = 0;
    // The main thread only waits here; the Qt event loop is never run, and the signal's number is
    // not used, since either one leads to stop().
    sigwait(&endSignals, &signal);
    emulator.stop();
    return 0;
}
