#pragma once

#include "link/IdentReply.h"
#include "link/SettingFields.h"
#include "link/TransferState.h"
#include "platform/ErrorEdge.h"

#include <QString>

#include <optional>

// The door unit's 128-byte memory image and its 8-byte identification reply,
// converted to and from the setting fields.

inline constexpr int DoorPhoneImageSize = 128;
inline constexpr int DoorPhoneImageMarker = 85; // byte 0, 'U'

// A setting field whose text can't go into the image: a number field
// (Edit133, Edit146 to Edit150, Edit152 to Edit155, ComboBox12, Edit157 unless
// "-" or empty, TForm10.ComboBox1 and ComboBox3, PanelButtons) whose text is
// no integer, an empty one included. Every other field has a defined byte for
// any text, and so have ComboBox12 and the two tone-detection numbers while
// the user can't reach them: they are written as their defaults (5, 8 and
// 4), since the function they belong to is off. Its text is the run-time's
// conversion error.
class ImageFieldError : public AppError
{
public:
    ImageFieldError(QString field, const QString& fieldText);
    const QString& field() const { return field_; }

private:
    QString field_;
};

struct DoorPhoneImageReadResult
{
    bool MarkerOk = false; // false: the window shows "Obsah paměti není správný" once
    bool Complete = false; // false: the reply was short; the fields past its end kept their texts
};

// Decodes ReplyText into the fields, byte by byte. A field whose bytes are
// not all in the reply keeps its text; values outside a field's range leave
// it as it was, as far as the image's table says so. Calls prepnitl with the
// button count and EditsToCombos at the end.
DoorPhoneImageReadResult ParseDoorPhoneImage(TransferState& state, SettingFields& fields);

// The first field that can't go into the image, in byte order; nothing when
// the whole image can be built. A write runs this before it sends anything.
std::optional<ImageFieldError> CheckDoorPhoneImage(const TransferState& state, const SettingFields& fields);

// Fills ImageSlots 1 to 127 from the fields (bytes whose field gives none keep
// their slot). Throws ImageFieldError and leaves ImageSlots alone when a field
// can't go into the image.
void BuildDoorPhoneImage(TransferState& state, const SettingFields& fields);

// Call time [min] to its byte: "1"-"9" 1-9, "15" 11, "30" 12, "0,5" (or
// "0.5") 10, anything else 1.
int CallTimeToCode(const QString& text);

// The call time written for the bytes 0 and 10: comma whatever the locale.
QString HalfMinuteText();

// Decodes the identification reply in ReplyText. A pair tagged 'K' (a keypad
// answered) sets KeypadAttached and nothing else of the reply is used.
void ParseDoorPhoneVersion(TransferState& state, SettingFields& fields);
