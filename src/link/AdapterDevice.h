#pragma once

#include "Adapter.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

// What stands behind an adapter handle, and what finds one: the backends
// implement these, and tests install a fake opener in place of the real ones.
namespace adapter {

class Device
{
public:
    virtual ~Device() = default;
    virtual Status setBitMode(std::uint8_t mask, std::uint8_t mode) = 0;
    virtual Status setDtr(bool on) = 0;
    virtual Status setRts(bool on) = 0;
    virtual Status setBaudRate(std::uint32_t baudRate) = 0;
    virtual Status write(const std::uint8_t* data, std::uint32_t size, std::uint32_t& written) = 0;
    virtual Status read(std::uint8_t* data, std::uint32_t size, std::uint32_t& received) = 0;
    virtual Status queueStatus(std::uint32_t& receiveCount, std::uint32_t& transmitCount) = 0;
};

struct OpenResult
{
    std::unique_ptr<Device> device; // set only when status is Ok
    Status status = DeviceNotFound;
    QString problem;                // why a device found could not be used
};

class Opener
{
public:
    virtual ~Opener() = default;
    virtual OpenResult open(const std::string& serial) = 0;
};

// Replaces the real backends for every following open; nullptr brings them
// back. Returns the opener it replaces, so a fake can put it back.
Opener* installOpener(Opener* opener);

} // namespace adapter
