/*
 * Wraps one opened adapter handle; each method forwards to one adapter-layer call and moves at
 * most one byte. The constructor opens and the destructor closes, so the handle lives exactly as
 * long as the object. `status_` keeps the result of the open or the last bit-mode call, and
 * `lineLost_` keeps whether the last status query failed with an I/O error.
 */
#include "FT232.h"

#include "platform/Pause.h"

TFT232::TFT232(const QString& serial)
{
    status_ = adapter::FT_OpenEx(serial.toLatin1().constData(), adapter::OpenBySerialNumber, &handle_);
    if (status_ != adapter::Ok)
        throw TFT232Exception(QStringLiteral("Zařízení ") + serial + QStringLiteral(" nelze otevřít"));
}

TFT232::~TFT232()
{
    adapter::FT_Close(handle_);
    platform::Sleep(10);
}

adapter::Status TFT232::SetBaudRate(int rate)
{
    // A zero or negative rate is refused here, before the unsigned cast could turn it into a huge
    // rate.
    if (rate <= 0)
        return adapter::InvalidParameter;
    return adapter::FT_SetBaudRate(handle_, std::uint32_t(rate));
}

bool TFT232::ReadByte(std::uint8_t& byte)
{
    std::uint8_t buffer = 0;
    std::uint32_t received = 0;
    adapter::FT_Read(handle_, &buffer, 1, &received);
    byte = buffer;
    // Success is judged by the count alone, whatever status the read returned.
    return received == 1;
}

bool TFT232::WriteByte(std::uint8_t byte)
{
    std::uint32_t written = 0;
    adapter::FT_Write(handle_, &byte, 1, &written);
    return written == 1;
}

int TFT232::BytesWaiting()
{
    std::uint32_t receiveCount = 0;
    std::uint32_t transmitCount = 0;
    std::uint32_t eventStatus = 0;
    // Only an I/O error marks the line as lost; other failures leave `lineLost_` false.
    // `receiveCount` starts at 0, so a call that fills nothing reports no bytes waiting.
    lineLost_ = adapter::FT_GetStatus(handle_, &receiveCount, &transmitCount, &eventStatus) == adapter::IoError;
    return int(receiveCount);
}

adapter::Status TFT232::ClearDtr(bool clear)
{
    // true maps to the clear call, false to the set call.
    return clear ? adapter::FT_ClrDtr(handle_) : adapter::FT_SetDtr(handle_);
}

adapter::Status TFT232::ClearRts(bool clear)
{
    return clear ? adapter::FT_ClrRts(handle_) : adapter::FT_SetRts(handle_);
}

bool TFT232::SetBitMode(std::uint8_t mask, std::uint8_t mode)
{
    status_ = adapter::FT_SetBitMode(handle_, mask, mode);
    return status_ == adapter::Ok;
}
