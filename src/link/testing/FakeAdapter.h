#pragma once

#include "link/AdapterDevice.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// An adapter in this process for tests: while it lives, every open reaches it
// instead of the real backends (or the fake it was made within). It records what the program did to the line
// and plays back what the test queued.
class FakeAdapter
{
public:
    FakeAdapter();
    ~FakeAdapter();
    FakeAdapter(const FakeAdapter&) = delete;
    FakeAdapter& operator=(const FakeAdapter&) = delete;

    // The next `count` opens fail (a negative count: every open), with this
    // status and, for a device found but unusable, this reason.
    void failOpens(int count, adapter::Status status = adapter::DeviceNotFound,
                   const QString& problem = {});
    // Bytes the device has sent, waiting to be read.
    void queueRead(const QByteArray& bytes);
    // Writes then report 0 bytes written, as an unplugged adapter does.
    void setWritesAcceptNothing(bool acceptNothing);
    // Reads after the next `reads` deliver nothing though bytes wait, as a
    // line that fails in the middle of a reply does; a negative count lifts it.
    void failReadsAfter(int reads);
    // The status the receive-count query returns; the count is reported all the same.
    void setQueueStatus(adapter::Status status);
    // Called with each byte written; what it returns is queued for reading,
    // so a test can play the device.
    void setResponder(std::function<QByteArray(std::uint8_t)> responder);

    int openAttempts() const;
    int opens() const;      // successful ones
    int closes() const;
    int openHandles() const;
    QString lastSerial() const;
    std::optional<std::uint8_t> bitMask() const;
    std::optional<std::uint8_t> bitMode() const;
    std::optional<bool> dtr() const;   // true: set
    std::optional<bool> rts() const;
    std::optional<std::uint32_t> baudRate() const;
    QByteArray written() const;        // every byte written, over all opens
    QByteArray pendingRead() const;
    // Opens, closes, line settings and the bytes each write took, in order:
    // "open Orvex", "open failed", "close", "bitmode 0 0", "dtr set",
    // "rts clear", "baud 2400", "write 56".
    QStringList calls() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<adapter::Opener> opener_;
    adapter::Opener* previous_ = nullptr;
};
