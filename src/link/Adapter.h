#pragma once

#include <QString>

#include <cstdint>

// The calls the programs make on the USB adapter, under the names they use.
// An open tries, in this order: the tty named by ORVEX_LINK_TTY (the emulator
// and the tests), the kernel driver's tty for the serial
// (/dev/serial/by-id/*_<serial>-*), and the adapter itself through libftdi1.
namespace adapter {

class Device;
using Handle = Device*;
using Status = std::uint32_t;

constexpr Status Ok = 0;
constexpr Status InvalidHandle = 1;
constexpr Status DeviceNotFound = 2;
// Found, but this process may not use it: permissions, or another program holds it.
constexpr Status DeviceNotUsable = 3;
// Unplugged or hung up.
constexpr Status IoError = 4;
constexpr Status NotSupported = 5;
constexpr Status InvalidParameter = 6;

// The only way the programs find their adapter.
constexpr std::uint32_t OpenBySerialNumber = 1;

Status FT_OpenEx(const char* serial, std::uint32_t flags, Handle* handle);
Status FT_Close(Handle handle);
Status FT_SetBitMode(Handle handle, std::uint8_t mask, std::uint8_t mode);
Status FT_SetDtr(Handle handle);
Status FT_ClrDtr(Handle handle);
Status FT_SetRts(Handle handle);
Status FT_ClrRts(Handle handle);
Status FT_SetBaudRate(Handle handle, std::uint32_t baudRate);
// Writes the whole buffer unless the line fails or stays blocked for a second.
Status FT_Write(Handle handle, const void* buffer, std::uint32_t size, std::uint32_t* written);
// Reads up to `size` bytes, waiting at most half a second for them.
Status FT_Read(Handle handle, void* buffer, std::uint32_t size, std::uint32_t* received);
// The number of received bytes queued, of bytes still to go out, and the
// event flags (always 0: the programs wait on no event).
Status FT_GetStatus(Handle handle, std::uint32_t* receiveCount, std::uint32_t* transmitCount,
                    std::uint32_t* eventStatus);

// Why the last open failed although a device was there ("No permission for
// /dev/ttyUSB0 (owner root, group dialout, mode rw-rw----)"); empty after a
// successful open and when nothing was found.
QString lastOpenProblem();

} // namespace adapter
