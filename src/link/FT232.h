#pragma once

#include "Adapter.h"
#include "platform/ErrorEdge.h"

#include <QString>

#include <cstdint>

// Raised when the adapter can't be opened: "Zařízení Orvex nelze otevřít".
class TFT232Exception : public AppError
{
public:
    using AppError::AppError;
};

// One opened USB adapter. Every call is one adapter call and moves at most
// one byte; callers read only bytes that BytesWaiting has reported.
class TFT232
{
public:
    // Opens the adapter by its serial string; raises TFT232Exception when that fails.
    explicit TFT232(const QString& serial);
    // Closes the adapter, then pauses 10 ms so it is ready for the next open.
    ~TFT232();
    TFT232(const TFT232&) = delete;
    TFT232& operator=(const TFT232&) = delete;

    adapter::Status SetBaudRate(int rate);
    // The byte is handed out even when the read fails.
    bool ReadByte(std::uint8_t& byte);
    bool WriteByte(std::uint8_t byte);
    // The receive count, whatever status the adapter reports with it.
    int BytesWaiting();
    // The last BytesWaiting found the line gone: unplugged or hung up.
    bool LineLost() const { return lineLost_; }
    // true clears the line, false sets it.
    adapter::Status ClearDtr(bool clear);
    adapter::Status ClearRts(bool clear);
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode);

    adapter::Handle Handle() const { return handle_; }
    // The result of the open or of the last bit-mode call.
    adapter::Status Status() const { return status_; }

private:
    adapter::Handle handle_ = nullptr;
    adapter::Status status_ = adapter::Ok;
    bool lineLost_ = false;
};
