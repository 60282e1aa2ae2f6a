/*
 * Builds the write-confirmation dialog and applies the user's answers to the main window before
 * the write continues. On each show, three panels are refilled from the main window's transfer
 * state and texts, and only the panels whose unit value differs from the window's value are shown:
 * button count, mode and power-on counter. OK validates the button count where its panel is shown,
 * then writes the mode and counter back into Edit156 and Edit157. Storno, Esc and the close box
 * set TransferStopped and reject. An exit check on the combo box refuses to let focus leave it
 * with a count other than 1, 2 or 4.
 */
#include "TForm9.h"

#include "Forms.h"
#include "TForm1.h"
#include "common/ChoiceBoxes.h"
#include "common/DialogButtons.h"
#include "common/ExitChecks.h"
#include "platform/ErrorEdge.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace doorphone {

namespace {

// Only the exact texts pass, so "01", " 2" or "3" are refused.
bool isButtonCount(const QString& text)
{
    return text == u"1" || text == u"2" || text == u"4";
}

// Returns a named child widget that already has a horizontal layout and sits in the dialog's
// column, so add() can append to it.
QWidget* panel(QWidget* parent, QVBoxLayout* layout, const char* name)
{
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    new QHBoxLayout(p);
    layout->addWidget(p);
    return p;
}

// Names the widget and appends it to the panel's layout, which must exist, as panel() ensures.
template <class T>
T* add(QWidget* panel, T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    panel->layout()->addWidget(widget);
    return widget;
}

} // namespace

TForm9::TForm9(Forms& forms, QWidget* parent)
    : QDialog(parent)
    , forms_(forms)
{
    setObjectName(QStringLiteral("Form9"));
    auto* layout = new QVBoxLayout(this);

    Panel3 = panel(this, layout, "Panel3");
    Label1 = add(Panel3, new QLabel(Panel3), "Label1");
    ComboBox1 = makePickOnlyCombo(Panel3, QStringLiteral("ComboBox1"),
                                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")});
    // ComboBox1 is made outside add(), so it is put into Panel3's layout here.
    Panel3->layout()->addWidget(ComboBox1);

    Panel2 = panel(this, layout, "Panel2");
    Label2 = add(Panel2, new QLabel(Panel2), "Label2");
    RadioButton5 = add(Panel2, new QRadioButton(Panel2), "RadioButton5");
    RadioButton6 = add(Panel2, new QRadioButton(Panel2), "RadioButton6");
    // Each pair gets its own group, so checking one radio button unchecks only its partner.
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(RadioButton5);
    modeGroup->addButton(RadioButton6);

    Panel1 = panel(this, layout, "Panel1");
    Label3 = add(Panel1, new QLabel(Panel1), "Label3");
    RadioButton3 = add(Panel1, new QRadioButton(Panel1), "RadioButton3");
    RadioButton4 = add(Panel1, new QRadioButton(Panel1), "RadioButton4");
    auto* counterGroup = new QButtonGroup(this);
    counterGroup->addButton(RadioButton3);
    counterGroup->addButton(RadioButton4);
    // The unit's counter is the initial choice; FormShow never resets this pair, so a later choice
    // carries over to the next show.
    RadioButton3->setChecked(true);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    layout->addWidget(Label4);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { Button2Click(); }); });
    pressOnlyTheFocusedButtonOnReturn(*this);

    auto* checks = new ExitChecks(this);
    // Leaving the combo with a count other than 1, 2 or 4 puts the transfer's PanelButtons text
    // back and keeps focus there.
    checks->add(ComboBox1, [this] {
        if (isButtonCount(ComboBox1->currentText()))
            return ExitChecks::Verdict::Accept;
        ComboBox1->setEditText(forms_.Form1->Transfer.PanelButtons);
        return ExitChecks::Verdict::Refuse;
    });
}

void TForm9::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

void TForm9::FormShow()
{
    const TForm1& main = *forms_.Form1;
    const TransferState& t = main.Transfer;
    const QString day = main.Texts[TextTable::DayText];
    const QString changeTo = main.Texts[TextTable::ConfirmChangeTo];
    // All panels hide first, so a panel shown for a difference last time does not stay visible
    // once the values agree.
    Panel3->hide();
    Panel2->hide();
    Panel1->hide();

    ComboBox1->setEditText(t.PanelButtons);
    RadioButton5->setText(day);
    RadioButton6->setText(main.Texts[TextTable::NightText]);
    // The two counter buttons carry the counter values as their texts, so Button1Click can copy
    // the checked button's text straight into Edit157.
    RadioButton3->setText(t.DevicePowerOnCount);
    RadioButton4->setText(main.Edit157->text());
    (main.Edit156->text() == day ? RadioButton5 : RadioButton6)->setChecked(true);

    // Example: the unit reports 2 buttons and the window 4; Panel3 shows "<ConfirmButtonsLabel> 2
    // <ConfirmChangeTo>" with 4 in the combo.
    if (t.DeviceButtons != t.PanelButtons) {
        Panel3->show();
        Label1->setText(main.Texts[TextTable::ConfirmButtonsLabel] + u' ' + t.DeviceButtons + u' ' + changeTo);
    }
    // The mode is compared as display text, so a mode text that differs only in spelling also
    // counts as a difference.
    if (t.DeviceMode != main.Edit156->text()) {
        Panel2->show();
        Label2->setText(main.Texts[TextTable::ConfirmModeLabel] + u' ' + t.DeviceMode + u' ' + changeTo);
    }
    if (t.DevicePowerOnCount != main.Edit157->text()) {
        Panel1->show();
        Label3->setText(main.Texts[TextTable::ConfirmCounterQuestion]);
    }
    Label4->setText(main.Texts[TextTable::ConfirmGoOn]);
}

void TForm9::Button1Click()
{
    TForm1& main = *forms_.Form1;
    // The button count is settled only where it was asked: a count the unit
    // reported outside 1, 2 and 4 stays as it is when it was not in question.
    if (!Panel3->isHidden()) {
        // The count is checked again because clicking OK need not trigger the combo's exit check.
        // An invalid count restores PanelButtons, puts focus back on the combo and leaves the
        // dialog open.
        if (!isButtonCount(ComboBox1->currentText())) {
            ComboBox1->setEditText(main.Transfer.PanelButtons);
            ComboBox1->setFocus();
            return;
        }
        // toInt cannot fail here because the text was just checked to be 1, 2 or 4.
        main.prepnitl(ComboBox1->currentText().toInt());
    }
    // Mode and counter are written back even when their panels were hidden. A hidden counter panel
    // means both radio texts are equal, so Edit157 keeps its value. The mode, however, always
    // becomes exactly the day text or the night text.
    main.Edit156->setText(main.Texts[RadioButton5->isChecked() ? TextTable::DayText : TextTable::NightText]);
    main.Edit157->setText((RadioButton3->isChecked() ? RadioButton3 : RadioButton4)->text());
    accept();
}

void TForm9::Button2Click()
{
    // The flag is set before closing. The base reject is called directly because this class's
    // reject() calls Button2Click, and calling it from here would loop.
    forms_.Form1->Transfer.TransferStopped = true;
    QDialog::reject();
}

void TForm9::reject()
{
    // Esc and the close box reach this override and cancel the write through the same path as
    // Storno.
    guarded([this] { Button2Click(); });
}

} // namespace doorphone
