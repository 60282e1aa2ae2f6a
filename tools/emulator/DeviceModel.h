#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// What a door unit or a keypad does with each byte the program sends: the
// wire protocol, its memory image and the ways a device can misbehave. It
// knows no line and no clock; DeviceEmulator puts it on a pseudo-terminal.
namespace emulator {

enum class DeviceKind { DoorUnit, Keypad };

enum class HostileMode {
    None,
    Silent,       // answers nothing
    Garbage,      // every answer is noise of the right length
    ShortReply,   // identification and image one byte short, each sent in one piece
    ExtraByte,    // every answer one byte too long, acknowledgements too, each in one piece
    MissingAck,   // a write's acknowledgements stop at byte `hostileAt`
    KeypadAnswer, // the door-phone program's identification is answered by a keypad ('K')
    Unplugged,    // the line goes dead at byte `hostileAt` of a reply or a write
};

// "none", "silent", "garbage", "short", "extra", "noack", "keypad", "unplug".
std::optional<HostileMode> hostileModeFromName(const QString& name);

struct Identification
{
    std::uint8_t firmware = 23;     // 'V': shown as "2.3"
    std::uint8_t buttons = 4;       // door unit 'N'
    std::uint8_t mode = 0;          // door unit 'S': 0 day, 1 night
    std::uint8_t powerOnCount = 17; // door unit 'U'
    std::uint8_t keypadTag = 0;     // keypad 'X'
};

// The device's answer to one byte.
struct Reaction
{
    QByteArray reply;
    int delayMs = 0;       // before the first byte goes out
    int unplugAfter = -1;  // the line goes dead after this many bytes of the reply
    QString event;         // what happened, for a person watching: "read", "write finished"
    // The reply reaches the line in one piece, when its last byte would have
    // come: where its length is the point, no poll may catch a part of it
    // that happens to have the right length.
    bool whole = false;
};

class DeviceModel
{
public:
    static constexpr int ImageSize = 128;
    static constexpr int DefaultHostileAt = 64;

    explicit DeviceModel(DeviceKind kind);

    // The memory of a device fresh from the factory: marker 85 and sample settings.
    static QByteArray factoryImage(DeviceKind kind);

    DeviceKind kind() const { return kind_; }
    void setIdentification(const Identification& identification) { identification_ = identification; }
    const Identification& identification() const { return identification_; }
    // false, and the memory unchanged, unless the image has 128 bytes.
    bool setImage(const QByteArray& image);
    // The memory, with every byte a write has put there.
    const QByteArray& image() const { return image_; }
    void setAckDelay(int milliseconds) { ackDelayMs_ = milliseconds; }
    void setHostileMode(HostileMode mode, int at = DefaultHostileAt);
    // Hears nothing of the next `bytes` bytes the program sends, as a device
    // switched on late, and answers as usual from then on.
    void setLateBy(int bytes) { lateBy_ = bytes; }

    Reaction receive(std::uint8_t byte);

    // A write waits for its next byte; the device gives up after a silence.
    bool writing() const { return state_ == State::Writing; }
    void abandonWrite();
    int completedWrites() const { return completedWrites_; }

private:
    enum class State { Idle, ReadCommand, WriteCommand, Writing };
    enum class ReplyKind { Identification, Image, Acknowledgement };

    Reaction command(std::uint8_t byte);
    Reaction storeWritten(std::uint8_t byte);
    Reaction answer(QByteArray bytes, ReplyKind kind, QString event);
    QByteArray identificationReply() const;
    QByteArray keypadAnswerToDoorPhone() const;
    std::uint8_t noise();

    DeviceKind kind_;
    Identification identification_;
    QByteArray image_;
    int ackDelayMs_ = 0;
    HostileMode hostile_ = HostileMode::None;
    int hostileAt_ = DefaultHostileAt;
    int lateBy_ = 0;
    State state_ = State::Idle;
    int writeIndex_ = 0;
    int completedWrites_ = 0;
    std::uint32_t noiseState_ = 0x2545f491;
};

} // namespace emulator
