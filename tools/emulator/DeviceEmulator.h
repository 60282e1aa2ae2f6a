#pragma once

#include "DeviceModel.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A door unit or a keypad on a pseudo-terminal: the program opens the pty's
// path as its adapter (ORVEX_LINK_TTY) and talks to the device model behind
// it. Output keeps the time of a 2400 Bd line, one byte every 4.17 ms (what a
// late wake-up finds due goes out together); a reply the model wants whole
// goes out in one piece once its last byte would be through the line, so it
// comes as late as at 2400 Bd but never in parts. The pty is
// served on a thread of its own, so a test can run the GUI on the main thread.
// Every call is safe from any thread.
namespace emulator {

class DeviceEmulator
{
public:
    // Ten bits a byte at 2400 Bd.
    static constexpr std::chrono::microseconds ByteTime{4167};

    explicit DeviceEmulator(DeviceKind kind = DeviceKind::DoorUnit);
    ~DeviceEmulator();
    DeviceEmulator(const DeviceEmulator&) = delete;
    DeviceEmulator& operator=(const DeviceEmulator&) = delete;

    // Opens the pty and starts serving it; false with errorString() when it can't.
    bool start();
    void stop();
    QString errorString() const;
    // The program's end of the line: "/dev/pts/7".
    QString ptyPath() const;

    void setIdentification(const Identification& identification);
    bool setImage(const QByteArray& image);
    void setAckDelay(int milliseconds);
    void setHostileMode(HostileMode mode, int at = DeviceModel::DefaultHostileAt);
    void setLateBy(int bytes);
    // Told what the device did ("read", "write finished", "unplugged"); it runs
    // on the emulator's thread, outside its lock. Set it before start().
    void setEventHandler(std::function<void(const QString&)> handler);

    QByteArray image() const;
    QByteArray received() const;   // every byte the program sent
    QByteArray sent() const;       // every byte that went out to the program
    int pendingBytes() const;      // answered, but not yet out
    int completedWrites() const;
    bool unplugged() const;

private:
    // One piece for the line: a byte of a paced reply, a whole reply, or the unplug.
    struct Outgoing
    {
        QByteArray bytes;
        bool unplug = false;                              // the line goes dead here
        std::chrono::steady_clock::time_point notBefore{}; // a delayed answer's first byte
    };

    void run();
    void handle(const char* bytes, int count);
    // Sends what is due; the time the next byte is due, or none.
    std::optional<std::chrono::steady_clock::time_point> sendDue();
    void unplugLocked();
    void closeLine();
    void emitEvents(const std::vector<QString>& events);

    mutable std::mutex mutex_;
    DeviceModel model_;
    std::function<void(const QString&)> eventHandler_;
    int master_ = -1;
    int slave_ = -1;   // held open so the pty lives between the program's opens
    int wake_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    QString ptyPath_;
    QString error_;
    std::deque<Outgoing> outgoing_;
    std::chrono::steady_clock::time_point nextFree_{};
    std::chrono::steady_clock::time_point lastInput_{};
    QByteArray received_;
    QByteArray sent_;
    bool unplugged_ = false;
};

} // namespace emulator
