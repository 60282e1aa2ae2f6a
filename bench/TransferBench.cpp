// Times "Načíst vše" and "Zapsat vše" as Vestibo runs them, over the device
// emulator and the real adapter code (tty backend), with the transfer window
// ticking every 5 ms, against the time the bytes need on the wire at 2400 Bd.
//
// The pty hands the program's bytes to the emulator at once, and the emulator
// sends the first byte of an answer at once; only the spacing of its answers
// is paced. For a reply of 8 or 128 bytes that hides little, but a write is
// 128 rounds of one byte out and one 'D' back, so the unit's acknowledgement
// is delayed by those two bytes' wire time (8 ms) unless told otherwise.

#include "doorphone/TForm1.h"
#include "doorphone/VestiboProgram.h"
#include "emulator/DeviceEmulator.h"
#include "link/SystemOpener.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Ten bits a byte at 2400 Bd.
constexpr double WireMsPerByte = 10.0 * 1000.0 / 2400.0;
// A byte to the unit and its acknowledgement back, in whole ms.
constexpr int AckWireMs = int(2 * WireMsPerByte);

struct Sample
{
    double ms = 0;
    double wireMs = 0;
};

Sample median(std::vector<Sample> samples)
{
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    return samples[samples.size() / 2];
}

void print(const char* name, const Sample& s)
{
    std::printf("%s: %.0f ms, wire %.0f ms, ratio %.2f\n", name, s.ms, s.wireMs, s.ms / s.wireMs);
}

// No dialog may stop the clock: every message is kept for the report, every
// question answered No.
class QuietDialogs final : public dialogs::Provider
{
public:
    void message(const QString& text) override { messages.append(text); }
    bool question(const QString&, const QString&, bool) override { return false; }
    std::optional<QString> file(const dialogs::FileDialogRequest&) override { return std::nullopt; }
    bool print(QPrinter&) override { return false; }
    QStringList messages;
};

// The files a user's working folder ships with, copied into `folder`.
bool copyShippedFiles(const QString& folder)
{
    const QDir shipped(QStringLiteral(SHIPPED_WORK_DIR));
    const QStringList names = shipped.entryList(QDir::Files);
    if (names.isEmpty())
        return false;
    return std::all_of(names.begin(), names.end(), [&](const QString& name) {
        return QFile::copy(shipped.filePath(name), QDir(folder).filePath(name));
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Transfer benchmark over the device emulator"));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs of each command (median shown)."),
                                        QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption ackOption(QStringLiteral("ack-delay"),
                                       QStringLiteral("The unit's delay before each acknowledgement [ms]."),
                                       QStringLiteral("ms"), QString::number(AckWireMs));
    parser.addOption(runsOption);
    parser.addOption(ackOption);
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    emulator::DeviceEmulator device(emulator::DeviceKind::DoorUnit);
    device.setAckDelay(parser.value(ackOption).toInt());
    if (!device.start()) {
        std::fprintf(stderr, "emulator: %s\n", qPrintable(device.errorString()));
        return 1;
    }
    // Only the emulator's pty is ever opened, never a real adapter. The
    // program's working folder is a scratch copy of the shipped one, so the
    // start-up finds its language files as a user's program does.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !copyShippedFiles(scratch.path())) {
        std::fprintf(stderr, "working folder: can't copy the shipped files into %s\n", qPrintable(scratch.path()));
        return 1;
    }
    QDir::setCurrent(scratch.path());
    qputenv("ORVEX_LINK_TTY", QFile::encodeName(device.ptyPath()));
    adapter::setSerialByIdFolder(scratch.path());
    QuietDialogs quiet;
    dialogs::setProvider(&quiet);

    doorphone::VestiboProgram program{QString()};
    doorphone::TForm1& window = program.mainWindow();
    window.show();
    window.Timer1->stop();
    window.Timer1Timer(); // the start-up identification; the window now agrees with the unit
    window.Timer1->stop();
    // What the start-up said is no failure of the commands timed below.
    if (!quiet.messages.isEmpty())
        std::fprintf(stderr, "start-up said: %s\n", qPrintable(quiet.messages.join(QStringLiteral(" | "))));

    const auto time = [&](const char* name, void (doorphone::TForm1::*command)()) {
        std::vector<Sample> samples;
        for (int i = 0; i < runs; ++i) {
            quiet.messages.clear();
            const qsizetype before = device.received().size() + device.sent().size();
            QElapsedTimer timer;
            timer.start();
            (window.*command)();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            window.Timer1->stop();
            const qsizetype bytes = device.received().size() + device.sent().size() - before;
            if (window.Transfer.TransferStopped || !quiet.messages.isEmpty()) {
                std::fprintf(stderr, "%s failed: %s\n", name, qPrintable(quiet.messages.join(QStringLiteral(" | "))));
                return false;
            }
            samples.push_back({ms, double(bytes) * WireMsPerByte});
        }
        print(name, median(samples));
        return true;
    };
    // The read leaves the fields the write sends back.
    const bool ok = time("read", &doorphone::TForm1::Nastve1Click) && time("write", &doorphone::TForm1::Uloitve1Click);
    dialogs::setProvider(nullptr);
    device.stop();
    return ok ? 0 : 1;
}
