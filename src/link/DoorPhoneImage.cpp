/*
 * Converts between the setting fields and the door unit's 128-byte image, and decodes its
 * identification reply. ImageReader puts reply bytes into fields and skips any byte the reply
 * lacks. ImageWriter turns field texts into bytes in a copy of ImageSlots and throws
 * ImageFieldError for a text that is not an integer. makeImage serves both CheckDoorPhoneImage and
 * BuildDoorPhoneImage. The byte layout in makeImage and in ParseDoorPhoneImage mirror each other,
 * so a change to one needs the same change in the other.
 */
#include "DoorPhoneImage.h"

#include "link/KeyCodes.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace {

using Slots = std::array<int, 128>;
using Choice = std::pair<int, QStringView>; // byte value, radio button

// The phone-number fields, in image order from byte 64, eight bytes each.
constexpr std::array<QStringView, 8> PhoneFields = {
    u"Edit1", u"Edit65", u"Edit2", u"Edit66", u"Edit3", u"Edit67", u"Edit4", u"Edit68",
};
// Eight phone fields of eight bytes from byte 64 fill bytes 64 to 127.
constexpr int FirstPhoneByte = 64;

// The tone bands by their lower bound / 50: the list runs from 4 ("200-350")
// to 15 ("750-900"); the unit knows 16 ("800-950") too.
constexpr int FirstBand = 4;
constexpr int LastListedBand = 15;
constexpr int LastBand = 16;

// The code is the band's lower bound divided by 50. For example, 4 gives "200-350" and 15 gives
// "750-900".
QString bandText(int code)
{
    return QStringLiteral("%1-%2").arg(code * 50).arg(code * 50 + 150);
}

// Bytes 1 to 3 show 4, 6 and 8, and bytes 4 to 12 show 10. Byte 0 or a byte above 12 gives an
// empty text, so the field keeps its text.
QString busyTonesText(int byte)
{
    switch (byte) {
    case 1: return QStringLiteral("4");
    case 2: return QStringLiteral("6");
    case 3: return QStringLiteral("8");
    default: return byte >= 4 && byte <= 12 ? QStringLiteral("10") : QString();
    }
}

QString continuousToneText(int byte)
{
    // The unit stores 50 x seconds; these are the lower bounds of 2 to 5 s.
    constexpr std::array<int, 4> bounds = {83, 137, 191, 235};
    // Counts how many bounds the byte reaches. Byte 150 passes 83 and 137 but not 191, giving "3",
    // and 0 gives "1".
    int seconds = 1;
    for (const int bound : bounds)
        seconds += byte >= bound ? 1 : 0;
    return QString::number(seconds);
}

// Every accessor checks the reply's length first, so a field whose bytes lie past the end of a
// short reply is left unchanged.
class ImageReader
{
public:
    ImageReader(QByteArrayView reply, SettingFields& fields)
        : reply_(reply)
        , fields_(fields)
    {
    }

    std::optional<int> byte(int index) const
    {
        if (index < 0 || index >= reply_.size())
            return std::nullopt;
        // Read as unsigned, so values run from 0 to 255.
        return static_cast<unsigned char>(reply_[index]);
    }

    // True when bytes first to first+count-1 all lie in the reply.
    bool has(int first, int count) const { return first + count <= reply_.size(); }

    void decimal(int index, QStringView field)
    {
        if (const auto b = byte(index))
            fields_.setText(field, QString::number(*b));
    }

    // Sets the field to what `textOf` gives for the byte; an empty text
    // leaves the field as it was.
    template <typename TextOf>
    void mapped(int index, QStringView field, TextOf textOf)
    {
        if (const auto b = byte(index)) {
            const QString text = textOf(*b);
            if (!text.isEmpty())
                fields_.setText(field, text);
        }
    }

    void keys(int first, int count, QStringView field)
    {
        if (has(first, count))
            fields_.setText(field, DecodeKeyCode(reply_, first, count));
    }

    void phone(int first, QStringView field)
    {
        if (has(first, 8))
            fields_.setText(field, DecodePhoneNumber(reply_, first));
    }

    void radio(int index, std::span<const Choice> choices)
    {
        // Only ever checks a button. A byte that matches no value changes nothing.
        const auto b = byte(index);
        if (!b)
            return;
        for (const auto& [value, button] : choices) {
            if (*b == value)
                fields_.setChecked(button, true);
        }
    }

    // 0 checks the box, anything else unchecks it.
    void zeroChecks(int index, QStringView box)
    {
        if (const auto b = byte(index))
            fields_.setChecked(box, *b == 0);
    }

private:
    QByteArrayView reply_;
    SettingFields& fields_;
};

// Writes into the Slots it was given. Number conversions throw ImageFieldError, which names the
// field and carries its whole text.
class ImageWriter
{
public:
    ImageWriter(const SettingFields& fields, Slots& image)
        : fields_(fields)
        , image_(image)
    {
    }

    int number(QStringView field) const
    {
        const QString text = fields_.text(field);
        // Empty text is not an integer for toInt, so an empty field throws too.
        return numberOf(field, text, text);
    }

    // The integer `digits` stand for, if any.
    static std::optional<int> toNumber(QStringView digits)
    {
        bool ok = false;
        const int value = digits.toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }

    // The integer `digits` stand for; the error names the field's whole text.
    static int numberOf(QStringView field, const QString& text, QStringView digits)
    {
        const std::optional<int> value = toNumber(digits);
        if (!value)
            throw ImageFieldError(field.toString(), text);
        return *value;
    }

    // Keeps only the low eight bits: 300 becomes 44 and -1 becomes 255.
    void put(int index, long long value) { image_[std::size_t(index)] = int(value & 0xFF); }

    void decimal(int index, QStringView field) { put(index, number(field)); }

    // A number field that a rule can take from the user: while it can't be
    // reached, a text that is no number is written as `unreachable`.
    int reachableNumber(QStringView field, int unreachable) const
    {
        const QString text = fields_.text(field);
        // A valid number is written even while the field can't be reached. Only a text that is not
        // a number on an unreachable field becomes the default.
        if (!toNumber(text) && !fields_.isReachable(field))
            return unreachable;
        return numberOf(field, text, text);
    }

    void keys(int first, int count, QStringView field)
    {
        EncodeKeyCode(fields_.text(field), count, first, image_);
    }

    void phone(int first, QStringView field) { EncodePhoneNumber(fields_.text(field), first, image_); }

    // The byte of the first checked button; none checked leaves the byte.
    void radio(int index, std::span<const Choice> choices)
    {
        // The first checked button in table order wins.
        for (const auto& [value, button] : choices) {
            if (fields_.isChecked(button)) {
                put(index, value);
                return;
            }
        }
    }

    // The inverse of the reader's zeroChecks: a checked box writes 0 and an unchecked one writes
    // 1.
    void zeroChecks(int index, QStringView box) { put(index, fields_.isChecked(box) ? 0 : 1); }

private:
    const SettingFields& fields_;
    Slots& image_;
};

// The defaults of the number fields a rule can disable: the two-impulse gap
// (firmware before 3.3, or a switch mode other than "switch") and the
// tone detection's numbers (firmware before 3.4).
constexpr int UnreachableImpulseGap = 5;
constexpr int UnreachableBusyTones = 8;
constexpr int UnreachableContinuousTone = 4;

// Reading and writing share these tables, so both map the same byte values to the same buttons.
constexpr std::array<Choice, 2> Dialling = {{{0, u"RadioButton6"}, {1, u"RadioButton7"}}};
constexpr std::array<Choice, 2> ExtensionKey = {{{KeyCode::Star, u"RadioButton10"},
                                                 {KeyCode::Hash, u"RadioButton11"}}};
constexpr std::array<Choice, 2> NumberMemory = {{{0, u"RadioButton8"}, {1, u"RadioButton9"}}};
constexpr std::array<Choice, 4> SwitchMode = {
    {{1, u"RadioButton12"}, {2, u"RadioButton13"}, {3, u"RadioButton14"}, {4, u"RadioButton15"}}};

// Starts from the current ImageSlots, so byte 0 and any byte whose rule writes nothing keep their
// values. Fields are converted in byte order, so the first field that throws is the lowest such
// byte.
Slots makeImage(const TransferState& state, const SettingFields& f)
{
    Slots image = state.ImageSlots;
    ImageWriter w(f, image);

    w.decimal(1, u"Edit146");
    w.put(2, CallTimeToCode(f.text(u"Edit145")));
    w.decimal(3, u"Edit147");
    w.decimal(4, u"Edit148");
    w.decimal(5, u"Edit149");

    // "06" is written as its last digit.
    const QString rings = f.text(u"Edit150");
    // "06" gives "6" and "6" stays as it is. An error still shows the whole text.
    const QStringView ringsDigits = rings.startsWith(u'0') ? QStringView(rings).right(1) : QStringView(rings);
    w.put(6, ImageWriter::numberOf(u"Edit150", rings, ringsDigits));

    // Tens and hundreds in the nibbles; computed with real numbers and cut.
    w.put(7, static_cast<long long>(std::trunc(w.number(u"Edit152") / 10.0 * 16 + w.number(u"Edit153") / 10.0)));
    // For example, 200 and 300 give 2*16+3 = 35, which reads back as 200 and 300.
    w.put(8, static_cast<long long>(std::trunc(w.number(u"Edit154") / 100.0 * 16 + w.number(u"Edit155") / 100.0)));

    w.keys(9, 2, u"Edit142");
    w.keys(11, 2, u"Edit143");

    const int busyTones = w.reachableNumber(u"TForm10.ComboBox1", UnreachableBusyTones);
    // A count outside 0 to 255 leaves byte 13. Otherwise 4 gives 1, 5 and 6 give 2, 7 and 8 give
    // 3, and anything from 9 up gives 4, which reads back as 4, 6, 8 or 10.
    if (busyTones >= 0 && busyTones <= 255)
        w.put(13, busyTones < 5 ? 1 : busyTones < 7 ? 2 : busyTones < 9 ? 3 : 4);

    const QString band = f.text(u"TForm10.ComboBox2");
    // Only an exact match with a band text writes the byte. Code 16 can be written here even
    // though reading clamps it to 15.
    for (int code = FirstBand; code <= LastBand; ++code) {
        if (band == bandText(code))
            w.put(14, code);
    }

    const int continuous = w.reachableNumber(u"TForm10.ComboBox3", UnreachableContinuousTone);
    if (continuous >= 0 && continuous <= 255)
        w.put(15, 50 * std::clamp(continuous, 1, 5));

    w.keys(16, 2, u"Edit140");
    w.keys(18, 2, u"Edit6");
    w.keys(20, 4, u"Edit144");
    w.radio(24, Dialling);
    w.radio(25, ExtensionKey);
    w.radio(26, NumberMemory);
    // There is no range check: put keeps the low eight bits.
    w.put(27, w.reachableNumber(u"ComboBox12", UnreachableImpulseGap));
    w.keys(28, 2, u"Edit132");
    w.decimal(30, u"Edit133");
    w.radio(31, SwitchMode);
    w.keys(32, 6, u"Edit129");
    w.keys(38, 6, u"Edit130");
    w.keys(44, 6, u"Edit131");
    w.keys(50, 6, u"Edit5");
    w.put(56, KeyCode::Blank); // reserved
    w.put(57, KeyCode::Blank);
    w.zeroChecks(58, u"CheckBox5");
    w.zeroChecks(59, u"CheckBox2");
    // CheckBox3 is bit 0 and CheckBox4 is bit 1. Reading accepts only bytes 0 to 3.
    w.put(60, (f.isChecked(u"CheckBox3") ? 1 : 0) + (f.isChecked(u"CheckBox4") ? 2 : 0));

    const QString powerOns = f.text(u"Edit157");
    // "-" or an empty text gives 0. Any other text must be an integer.
    w.put(61, powerOns.isEmpty() || powerOns == u"-" ? 0 : ImageWriter::numberOf(u"Edit157", powerOns, powerOns));
    // The night text gives 1 and any other text gives 0. Reading maps 0 to day and 1 to night.
    w.put(62, f.text(u"Edit156") == f.nightText() ? 1 : 0);
    // The button count comes from the state, not from a field, so its error is named
    // "PanelButtons".
    w.put(63, ImageWriter::numberOf(u"PanelButtons", state.PanelButtons, state.PanelButtons));

    for (std::size_t i = 0; i < PhoneFields.size(); ++i)
        w.phone(FirstPhoneByte + 8 * int(i), PhoneFields[i]);
    return image;
}

} // namespace

// The message shows the field's text. The field's name is kept apart, in field().
ImageFieldError::ImageFieldError(QString field, const QString& fieldText)
    : AppError(QStringLiteral("'%1' is not a valid integer value").arg(fieldText))
    , field_(std::move(field))
{
}

QString HalfMinuteText()
{
    return QStringLiteral("0,5");
}

int CallTimeToCode(const QString& text)
{
    if (text == HalfMinuteText() || text == u"0.5")
        return 10;
    if (text == u"15")
        return 11;
    if (text == u"30")
        return 12;
    // A single digit gives its own value. So "5" gives 5, while "10" and "0" fall through to 1.
    if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'9')
        return text[0].unicode() - u'0';
    return 1;
}

DoorPhoneImageReadResult ParseDoorPhoneImage(TransferState& state, SettingFields& f)
{
    const QByteArrayView reply = state.ReplyText;
    ImageReader r(reply, f);
    DoorPhoneImageReadResult result;
    // An empty reply gives no byte, so the marker check is false. Decoding goes on whether or not
    // the marker matches.
    result.MarkerOk = r.byte(0) == DoorPhoneImageMarker;
    result.Complete = reply.size() >= DoorPhoneImageSize;

    r.decimal(1, u"Edit146");
    r.mapped(2, u"Edit145", [](int b) {
        // Bytes 0 and 10 both show the half minute, which is written back as 10.
        if (b == 0 || b == 10)
            return HalfMinuteText();
        if (b >= 1 && b <= 9)
            return QString::number(b);
        return b == 11 ? QStringLiteral("15") : b == 12 ? QStringLiteral("30") : QString();
    });
    r.decimal(3, u"Edit147");
    r.decimal(4, u"Edit148");
    r.decimal(5, u"Edit149");
    // Padded to two digits, so 6 shows "06".
    r.mapped(6, u"Edit150", [](int b) { return (QStringLiteral("00") + QString::number(b)).right(2); });
    if (const auto b = r.byte(7)) {
        f.setText(u"Edit152", QString::number(*b / 16 * 10));
        f.setText(u"Edit153", QString::number(*b % 16 * 10));
    }
    if (const auto b = r.byte(8)) {
        f.setText(u"Edit154", QString::number(*b / 16 * 100));
        f.setText(u"Edit155", QString::number(*b % 16 * 100));
    }
    r.keys(9, 2, u"Edit142");
    r.keys(11, 2, u"Edit143");
    r.mapped(13, u"TForm10.ComboBox1", busyTonesText);
    r.mapped(14, u"TForm10.ComboBox2", [](int b) {
        // Bytes 1 to 18 are clamped into the listed bands: 2 shows "200-350" and 16 shows
        // "750-900". Byte 0 or a byte above 18 leaves the field.
        return b >= 1 && b <= 18 ? bandText(std::clamp(b, FirstBand, LastListedBand)) : QString();
    });
    r.mapped(15, u"TForm10.ComboBox3", continuousToneText);
    r.keys(16, 2, u"Edit140");
    r.keys(18, 2, u"Edit6");
    r.keys(20, 4, u"Edit144");
    r.radio(24, Dialling);
    r.radio(25, ExtensionKey);
    r.radio(26, NumberMemory);
    r.decimal(27, u"ComboBox12");
    r.keys(28, 2, u"Edit132");
    r.decimal(30, u"Edit133");
    r.radio(31, SwitchMode);
    r.keys(32, 6, u"Edit129");
    r.keys(38, 6, u"Edit130");
    r.keys(44, 6, u"Edit131");
    r.keys(50, 6, u"Edit5");
    r.zeroChecks(58, u"CheckBox5");
    r.zeroChecks(59, u"CheckBox2");
    // A byte above 3 leaves both boxes as they were.
    if (const auto b = r.byte(60); b && *b <= 3) {
        f.setChecked(u"CheckBox3", (*b & 1) != 0);
        f.setChecked(u"CheckBox4", (*b & 2) != 0);
    }
    r.decimal(61, u"Edit157");
    // 0 means day and 1 means night. Any other byte leaves the field.
    if (const auto b = r.byte(62); b && *b <= 1)
        f.setText(u"Edit156", *b == 0 ? f.dayText() : f.nightText());
    if (const auto b = r.byte(63)) {
        // Kept as the unit says, also a count the panel pictures don't offer.
        state.PanelButtons = QString::number(*b);
        f.prepnitl(*b);
    }
    for (std::size_t i = 0; i < PhoneFields.size(); ++i)
        r.phone(FirstPhoneByte + 8 * int(i), PhoneFields[i]);

    // Runs after every text has been set.
    f.EditsToCombos();
    return result;
}

std::optional<ImageFieldError> CheckDoorPhoneImage(const TransferState& state, const SettingFields& fields)
{
    try {
        // The built image is discarded. Only the first error, in byte order, comes back.
        makeImage(state, fields);
    } catch (const ImageFieldError& e) {
        return e;
    }
    return std::nullopt;
}

void BuildDoorPhoneImage(TransferState& state, const SettingFields& fields)
{
    // ImageSlots is assigned only after makeImage returns, so a throw leaves it unchanged.
    state.ImageSlots = makeImage(state, fields);
}

void ParseDoorPhoneVersion(TransferState& state, SettingFields& f)
{
    // The reply is cut to IdentReplySize and read as tag/value pairs. An odd trailing byte is
    // ignored.
    const QByteArrayView reply = QByteArrayView(state.ReplyText).first(
        std::min<qsizetype>(state.ReplyText.size(), IdentReplySize));
    const qsizetype pairs = reply.size() / 2;
    // The keypad check scans every tag before any value is applied.
    for (qsizetype i = 0; i < pairs; ++i) {
        if (reply[2 * i] == 'K') {
            // A keypad's values are not the door unit's.
            state.KeypadAttached = true;
            return;
        }
    }
    for (qsizetype i = 0; i < pairs; ++i) {
        const QString value = CharToCodeText(reply.sliced(2 * i + 1, 1));
        switch (reply[2 * i]) {
        case 'V':
            state.FirmwareText = FirmwareTextOf(value);
            break;
        case 'N': {
            (state.IdentBeforeWrite ? state.DeviceButtons : state.PanelButtons) = value;
            bool ok = false;
            const int count = state.PanelButtons.toInt(&ok);
            if (ok)
                f.prepnitl(count);
            break;
        }
        case 'S':
            // Any mode other than "0" or "1" is ignored.
            if (value == u"0" || value == u"1") {
                const QString mode = value == u"0" ? f.dayText() : f.nightText();
                if (state.IdentBeforeWrite)
                    state.DeviceMode = mode;
                else
                    f.setText(u"Edit156", mode);
            }
            break;
        case 'U':
            // Before a write the power-on count is kept in the state. Otherwise it goes straight
            // into its field.
            if (state.IdentBeforeWrite)
                state.DevicePowerOnCount = value;
            else
                f.setText(u"Edit157", value);
            break;
        default:
            break;
        }
    }
}
