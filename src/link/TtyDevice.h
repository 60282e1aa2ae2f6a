#pragma once

#include "AdapterDevice.h"

#include <QString>

namespace adapter {

// A serial line through a kernel tty: the FTDI kernel driver's ttyUSB, or the
// pseudo-terminal of the device emulator. Raw 8N1, no flow control, no
// hang-up on close; it is locked against a second open, as the adapter driver
// refuses one.
class TtyDevice : public Device
{
public:
    explicit TtyDevice(int fd);
    ~TtyDevice() override;
    TtyDevice(const TtyDevice&) = delete;
    TtyDevice& operator=(const TtyDevice&) = delete;

    Status setBitMode(std::uint8_t mask, std::uint8_t mode) override;
    Status setDtr(bool on) override;
    Status setRts(bool on) override;
    Status setBaudRate(std::uint32_t baudRate) override;
    Status write(const std::uint8_t* data, std::uint32_t size, std::uint32_t& written) override;
    Status read(std::uint8_t* data, std::uint32_t size, std::uint32_t& received) override;
    Status queueStatus(std::uint32_t& receiveCount, std::uint32_t& transmitCount) override;

private:
    Status setModemLine(int line, bool on);
    // Waits up to `timeoutMs` for `events`; the events that came (0 on a
    // time-out), a hang-up or an error among them.
    short pollFor(short events, int timeoutMs);

    int fd_;
};

// Opens the tty at `path` (a link is followed) with DTR set and RTS cleared.
// Nothing there: DeviceNotFound; there but not ours to use: DeviceNotUsable
// with the reason.
OpenResult openTty(const QString& path);

} // namespace adapter
