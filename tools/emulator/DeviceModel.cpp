/*
 * Emulates a device's protocol one byte at a time. receive() keeps a small state machine: idle,
 * after the first byte of a read or a write, and storing the bytes being written. command() turns
 * bytes seen while idle into identification answers or the start of a read or write. Every reply
 * passes through answer(), which adds the acknowledgement delay and the chosen hostile mode before
 * it becomes a Reaction for the emulator to send. The memory is a fixed-size image, seeded per
 * kind by factoryImage() and changed only by setImage() of the exact size or by a write, whole or
 * partial.
 */
#include "DeviceModel.h"

#include <initializer_list>
#include <utility>

namespace emulator {

namespace {

// Each kind's commands: identification, then the two-byte read and write.
struct Commands
{
    char identify;
    char read;
    char write;
    char second; // second byte of the read and the write
};

Commands commandsOf(DeviceKind kind)
{
    return kind == DeviceKind::DoorUnit ? Commands{'V', 'R', 'W', 'P'} : Commands{'B', 'S', 'D', 'M'};
}

// Writes consecutive bytes from `at` on; callers keep every index inside the array.
void put(QByteArray& image, int at, std::initializer_list<int> bytes)
{
    for (const int byte : bytes)
        image[at++] = char(byte);
}

// Sized to the list first, so put() fills it exactly.
QByteArray bytesOf(std::initializer_list<int> bytes)
{
    QByteArray result(qsizetype(bytes.size()), '\0');
    put(result, 0, bytes);
    return result;
}

} // namespace

// Exact, case-sensitive names; an unknown one gives no value rather than a default.
std::optional<HostileMode> hostileModeFromName(const QString& name)
{
    static const std::pair<const char*, HostileMode> names[] = {
        {"none", HostileMode::None},           {"silent", HostileMode::Silent},
        {"garbage", HostileMode::Garbage},     {"short", HostileMode::ShortReply},
        {"extra", HostileMode::ExtraByte},     {"noack", HostileMode::MissingAck},
        {"keypad", HostileMode::KeypadAnswer}, {"unplug", HostileMode::Unplugged},
    };
    for (const auto& [text, mode] : names) {
        if (name == QLatin1String(text))
            return mode;
    }
    return std::nullopt;
}

DeviceModel::DeviceModel(DeviceKind kind)
    : kind_(kind)
    , image_(factoryImage(kind))
{
}

// Every byte not written below stays 0xff, byte 0 holds 0x55, and each kind's settings sit at
// fixed offsets.
QByteArray DeviceModel::factoryImage(DeviceKind kind)
{
    QByteArray image(ImageSize, char(0xff));
    image[0] = char(0x55);
    if (kind == DeviceKind::DoorUnit) {
        // Rings, call time 2 min, key gap, on-hook, dial delay, redial rings,
        // DTMF 100/100 ms, flash 100 ms with pause 500 ms.
        put(image, 1, {3, 2, 5, 2, 3, 6, 0xaa, 0x15});
        put(image, 9, {1, 1, 2, 2});               // day "11", night "22"
        put(image, 13, {1, 8, 100});               // busy tones, tone band, continuous tone
        put(image, 16, {12, 12, 11, 10});          // hang-up "##", internal "*0"
        put(image, 20, {1, 2, 3, 4});              // service password
        put(image, 24, {0, 11, 0, 2, 11, 1, 5, 1}); // tone dialling, '*', two groups...
        put(image, 32, {1, 2, 3});                 // external codes of switch 1
        put(image, 38, {4, 5, 6});
        put(image, 44, {7, 8, 9});
        put(image, 50, {11, 2});
        put(image, 58, {0, 1, 3, 17, 0, 4});       // tone, delayed start, sounds, counter, day, buttons
        put(image, 64, {0x21, 0xf3});              // button 1, group 1: "123"
    } else {
        put(image, 1, {1, 0, 5, 1, 1, 5, 0, 5, 2, 0, 3, 1, 1});
        put(image, 32, {0x21, 0x43});              // PIN 1: "1234"
    }
    return image;
}

// Any other size leaves the old image, so storeWritten() can index the image up to ImageSize − 1.
bool DeviceModel::setImage(const QByteArray& image)
{
    if (image.size() != ImageSize)
        return false;
    image_ = image;
    return true;
}

void DeviceModel::setHostileMode(HostileMode mode, int at)
{
    hostile_ = mode;
    hostileAt_ = at;
}

// Only the state goes back to Idle: the bytes already written stay in the image and
// completedWrites is not raised.
void DeviceModel::abandonWrite()
{
    if (state_ == State::Writing)
        state_ = State::Idle;
}

QByteArray DeviceModel::identificationReply() const
{
    const Identification& id = identification_;
    if (kind_ == DeviceKind::DoorUnit)
        return bytesOf({'V', id.firmware, 'N', id.buttons, 'S', id.mode, 'U', id.powerOnCount});
    // A keypad's reply is eight bytes as well, with the last four zero.
    return bytesOf({'V', id.firmware, 'X', id.keypadTag, 0, 0, 0, 0});
}

QByteArray DeviceModel::keypadAnswerToDoorPhone() const
{
    const Identification& id = identification_;
    return bytesOf({'K', 0, 'V', id.firmware, 'X', id.keypadTag, 0, 0});
}

// A linear congruential step; each call advances the shared state and returns bits 16 to 23 of it.
std::uint8_t DeviceModel::noise()
{
    noiseState_ = noiseState_ * 1103515245u + 12345u;
    return std::uint8_t(noiseState_ >> 16);
}

// Only acknowledgements get the ack delay. Short and extra replies go out whole, so the program
// sees the wrong length all at once. Unplugged cuts a reply only when hostileAt_ falls inside it:
// at 3, an 8-byte identification stops after 3 bytes; at 8 or more it goes out complete. Silent,
// MissingAck and KeypadAnswer are handled elsewhere.
Reaction DeviceModel::answer(QByteArray bytes, ReplyKind kind, QString event)
{
    Reaction reaction;
    reaction.event = std::move(event);
    if (kind == ReplyKind::Acknowledgement)
        reaction.delayMs = ackDelayMs_;
    switch (hostile_) {
    case HostileMode::Garbage:
        for (int i = 0; i < bytes.size(); ++i) {
            // No tag, no acknowledgement and no image marker by chance.
            const bool plain = kind == ReplyKind::Image && i > 0;
            bytes[i] = char(plain ? noise() : (noise() | 0x80));
        }
        break;
    case HostileMode::ShortReply:
        if (kind != ReplyKind::Acknowledgement)
            bytes.chop(1);
        reaction.whole = true;
        break;
    case HostileMode::ExtraByte:
        bytes.append(char(0));
        reaction.whole = true;
        break;
    case HostileMode::Unplugged:
        if (hostileAt_ < bytes.size())
            reaction.unplugAfter = hostileAt_;
        break;
    default:
        break;
    }
    reaction.reply = std::move(bytes);
    return reaction;
}

// Ignored bytes leave the state untouched. The first lateBy_ bytes are swallowed, then the count
// reaches zero and bytes are answered again.
Reaction DeviceModel::receive(std::uint8_t byte)
{
    if (lateBy_ > 0) {
        --lateBy_;
        return {};
    }
    if (hostile_ == HostileMode::Silent)
        return {};
    const Commands commands = commandsOf(kind_);
    switch (state_) {
    case State::Writing:
        return storeWritten(byte);
    case State::ReadCommand:
        state_ = State::Idle;
        // A wrong second byte falls through to command(): after 'R', a door unit answers 'V' with
        // its identification.
        if (byte == commands.second)
            return answer(image_, ReplyKind::Image, QStringLiteral("read"));
        break;
    case State::WriteCommand:
        state_ = State::Idle;
        if (byte == commands.second) {
            state_ = State::Writing;
            writeIndex_ = 0;
            // The write starts at index 0, with no reply and no unplug; the data bytes that follow
            // go to storeWritten().
            return Reaction{{}, 0, -1, QStringLiteral("write")};
        }
        break;
    case State::Idle:
        break;
    }
    return command(byte);
}

Reaction DeviceModel::command(std::uint8_t byte)
{
    const Commands commands = commandsOf(kind_);
    // Checked before the kind's own identification, so a keypad, or a door unit in KeypadAnswer
    // mode, answers 'V' with the keypad's reply.
    if (byte == 'V' && (kind_ == DeviceKind::Keypad || hostile_ == HostileMode::KeypadAnswer))
        return answer(keypadAnswerToDoorPhone(), ReplyKind::Identification,
                      QStringLiteral("identification (a keypad answers)"));
    if (byte == commands.identify)
        return answer(identificationReply(), ReplyKind::Identification, QStringLiteral("identification"));
    // The keypad program's identification reaches a door unit: it answers
    // with its own, which carries no keypad's 'X'.
    if (byte == commandsOf(DeviceKind::Keypad).identify && kind_ == DeviceKind::DoorUnit)
        return answer(identificationReply(), ReplyKind::Identification,
                      QStringLiteral("identification (the keypad program asks)"));
    // The first byte of a read or a write only changes the state; the answer comes after the
    // second byte.
    if (byte == commands.read)
        state_ = State::ReadCommand;
    else if (byte == commands.write)
        state_ = State::WriteCommand;
    return {};
}

// The byte is stored before any check. In Unplugged mode the byte at hostileAt_ is kept, and the
// line then goes dead with nothing sent (unplugAfter 0), leaving the write partial. The last byte,
// at index ImageSize − 1, counts a completed write and is acknowledged 'Z'; every earlier byte
// gets 'D'. In MissingAck mode, bytes from hostileAt_ on get no acknowledgement, yet the write
// still finishes and is counted.
Reaction DeviceModel::storeWritten(std::uint8_t byte)
{
    const int index = writeIndex_++;
    image_[index] = char(byte);
    if (hostile_ == HostileMode::Unplugged && index == hostileAt_) {
        state_ = State::Idle;
        return Reaction{{}, 0, 0, {}};
    }
    const bool last = writeIndex_ == ImageSize;
    if (last) {
        state_ = State::Idle;
        ++completedWrites_;
    }
    if (hostile_ == HostileMode::MissingAck && index >= hostileAt_)
        return Reaction{{}, 0, -1, last ? QStringLiteral("write finished") : QString()};
    return answer(QByteArray(1, last ? 'Z' : 'D'), ReplyKind::Acknowledgement,
                  last ? QStringLiteral("write finished") : QString());
}

} // namespace emulator
