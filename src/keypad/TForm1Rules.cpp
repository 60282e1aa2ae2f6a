/*
 * Attaches input rules to the setting controls built by buildSettingsPage and buildPinPage. Each
 * choice box and each PIN field gets a key filter and an exit check that runs when focus leaves
 * it. The two door check boxes refresh the door-phone controls when toggled.
 */
#include "TForm1.h"

#include "KeypadChoices.h"
#include "KeypadImage.h"
#include "KeypadFields.h"
#include "KeypadInputRules.h"
#include "common/ExitChecks.h"
#include "common/KeyFilterInput.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace keypad {

void TForm1::wireFieldRules()
{
    for (const ChoiceBox& box : choiceBoxes()) {
        auto* combo = control<QComboBox>(QString::fromUtf16(box.name));
        KeyFilterInput::install(combo->lineEdit(), combo, 0, filterChoiceKey);
        // box is captured by reference, so choiceBoxes() must hand out entries that outlive the
        // window. An item the text maps to is written back through setItemIndex, which also
        // replaces the typed text with the item's own.
        exitChecks_->add(combo, [this, combo, &box] {
            if (const std::optional<int> item = choiceExitItem(box, combo->currentText())) {
                fields_->setItemIndex(box.name, *item);
                combo->update();
            }
            return ExitChecks::Verdict::Accept;
        });
    }
    // Covers Edit1 to Edit(2 * PinCount), the fields of both PIN groups.
    for (int n = 1; n <= 2 * PinCount; ++n) {
        auto* edit = control<QLineEdit>(QStringLiteral("Edit%1").arg(n));
        KeyFilterInput::install(edit, edit, PinMaxLength, filterPinKey);
        exitChecks_->add(edit, [edit] {
            const PinExit exit = applyPinExitCheck(edit->text());
            if (!exit.tooShort)
                return ExitChecks::Verdict::Accept;
            edit->setText(exit.text);
            dialogs::ShowMessage(QString::fromUtf16(PinTooShortText));
            // Leaving the field goes on; a command that asked for the
            // field's value does not run.
            return ExitChecks::Verdict::AcceptAfterMessage;
        });
    }
    for (const char* name : {"CheckBox2", "CheckBox5"}) {
        connect(control<QCheckBox>(QString::fromLatin1(name)), &QCheckBox::toggled, this,
                [this] { guarded([this] { UpdateDoorPhoneControls(); }); });
    }
}

} // namespace keypad
