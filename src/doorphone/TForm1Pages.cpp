/*
 * Builds the controls of four tab pages of the main window and installs a key filter and an
 * optional exit check on each field listed in fieldRules(). A local Builder owns one grid on one
 * host widget. Its group() places a group box and returns it, and a nested Builder then fills that
 * box. Every control receives an object name, so this and other code reach it through
 * control<T>(name) instead of keeping pointers. Starting texts come from the Defaults constants
 * and the choice lists from the numbers and range helpers.
 */
#include "TForm1.h"

#include "common/ChoiceBoxes.h"
#include "Defaults.h"
#include "FieldRules.h"
#include "PanelPictures.h"
#include "common/ClickHandler.h"
#include "common/ExitChecks.h"
#include "common/FormGroupBox.h"
#include "common/KeepPlace.h"
#include "common/KeyFilterInput.h"
#include "common/SteadyLabel.h"
#include "groupbox/TKitGroupBox.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QVBoxLayout>

namespace doorphone {

namespace {

// Makes one decimal string per value, in the order given.
QStringList numbers(std::initializer_list<int> values)
{
    QStringList items;
    for (int v : values)
        items.append(QString::number(v));
    return items;
}

// Counts from from up to and including to when a step lands on it. For example, range(60, 150, 10)
// gives ten items, 60 to 150, and range(500, 1000, 100) gives six.
QStringList range(int from, int to, int step)
{
    QStringList items;
    for (int v = from; v <= to; v += step)
        items.append(QString::number(v));
    return items;
}

// Twenty-four choices shared by ComboBox11 and ComboBox12 on the switch page.
const QStringList kSwitchTimes = numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 25, 30, 35, 40, 50,
                                          60, 70, 80, 90});

// Builds the controls of one group or page into a grid, row by row.
class Builder
{
public:
    // The grid is created with host as its parent and becomes host's layout, so each host gets a
    // single Builder.
    explicit Builder(QWidget* host)
        : host_(host)
        , grid_(new QGridLayout(host))
    {
        grid_->setContentsMargins(6, 4, 6, 4);
        grid_->setVerticalSpacing(2);
    }

    QGridLayout* grid() const { return grid_; }
    QWidget* host() const { return host_; }

    // Labels are created without text. colSpan lets one label stretch across several grid columns.
    QLabel* label(const char* name, int row, int col = 0, int colSpan = 1)
    {
        auto* l = new SteadyLabel(host_);
        l->setObjectName(QString::fromLatin1(name));
        grid_->addWidget(l, row, col, 1, colSpan);
        return l;
    }

    // Fields default to column 1 beside their label, with a fixed width of 60. The number page
    // passes 150.
    QLineEdit* edit(const char* name, const QString& text, int row, int col = 1, int width = 60)
    {
        auto* e = new QLineEdit(text, host_);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(width);
        grid_->addWidget(e, row, col);
        return e;
    }

    // The edit text is set after the items, so the starting value need not appear in the list. The
    // width is fixed at 70.
    QComboBox* combo(const char* name, const QStringList& items, const QString& text, int row, int col = 1)
    {
        QComboBox* c = makeTypedCombo(host_, QString::fromLatin1(name), items);
        c->setEditText(text);
        c->setFixedWidth(70);
        grid_->addWidget(c, row, col);
        return c;
    }

    QRadioButton* radio(const char* name, int row, int col = 0, int colSpan = 1)
    {
        auto* r = new QRadioButton(host_);
        r->setObjectName(QString::fromLatin1(name));
        grid_->addWidget(r, row, col, 1, colSpan);
        return r;
    }

    // A check box spans two columns, so it covers both the label column and the field column.
    QCheckBox* check(const char* name, bool checked, int row, int col = 0)
    {
        auto* c = new QCheckBox(host_);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(checked);
        grid_->addWidget(c, row, col, 1, 2);
        return c;
    }

    // The group box goes into this grid and is returned, so the caller can build its contents with
    // a new Builder.
    TKitGroupBox* group(const char* name, int row, int col = 0, int rowSpan = 1, int colSpan = 1)
    {
        TKitGroupBox* g = newFormGroupBox(host_, QString::fromLatin1(name));
        grid_->addWidget(g, row, col, rowSpan, colSpan);
        return g;
    }

private:
    QWidget* host_;
    QGridLayout* grid_;
};

// Buttons added to a QButtonGroup are exclusive among themselves by default. Each call forms its
// own group, owned by owner rather than by the page.
QButtonGroup* radioGroup(QWidget* owner, std::initializer_list<QRadioButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* b : buttons)
        group->addButton(b);
    return group;
}

} // namespace

// Column 0 holds three groups of two radio buttons and column 1 holds three code groups. The logo
// sits in row 3 across both columns, and row 4 takes the spare height.
void TForm1::buildBasicPage()
{
    Builder page(TabSheet3);

    Builder dialling(page.group("GroupBox13", 0, 0));
    radioGroup(this, {dialling.radio("RadioButton6", 0), dialling.radio("RadioButton7", 1)});
    // The lookup by object name works right after creation, because the buttons are already
    // children of the window.
    control<QRadioButton>("RadioButton6")->setChecked(true);

    Builder numberMode(page.group("GroupBox14", 1, 0));
    radioGroup(this, {numberMode.radio("RadioButton8", 0), numberMode.radio("RadioButton9", 1)});
    control<QRadioButton>("RadioButton9")->setChecked(true);

    Builder extension(page.group("GroupBox15", 2, 0));
    radioGroup(this, {extension.radio("RadioButton10", 0), extension.radio("RadioButton11", 1)});
    control<QRadioButton>("RadioButton10")->setChecked(true);

    Builder hangUp(page.group("GroupBox16", 0, 1));
    hangUp.label("Label154", 0);
    hangUp.edit("Edit140", QString::fromUtf16(DefaultTwoImpulseCode), 0);

    Builder dayNight(page.group("GroupBox17", 1, 1));
    dayNight.label("Label156", 0);
    dayNight.edit("Edit142", QString::fromUtf16(DefaultDayCode), 0);
    dayNight.label("Label157", 1);
    dayNight.edit("Edit143", QString::fromUtf16(DefaultNightCode), 1);

    Builder password(page.group("GroupBox23", 2, 1));
    // The built-in text breaks its line; a language file's one-line text wraps.
    password.label("Label158", 0)->setWordWrap(true);
    password.edit("Edit144", QString::fromUtf16(DefaultServicePassword), 0);
    // A '#' label is placed in column 2 of the password group, after its field.
    password.label("PasswordHashLabel", 0, 2)->setText(QStringLiteral("#"));

    auto* logo = new QLabel(TabSheet3);
    logo->setObjectName(QStringLiteral("Image1"));
    // Fixed at one pixel more than the largest logo, so any accepted logo fits without resizing
    // the page.
    logo->setFixedSize(401, 91);
    logo->setAlignment(Qt::AlignCenter);
    page.grid()->addWidget(logo, 3, 0, 1, 2, Qt::AlignHCenter);
    page.grid()->setRowStretch(4, 1);
}

void TForm1::buildSwitchPage()
{
    Builder page(TabSheet4);
    // GroupBox3 spans two rows of column 0, beside GroupBox6 and GroupBox7, which are stacked in
    // column 1.
    Builder switch1(page.group("GroupBox3", 0, 0, 2, 1));

    Builder mode(switch1.group("GroupBox18", 0, 0, 1, 2));
    radioGroup(this, {mode.radio("RadioButton12", 0), mode.radio("RadioButton15", 1), mode.radio("RadioButton13", 2),
                      mode.radio("RadioButton14", 3)});
    // RadioButton12 is the starting mode; applySwitch1Rule enables GroupBox5 only while it is
    // checked.
    control<QRadioButton>("RadioButton12")->setChecked(true);
    // Camera and lighting come only from a file or the device.
    control<QRadioButton>("RadioButton13")->setVisible(false);
    control<QRadioButton>("RadioButton14")->setVisible(false);
    // Button1 spans the first two rows of the mode group on the right. Its handler is not
    // connected here.
    auto* explain = new QPushButton(mode.host());
    explain->setObjectName(QStringLiteral("Button1"));
    mode.grid()->addWidget(explain, 0, 1, 2, 1, Qt::AlignRight);

    Builder oneImpulse(switch1.group("GroupBox5", 1, 0, 1, 2));
    oneImpulse.label("Label140", 0);
    oneImpulse.edit("Edit129", QString(), 0);
    oneImpulse.label("Label141", 1);
    oneImpulse.edit("Edit130", QString(), 1);
    oneImpulse.label("Label142", 2);
    oneImpulse.edit("Edit131", QString(), 2);
    oneImpulse.label("Label143", 3);
    oneImpulse.edit("Edit132", QString::fromUtf16(DefaultSwitch1Code), 3);

    switch1.label("Label144", 2);
    switch1.combo("ComboBox11", kSwitchTimes, QStringLiteral("5"), 2);
    QCheckBox* incoming = switch1.check("CheckBox1", true, 3);
    incoming->setVisible(false); // kept for the settings file only

    Builder twoImpulses(page.group("GroupBox6", 0, 1));
    twoImpulses.label("Label8", 0);
    twoImpulses.edit("Edit5", QString(), 0);
    twoImpulses.label("Label9", 1);
    twoImpulses.edit("Edit6", QString::fromUtf16(DefaultTwoImpulseCode), 1);
    twoImpulses.label("Label10", 2);
    twoImpulses.combo("ComboBox12", kSwitchTimes, QStringLiteral("5"), 2);

    Builder switch2(page.group("GroupBox7", 1, 1));
    switch2.label("Label12", 0);
    switch2.edit("Edit7", QString::fromUtf16(DefaultSwitch2Code), 0);
    // Row 2 takes the leftover height, and the two columns share the width in a 3:2 ratio.
    page.grid()->setRowStretch(2, 1);
    page.grid()->setColumnStretch(0, 3);
    page.grid()->setColumnStretch(1, 2);
}

void TForm1::buildTimePage()
{
    Builder page(TabSheet5);
    Builder operation(page.group("GroupBox22", 0, 0, 3, 1));
    operation.label("Label149", 0);
    // The first choice is written with a decimal comma, followed by eleven whole numbers, twelve
    // entries in all.
    QStringList callTimes = {QStringLiteral("0,5")};
    callTimes += numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 30});
    operation.combo("ComboBox1", callTimes, QStringLiteral("1"), 0);
    operation.label("Label150", 1);
    operation.combo("ComboBox2", range(1, 9, 1), QStringLiteral("1"), 1);
    operation.label("Label151", 2);
    operation.combo("ComboBox3", range(1, 9, 1), QStringLiteral("2"), 2);
    operation.label("Label152", 3);
    operation.combo("ComboBox4", range(1, 5, 1), QStringLiteral("2"), 3);
    operation.label("Label159", 4);
    operation.combo("ComboBox5", range(1, 5, 1), QStringLiteral("1"), 4);
    operation.label("Label160", 5);
    // Values below ten are written with two digits, so the default '06' matches a list entry
    // exactly. The list has 22 entries.
    QStringList rings = {QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"),
                         QStringLiteral("08"), QStringLiteral("09")};
    rings += numbers({10, 11, 12, 14, 16, 18, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90});
    operation.combo("ComboBox6", rings, QStringLiteral("06"), 5);

    Builder dialling(page.group("GroupBox21", 3, 0, 2, 1));
    dialling.label("Label162", 0);
    dialling.combo("ComboBox7", range(60, 150, 10), QStringLiteral("100"), 0);
    dialling.label("Label163", 1);
    dialling.combo("ComboBox8", range(60, 150, 10), QStringLiteral("100"), 1);
    dialling.label("Label164", 2);
    dialling.combo("ComboBox9", range(100, 600, 100), QStringLiteral("300"), 2);
    dialling.label("Label165", 3);
    dialling.combo("ComboBox10", range(500, 1000, 100), QStringLiteral("800"), 3);

    Builder signalling(page.group("GroupBox24", 0, 1));
    signalling.check("CheckBox3", true, 0);
    signalling.check("CheckBox4", true, 1);
    signalling.check("CheckBox5", true, 2);

    Builder delayed(page.group("GroupBox4", 1, 1));
    delayed.check("CheckBox2", false, 0);

    page.grid()->setColumnStretch(0, 3);
    page.grid()->setColumnStretch(1, 2);
    auto* detection = new QPushButton(TabSheet5);
    detection->setObjectName(QStringLiteral("Button2"));
    // Placed in column 1, row 2, under GroupBox24 and GroupBox4, beside the tall GroupBox22.
    page.grid()->addWidget(detection, 2, 1, Qt::AlignCenter);

    // Hidden twins of the time choices: the file, the report and the device
    // use them instead of the visible choices.
    const char* const twinValues[] = {"5", "1", "1", "2", "2", "1", "06", "100", "100", "300", "800"};
    // i indexes twinValues by the pair's position, so the array must be at least as long as
    // timeTwins(). Its eleven texts are the same, in the same order, as the defaults of ComboBox11
    // and of ComboBox1 to ComboBox10.
    int i = 0;
    for (const TwinPair& pair : timeTwins()) {
        // Twins are children of the page but are never added to its grid. NoFocus keeps them out
        // of the tab order.
        auto* twin = new QLineEdit(QString::fromLatin1(twinValues[i++]), TabSheet5);
        twin->setObjectName(QString::fromLatin1(pair.twin));
        twin->setVisible(false);
        twin->setFocusPolicy(Qt::NoFocus);
    }
}

void TForm1::buildNumberPage()
{
    Builder page(TabSheet1);
    auto* pictures = new QWidget(TabSheet1);
    auto* row = new QHBoxLayout(pictures);
    Label161 = new QLabel(pictures);
    Label161->setObjectName(QStringLiteral("Label161"));
    row->addWidget(Label161);
    // Index i stands for a panel of counts[i] buttons, that is 1, 2 or 4.
    const char* const selectable[] = {"Image2", "Image3", "Image4"};
    const char* const chosen[] = {"Image5", "Image6", "Image7"};
    const int counts[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        // Each place holds both pictures of its panel, one over the other;
        // one of them shows, and the place keeps its size whichever it is.
        auto* place = new QWidget(pictures);
        auto* stack = new QGridLayout(place);
        stack->setContentsMargins(0, 0, 0, 0);
        for (bool isChosen : {false, true}) {
            auto* picture = new QLabel(place);
            picture->setObjectName(QString::fromLatin1(isChosen ? chosen[i] : selectable[i]));
            picture->setPixmap(panelPicture(counts[i], isChosen));
            // At start only the 4-button panel shows its chosen picture. For i = 0, with count 1,
            // the selectable picture shows and the chosen one is hidden, and for i = 2, with count
            // 4, the reverse.
            picture->setVisible(isChosen == (counts[i] == 4));
            if (!isChosen) {
                // A click on a selectable picture switches to its panel.
                picture->setCursor(Qt::PointingHandCursor);
                // The count is captured by value, so each picture calls prepnitl with its own
                // panel size.
                ClickHandler::install(picture, [this, count = counts[i]] { prepnitl(count); });
            }
            keepPlaceWhenHidden({picture});
            // Both pictures share cell (0, 0), so they lie on top of each other.
            stack->addWidget(picture, 0, 0);
        }
        row->addWidget(place);
    }
    row->addStretch(1);
    // The picture row spans both columns above the two number groups.
    page.grid()->addWidget(pictures, 0, 0, 1, 2);

    const char* const group1Labels[] = {"Label4", "Label5", "Label6", "Label7"};
    const char* const group2Labels[] = {"Label3", "Label20", "Label21", "Label22"};
    const char* const group1Edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const char* const group2Edits[] = {"Edit65", "Edit66", "Edit67", "Edit68"};
    Builder day(page.group("GroupBox1", 1, 0));
    Builder night(page.group("GroupBox2", 1, 1));
    // Each group gets four label and field rows, one per panel button. prepnitl enables only as
    // many rows as there are buttons.
    for (int b = 0; b < 4; ++b) {
        day.label(group1Labels[b], b);
        day.edit(group1Edits[b], QString(), b, 1, 150);
        night.label(group2Labels[b], b);
        night.edit(group2Edits[b], QString(), b, 1, 150);
    }
    page.grid()->setRowStretch(2, 1);
}

// Every field named in fieldRules() gets a key filter. Only rules with an exit check also get an
// entry in exitChecks_.
void TForm1::wireFieldRules()
{
    for (const FieldRule& rule : fieldRules()) {
        QWidget* field = control<QWidget>(rule.name);
        auto* combo = qobject_cast<QComboBox*>(field);
        // For a combo box, the filter and the exit check act on its line edit, while the combo
        // itself is still passed as the field.
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
        const KeyFilter filter = rule.filter;
        // Transfer.PanelButtons is read at each key press rather than at install time, so the
        // filter follows later panel changes.
        KeyFilterInput::install(edit, field, rule.maxLength, [this, filter](QChar key) {
            return filterKey(filter, key, Transfer.PanelButtons);
        });
        if (rule.check == ExitCheck::None)
            continue;
        const ExitCheck check = rule.check;
        // The check may rewrite the text, which is written back only when it differs. A combo then
        // re-copies every time choice into its twin.
        exitChecks_->add(field, [this, edit, combo, check] {
            const ExitOutcome outcome = applyExitCheck(check, edit->text());
            if (outcome.text != edit->text())
                edit->setText(outcome.text);
            if (combo)
                CombosToEdits();
            switch (outcome.message) {
            case ExitOutcome::Message::None:
                // No message means the field may be left. Each message below is shown and then the
                // exit is refused.
                return ExitChecks::Verdict::Accept;
            case ExitOutcome::Message::ExternalCodeLength:
                dialogs::ShowMessage(Texts[TextTable::ExternalCodeLengthMsg]);
                break;
            case ExitOutcome::Message::CodeLength:
                dialogs::ShowMessage(Texts[TextTable::CodeLengthMsg]);
                break;
            case ExitOutcome::Message::ServicePassword:
                dialogs::ShowMessage(Texts[TextTable::ServicePasswordMsg]);
                break;
            }
            return ExitChecks::Verdict::Refuse;
        });
    }
}

} // namespace doorphone
