/*
 * Builds the main window's menu bar, its two pages of setting and PIN controls, and its status
 * bar. Every control gets an object name. Other code finds controls by those names through
 * control<T>() under the central widget, so a renamed object is no longer found. Groups are
 * TKitGroupBox frames whose layout is a QGridLayout, and the helpers append label-and-choice rows,
 * check boxes and inner groups at the bottom of a group's grid. The window ends at a fixed size.
 */
#include "TForm1.h"

#include "KeypadChoices.h"
#include "KeypadImage.h"
#include "common/ButtonPageControl.h"
#include "common/ChoiceBoxes.h"
#include "common/FormGroupBox.h"
#include "common/MenuBuilding.h"
#include "common/StatusBar.h"
#include "groupbox/TKitGroupBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace keypad {

using namespace menus;

namespace {

// A framed group with a bold caption and its controls in a grid.
TKitGroupBox* group(QWidget* parent, const char* name)
{
    TKitGroupBox* box = newFormGroupBox(parent, QString::fromLatin1(name));
    // Installing the grid as the box's layout is what lets gridOf cast it back.
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    return box;
}

QGridLayout* gridOf(QWidget* box)
{
    // Valid only for boxes made by group(), whose layout is a QGridLayout.
    return static_cast<QGridLayout*>(box->layout());
}

// A row of a label and a choice box, at the bottom of the group's grid.
void addChoice(QWidget* box, const char* label, const char16_t* choice)
{
    QGridLayout* grid = gridOf(box);
    // The new row goes below the grid's current rows, so rows appear in call order.
    const int row = grid->rowCount();
    auto* caption = new QLabel(box);
    caption->setObjectName(QString::fromLatin1(label));
    grid->addWidget(caption, row, 0);
    const ChoiceBox& list = *findChoiceBox(choice);
    QComboBox* combo = makeTypedCombo(box, QString::fromUtf16(list.name), *list.items);
    // Choice boxes that hold modeItems() are 100 pixels wide; all others are 60.
    combo->setFixedWidth(list.items == &modeItems() ? 100 : 60);
    grid->addWidget(combo, row, 1);
}

// A check box with its text on the left, across the group's grid.
void addCheck(QWidget* box, const char* name)
{
    QGridLayout* grid = gridOf(box);
    auto* check = new QCheckBox(box);
    check->setObjectName(QString::fromLatin1(name));
    // Right-to-left puts the text on the left of the box; the check spans both grid columns.
    check->setLayoutDirection(Qt::RightToLeft);
    grid->addWidget(check, grid->rowCount(), 0, 1, 2, Qt::AlignLeft);
}

void addInner(QWidget* box, QWidget* inner)
{
    QGridLayout* grid = gridOf(box);
    grid->addWidget(inner, grid->rowCount(), 0, 1, 2);
}

// Ten numbered PIN fields from `first` on, in two columns.
TKitGroupBox* pinGroup(QWidget* parent, const char* name, int first)
{
    TKitGroupBox* box = group(parent, name);
    QFont font = box->font();
    font.setPixelSize(13);
    font.setBold(false);
    // Field n sits in row n % 5 and column pair n / 5. With n = 7, the label goes to row 2, column
    // 2, and the edit to column 3. The label shows n + 1 counted within the group, while the
    // object names count on from first. So the second group's first field shows 1 but is named
    // Edit(PinCount + 1).
    for (int n = 0; n < PinCount; ++n) {
        auto* label = new QLabel(QString::number(n + 1), box);
        label->setObjectName(QStringLiteral("Label%1").arg(first + n));
        label->setFont(font);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QStringLiteral("Edit%1").arg(first + n));
        edit->setFont(font);
        edit->setFixedWidth(90);
        gridOf(box)->addWidget(label, n % 5, 2 * (n / 5));
        gridOf(box)->addWidget(edit, n % 5, 2 * (n / 5) + 1);
    }
    return box;
}

} // namespace

void TForm1::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Each menu and item gets its object name and a starting caption; the spacers N3 to N6
    // separate the menus on the bar.
    Soubor1 = addMenu(bar, "Soubor1", "Soubor");
    Novy1 = addItem(Soubor1, "Novy1", "Novy");
    Otevrit1 = addItem(Soubor1, "Otevrit1", "Otevrit");
    Ulozit1 = addItem(Soubor1, "Ulozit1", "Ulozit");
    Ulozitjako1 = addItem(Soubor1, "Ulozitjako1", "Ulozit jako");
    Soubor1->addSeparator();
    isk1 = addItem(Soubor1, "isk1", "Tisk");
    Soubor1->addSeparator();
    Konec1 = addItem(Soubor1, "Konec1", "Konec");
    addSpacer(bar, "N3", "   ");

    KeyBoard1 = addMenu(bar, "KeyBoard1", "KeyBoard");
    Read1 = addItem(KeyBoard1, "Read1", "Nacist");
    Zapsat1 = addItem(KeyBoard1, "Zapsat1", "Zapsat");
    addSpacer(bar, "N4", "   ");

    Jazyk1 = addMenu(bar, "Jazyk1", "Jazyk");
    // LanguageItems keeps the order that wireCommands numbers from 1.
    LanguageItems = addLanguageItems(Jazyk1, "english1");
    addSpacer(bar, "N5", "   ");

    Pomoc1 = addMenu(bar, "Pomoc1", "Pomoc");
    Barvy1 = addItem(Pomoc1, "Barvy1", "Barvy");
    Oprogramu1 = addItem(Pomoc1, "Oprogramu1", "WEB sites");
    Oprogramu2 = addItem(Pomoc1, "Oprogramu2", "O programu");
    addSpacer(bar, "N6", "   ");

    // Vela1 stays hidden on the bar, so it shows no entry; wireCommands connects it as a close
    // command.
    Vela1 = bar->addAction(QString());
    Vela1->setObjectName(QStringLiteral("Vela1"));
    Vela1->setVisible(false);
}

void TForm1::buildSettingsPage()
{
    auto* page = new QGridLayout(TabSheet1);
    page->setContentsMargins(4, 4, 4, 4);

    // KeitGroupBox2 holds three choices, followed by the inner groups KitGroupBox5 and
    // KitGroupBox6, and spans rows 0 and 1 of column 0.
    TKitGroupBox* own = group(TabSheet1, "KitGroupBox2");
    addChoice(own, "Label21", u"ComboBox1");
    addChoice(own, "Label24", u"ComboBox4");
    addChoice(own, "Label25", u"ComboBox5");
    TKitGroupBox* fromDoor = group(own, "KitGroupBox5");
    addChoice(fromDoor, "Label22", u"ComboBox2");
    addChoice(fromDoor, "Label26", u"ComboBox6");
    addInner(own, fromDoor);
    TKitGroupBox* outgoing = group(own, "KitGroupBox6");
    addChoice(outgoing, "Label23", u"ComboBox3");
    addInner(own, outgoing);
    page->addWidget(own, 0, 0, 2, 1);

    TKitGroupBox* door = group(TabSheet1, "KitGroupBox3");
    addCheck(door, "CheckBox2");
    TKitGroupBox* doorOutgoing = group(door, "KitGroupBox7");
    addCheck(doorOutgoing, "CheckBox5");
    addInner(door, doorOutgoing);
    page->addWidget(door, 0, 1);

    TKitGroupBox* settings = group(TabSheet1, "KitGroupBox4");
    addChoice(settings, "Label28", u"ComboBox8");
    addCheck(settings, "CheckBox3");
    addCheck(settings, "CheckBox4");
    TKitGroupBox* button = group(settings, "KitGroupBox8");
    addChoice(button, "Label27", u"ComboBox7");
    addCheck(button, "CheckBox1");
    addInner(settings, button);
    page->addWidget(settings, 1, 1);
    // An empty stretching row 2 keeps the groups at the top of the page.
    page->setRowStretch(2, 1);
}

void TForm1::buildPinPage()
{
    auto* page = new QVBoxLayout(TabSheet2);
    page->addWidget(pinGroup(TabSheet2, "Hesla1", 1));
    // The second group's names go on from PinCount + 1. Both groups' Edit and Label names are
    // therefore unique and run from 1 to 2 * PinCount, as wireFieldRules expects.
    page->addWidget(pinGroup(TabSheet2, "KitGroupBox1", PinCount + 1));
    page->addStretch(1);
}

void TForm1::buildPages()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    // control<T>() searches under this widget.
    setCentralWidget(central);
    // The status bar spans the whole width; the rest keeps a margin.
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(4, 4, 4, 0);
    outer->addLayout(layout, 1);

    PageControl1 = new ButtonPageControl(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QString());
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QString());
    // The pages are built only after TabSheet1 and TabSheet2 exist, since their layouts are set on
    // those widgets.
    buildSettingsPage();
    buildPinPage();
    layout->addWidget(PageControl1, 1);

    // Five panels keyed connect, file, firmware, date and time, 620 pixels wide together.
    StatusBar1 = new StatusBar({{100, true, Qt::AlignLeft, QStringLiteral("connect")},
                                {300, true, Qt::AlignLeft, QStringLiteral("file")},
                                {110, true, Qt::AlignLeft, QStringLiteral("firmware")},
                                {60, true, Qt::AlignHCenter, QStringLiteral("date")},
                                {50, true, Qt::AlignHCenter, QStringLiteral("time")}},
                               central);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setCursor(Qt::PointingHandCursor);
    outer->addWidget(StatusBar1);

    // A fixed client area of 624 x 408; the window adds its menu bar.
    central->setFixedSize(624, 408);
    // With a fixed-size constraint, the window takes its size from the fixed client area plus the
    // menu bar and cannot be resized.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace keypad
