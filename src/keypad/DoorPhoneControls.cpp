#include "DoorPhoneControls.h"

#include "KeypadFields.h"

#include <QStringList>

namespace keypad {

namespace {

// What only a connected door unit makes sense of.
const QStringList& doorPhoneControls()
{
    static const QStringList names = [] {
        QStringList n = {"KitGroupBox7", "CheckBox5", "KitGroupBox5", "Label22", "ComboBox2",
                         "Label26",      "ComboBox6", "KitGroupBox1"};
        for (int i = 11; i <= 20; ++i)
            n << QStringLiteral("Label%1").arg(i) << QStringLiteral("Edit%1").arg(i);
        return n;
    }();
    return names;
}

// The keypad's own on-time for the outgoing button, which CheckBox5 takes over.
const QStringList& outgoingOnTimeControls()
{
    static const QStringList names = {"Label23", "ComboBox3", "KitGroupBox6"};
    return names;
}

} // namespace

void UpdateDoorPhoneControls(KeypadFields& fields)
{
    const bool door = fields.isChecked(u"CheckBox2");
    for (const QString& name : doorPhoneControls())
        fields.setEnabled(name, door);
    const bool ownOnTime = !door || !fields.isChecked(u"CheckBox5");
    for (const QString& name : outgoingOnTimeControls())
        fields.setEnabled(name, ownOnTime);
}

} // namespace keypad
