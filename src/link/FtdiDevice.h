#pragma once

#include "AdapterDevice.h"

#include <deque>
#include <string>

struct ftdi_context;

namespace adapter {

// The adapter reached through libftdi1 when the kernel driver offers no tty
// for it. The kernel driver is detached while the adapter is open and comes
// back at close. Bytes are pulled from the chip into a buffer of our own,
// which gives the receive count.
class FtdiDevice : public Device
{
public:
    explicit FtdiDevice(ftdi_context* context);
    ~FtdiDevice() override;
    FtdiDevice(const FtdiDevice&) = delete;
    FtdiDevice& operator=(const FtdiDevice&) = delete;

    Status setBitMode(std::uint8_t mask, std::uint8_t mode) override;
    Status setDtr(bool on) override;
    Status setRts(bool on) override;
    Status setBaudRate(std::uint32_t baudRate) override;
    Status write(const std::uint8_t* data, std::uint32_t size, std::uint32_t& written) override;
    Status read(std::uint8_t* data, std::uint32_t size, std::uint32_t& received) override;
    Status queueStatus(std::uint32_t& receiveCount, std::uint32_t& transmitCount) override;

private:
    // Moves whatever the chip holds into the buffer without waiting for more.
    Status pull();

    ftdi_context* context_;
    std::deque<std::uint8_t> received_;
};

// Opens the FT232R (0403:6001) with this serial.
OpenResult openFtdi(const std::string& serial);

} // namespace adapter
