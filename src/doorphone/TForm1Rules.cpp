/*
 * Applies the rules that enable, hide and highlight settings controls, each found by object name.
 * prepnitl switches the number page between 1, 2 and 4 panel buttons. The switch-1 group follows
 * the mode radio button, and the two-impulse group follows the firmware text and that mode. The
 * firmware features gate the tone-detection button and the switch-2 controls. CombosToEdits and
 * EditsToCombos copy time values between the visible choices and their hidden twins, one direction
 * each. The detection button and the tone-samples command are wired here too.
 */
#include "TForm1.h"

#include "Defaults.h"
#include "Enabling.h"
#include "FieldRules.h"
#include "Forms.h"
#include "TForm10.h"
#include "TForm3.h"
#include "groupbox/TKitGroupBox.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"
#include "platform/Sound.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace doorphone {

namespace {

// A button count other than 1, 2 or 4 is laid out like 4.
int layoutButtons(int count)
{
    // For example, 3 or 0 gives 4.
    return count == 1 || count == 2 ? count : 4;
}

// Row 0 holds the fields of GroupBox1 and row 1 those of GroupBox2, the same names buildNumberPage
// creates.
const char* const kPhoneFields[2][4] = {{"Edit1", "Edit2", "Edit3", "Edit4"},
                                         {"Edit65", "Edit66", "Edit67", "Edit68"}};
const char* const kButtonLabels[2][4] = {{"Label4", "Label5", "Label6", "Label7"},
                                          {"Label3", "Label20", "Label21", "Label22"}};

// A group in force is shown in bold: the box's own font, which the controls
// inside take. Its caption keeps a font of its own.
void setGroupBold(QWidget* group, bool bold)
{
    // Nothing is set when the weight already matches, so repeated calls leave the font alone.
    if (group->font().bold() == bold)
        return;
    // Only the weight is the box's own; the rest still follows the window.
    QFont weight;
    weight.setBold(bold);
    group->setFont(weight);
}

} // namespace

void TForm1::wireSettingControls()
{
    auto* detection = control<QPushButton>("Button2");
    connect(detection, &QPushButton::clicked, this, [this] { guarded([this] { Button2Click(); }); });
    connectCommand(Ukzkytn1, [this] { Ukzkytn1Click(); });
}

void TForm1::LoadDefaults()
{
    doorphone::LoadDefaults(*fields_);
}

// The hint slot offset is 0, 1 or 3 for 1, 2 or 4 buttons. A count of 3 is laid out as 4, so it
// takes offset 3.
void TForm1::prepnitl(int count)
{
    const int buttons = layoutButtons(count);
    const int hintSlot = TextTable::PanelCodeHints + (buttons == 4 ? 3 : buttons - 1);
    for (const char* name : {"Edit129", "Edit130", "Edit131"})
        control<QLineEdit>(name)->setToolTip(Texts[hintSlot]);

    const struct
    {
        int count;
        const char* selectable;
        const char* chosen;
    } pictures[] = {{1, "Image2", "Image5"}, {2, "Image3", "Image6"}, {4, "Image4", "Image7"}};
    // The chosen picture of the matching panel shows and the other two panels show their
    // selectable pictures.
    for (const auto& p : pictures) {
        control<QLabel>(p.chosen)->setVisible(p.count == buttons);
        control<QLabel>(p.selectable)->setVisible(p.count != buttons);
    }

    for (int group = 0; group < 2; ++group) {
        for (int b = 0; b < 4; ++b) {
            // Only the first buttons rows are enabled. For example, 2 enables Edit1, Edit2, Edit65
            // and Edit66, with their labels.
            control<QLineEdit>(kPhoneFields[group][b])->setEnabled(b < buttons);
            control<QLabel>(kButtonLabels[group][b])->setEnabled(b < buttons);
        }
    }
    // Stores the count as given, not the laid-out value, so 3 stays '3' for the key filter that
    // reads it.
    Transfer.PanelButtons = QString::number(count);
}

// Copies from each visible choice to its hidden twin. EditsToCombos below goes the other way and
// uses setEditText, so a value that is not in the list still shows.
void TForm1::CombosToEdits()
{
    for (const TwinPair& pair : timeTwins())
        control<QLineEdit>(pair.twin)->setText(control<QComboBox>(pair.combo)->currentText());
}

void TForm1::EditsToCombos()
{
    for (const TwinPair& pair : timeTwins())
        control<QComboBox>(pair.combo)->setEditText(control<QLineEdit>(pair.twin)->text());
}

// GroupBox5 is enabled and bold only while RadioButton12 is checked.
void TForm1::applySwitch1Rule()
{
    const bool on = control<QRadioButton>("RadioButton12")->isChecked();
    auto* group = control<TKitGroupBox>("GroupBox5");
    group->setEnabled(on);
    setGroupBold(group, on);
}

void TForm1::setTwoImpulseGroup(bool on)
{
    // Labels and fields follow on every call. The interval choice is changed only when its state
    // actually differs.
    setGroupBold(control<TKitGroupBox>("GroupBox6"), on);
    for (const char* name : {"Label8", "Label9", "Label10", "Edit5", "Edit6"})
        control<QWidget>(name)->setEnabled(on);
    auto* interval = control<QComboBox>("ComboBox12");
    if (interval->isEnabled() == on)
        return;
    // The focus passes through the choice so that its state change is seen
    // like a user's; a window behind a modal one only switches the group.
    const bool canFocus = isActiveWindow();
    // When switching on, the choice is enabled and focused, then the focus moves to RadioButton12.
    // When switching off, the choice is focused before it is disabled.
    if (on) {
        interval->setEnabled(true);
        if (canFocus) {
            interval->setFocus(Qt::OtherFocusReason);
            control<QRadioButton>("RadioButton12")->setFocus(Qt::OtherFocusReason);
        }
    } else {
        if (canFocus)
            interval->setFocus(Qt::OtherFocusReason);
        interval->setEnabled(false);
    }
}

void TForm1::applyFirmwareRules()
{
    const FirmwareFeatures features = firmwareFeatures(Transfer.FirmwareText);
    const bool switchMode = control<QRadioButton>("RadioButton12")->isChecked();
    // The two-impulse group is updated only while page index 1 is current.
    if (PageControl1->currentIndex() == 1)
        setTwoImpulseGroup(twoImpulseGroupOn(Transfer.FirmwareText, switchMode));
    control<QPushButton>("Button2")->setEnabled(features.toneDetection);
    for (const char* name : {"GroupBox7", "Label12", "Edit7"})
        control<QWidget>(name)->setEnabled(features.switch2);
}

void TForm1::Button2Click()
{
    forms_.Form10->exec();
}

void TForm1::Ukzkytn1Click()
{
    // The samples window opens only when the sound player reports at least one output device.
    if (sound::player().outputDeviceCount() > 0)
        forms_.Form3->exec();
    else
        dialogs::ShowMessage(Texts[TextTable::NoSoundCardMsg]);
}

} // namespace doorphone
