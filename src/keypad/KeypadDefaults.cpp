/*
 * Sets each choice box to the default index listed in choiceBoxes, gives the five check boxes
 * fixed states and clears every PIN field.
 */
#include "KeypadDefaults.h"

#include "KeypadChoices.h"
#include "KeypadFields.h"
#include "KeypadImage.h"

namespace keypad {

void SetDefaultSettings(KeypadFields& fields)
{
    for (const ChoiceBox& box : choiceBoxes())
        fields.setItemIndex(box.name, box.defaultIndex);
    fields.setChecked(u"CheckBox1", false);
    fields.setChecked(u"CheckBox2", false);
    fields.setChecked(u"CheckBox3", true);
    fields.setChecked(u"CheckBox4", true);
    fields.setChecked(u"CheckBox5", false);
    // 2 * PinCount covers both tables: Edit1 to Edit10, then Edit11 to Edit20.
    for (int n = 1; n <= 2 * PinCount; ++n)
        fields.setText(QStringLiteral("Edit%1").arg(n), QString());
}

} // namespace keypad
