/*
 * Implements the adapter calls over Device objects. FT_OpenEx finds a device through the installed
 * Opener, or through a SystemOpener when none is installed, and hands it out as the raw handle,
 * which FT_Close deletes. The other calls pass straight to the device after rejecting a null
 * handle. The installed opener and the last open problem are shared between threads under one
 * mutex.
 */
#include "Adapter.h"

#include "AdapterDevice.h"
#include "SystemOpener.h"

#include <mutex>
#include <utility>

namespace adapter {

namespace {

std::mutex stateMutex;
Opener* installedOpener = nullptr;
QString openProblem;

} // namespace

Opener* installOpener(Opener* opener)
{
    std::lock_guard lock(stateMutex);
    return std::exchange(installedOpener, opener);
}

QString lastOpenProblem()
{
    std::lock_guard lock(stateMutex);
    return openProblem;
}

Status FT_OpenEx(const char* serial, std::uint32_t flags, Handle* handle)
{
    // Every failure after the null check leaves *handle null, because it is cleared first.
    if (handle == nullptr)
        return InvalidParameter;
    *handle = nullptr;
    if (serial == nullptr || flags != OpenBySerialNumber)
        return InvalidParameter;

    Opener* opener = nullptr;
    {
        std::lock_guard lock(stateMutex);
        // The opener is copied under the lock and used outside it, so a slow open does not hold up
        // installOpener or lastOpenProblem.
        opener = installedOpener;
    }
    SystemOpener system;
    OpenResult result = (opener != nullptr ? opener : &system)->open(serial);
    // An opener that reports Ok without a device counts as DeviceNotFound.
    if (result.status == Ok && !result.device)
        result.status = DeviceNotFound;
    {
        std::lock_guard lock(stateMutex);
        // A successful open clears the problem left by an earlier failure.
        openProblem = result.status == Ok ? QString() : result.problem;
    }
    if (result.status == Ok)
        *handle = result.device.release();
    return result.status;
}

Status FT_Close(Handle handle)
{
    if (handle == nullptr)
        return InvalidHandle;
    delete handle;
    return Ok;
}

Status FT_SetBitMode(Handle handle, std::uint8_t mask, std::uint8_t mode)
{
    return handle == nullptr ? InvalidHandle : handle->setBitMode(mask, mode);
}

Status FT_SetDtr(Handle handle)
{
    return handle == nullptr ? InvalidHandle : handle->setDtr(true);
}

Status FT_ClrDtr(Handle handle)
{
    return handle == nullptr ? InvalidHandle : handle->setDtr(false);
}

Status FT_SetRts(Handle handle)
{
    return handle == nullptr ? InvalidHandle : handle->setRts(true);
}

Status FT_ClrRts(Handle handle)
{
    return handle == nullptr ? InvalidHandle : handle->setRts(false);
}

Status FT_SetBaudRate(Handle handle, std::uint32_t baudRate)
{
    return handle == nullptr ? InvalidHandle : handle->setBaudRate(baudRate);
}

Status FT_Write(Handle handle, const void* buffer, std::uint32_t size, std::uint32_t* written)
{
    // The count is zeroed before any check, so a caller never sees a stale count, even on an
    // error. A null buffer is allowed only with size 0.
    if (written != nullptr)
        *written = 0;
    if (handle == nullptr)
        return InvalidHandle;
    if (written == nullptr || (buffer == nullptr && size > 0))
        return InvalidParameter;
    return handle->write(static_cast<const std::uint8_t*>(buffer), size, *written);
}

Status FT_Read(Handle handle, void* buffer, std::uint32_t size, std::uint32_t* received)
{
    if (received != nullptr)
        *received = 0;
    if (handle == nullptr)
        return InvalidHandle;
    if (received == nullptr || (buffer == nullptr && size > 0))
        return InvalidParameter;
    return handle->read(static_cast<std::uint8_t*>(buffer), size, *received);
}

Status FT_GetStatus(Handle handle, std::uint32_t* receiveCount, std::uint32_t* transmitCount,
                    std::uint32_t* eventStatus)
{
    std::uint32_t rx = 0;
    std::uint32_t tx = 0;
    const Status status = handle == nullptr ? InvalidHandle : handle->queueStatus(rx, tx);
    // Each output pointer may be null; with a null handle the counts come back as 0.
    if (receiveCount != nullptr)
        *receiveCount = rx;
    if (transmitCount != nullptr)
        *transmitCount = tx;
    if (eventStatus != nullptr)
        *eventStatus = 0;
    return status;
}

} // namespace adapter
