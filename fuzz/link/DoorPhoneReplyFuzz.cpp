#include "FakeSettingFields.h"
#include "link/DoorPhoneImage.h"
#include "link/TransferState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Number fields start as numbers, as the window's input rules keep them.
void fillNumbers(FakeSettingFields& f, TransferState& state)
{
    for (const char* field : {"Edit133", "Edit146", "Edit147", "Edit148", "Edit149", "Edit150", "Edit152", "Edit153",
                              "Edit154", "Edit155", "ComboBox12", "Edit157", "TForm10.ComboBox1", "TForm10.ComboBox3"})
        f.setText(QString::fromLatin1(field), QStringLiteral("8"));
    state.PanelButtons = QStringLiteral("4");
}

// Writes the fields and reads the image back.
void writeAndRead(TransferState& state, FakeSettingFields& fields)
{
    BuildDoorPhoneImage(state, fields);
    QByteArray image(1, char(DoorPhoneImageMarker));
    for (int i = 1; i < DoorPhoneImageSize; ++i)
        image.append(char(state.ImageSlots[std::size_t(i)]));
    state.ReplyText = image;
    ParseDoorPhoneImage(state, fields);
}

} // namespace

// Any bytes as an image reply and as an identification reply. Whatever the
// unit sent, the fields can be written back, and after one write and read
// they come back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    TransferState state;
    FakeSettingFields fields(&state);
    fillNumbers(fields, state);
    state.ReplyText = bytes;
    ParseDoorPhoneImage(state, fields);
    if (CheckDoorPhoneImage(state, fields))
        std::abort();

    writeAndRead(state, fields);
    const FakeSettingFields once = fields;
    const QString buttons = state.PanelButtons;
    writeAndRead(state, fields);
    if (fields.texts != once.texts || fields.checks != once.checks || state.PanelButtons != buttons)
        std::abort();

    TransferState ident;
    FakeSettingFields identFields(&ident);
    ident.IdentBeforeWrite = size % 2 == 1;
    ident.ReplyText = bytes;
    ParseDoorPhoneVersion(ident, identFields);
    return 0;
}
