/*
 * Builds the main window's controls: the menu bar, a top row of tool buttons and two displays, a
 * page control with four pages, and a status bar. Each control gets its object name, because other
 * code finds controls by name through control<T>(), findChild and TForm1Fields. buildPages makes
 * the client area and calls buildTopRow and the four page builders in turn, and buildMenus fills
 * the menu bar. Both run from the constructor before any wiring. The client area has a fixed size,
 * and the window's layout follows it.
 */
#include "TForm1.h"

#include "common/ButtonPageControl.h"
#include "common/MenuBuilding.h"
#include "common/StatusBar.h"
#include "platform/ErrorEdge.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace doorphone {

using namespace menus;

namespace {

QPushButton* toolButton(QWidget* parent, const char* name, const QString& glyph = {})
{
    auto* button = new QPushButton(glyph, parent);
    button->setObjectName(QString::fromLatin1(name));
    // A button with no focus leaves the focus in the field being edited, so a write started from
    // BitBtn6 still finds that field through commitFocusedField.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The read-only mode and counter displays, each a panel with its label.
QWidget* displayPanel(QWidget* parent, const char* name, QLabel*& label, const char* labelName, QLineEdit*& edit,
                      const char* editName)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 0, 2, 0);
    label = new QLabel(panel);
    label->setObjectName(QString::fromLatin1(labelName));
    edit = new QLineEdit(panel);
    edit->setObjectName(QString::fromLatin1(editName));
    // The displays cannot be edited or focused; their clicks reach the action choice through the
    // ClickHandler installed in the device commands.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedWidth(44);
    edit->setCursor(Qt::PointingHandCursor);
    layout->addWidget(label);
    layout->addWidget(edit);
    return panel;
}

} // namespace

void TForm1::buildMenus()
{
    QMenuBar* bar = menuBar();
    Soubor1 = addMenu(bar, "Soubor1");
    New1 = addItem(Soubor1, "New1");
    Otevt1 = addItem(Soubor1, "Otevt1");
    Uloit1 = addItem(Soubor1, "Uloit1");
    Uloitjako1 = addItem(Soubor1, "Uloitjako1");
    Soubor1->addSeparator();
    isknastaven1 = addItem(Soubor1, "isknastaven1");
    Soubor1->addSeparator();
    Konec1 = addItem(Soubor1, "Konec1");
    // Konec1 and Tastora1 are wired through connectCloseCommand; the other items are connected in
    // the wire steps.
    connectCloseCommand(Konec1, [this] { Konec1Click(); });

    QZVPvrtn1 = addMenu(bar, "QZVPvrtn1");
    Nastve1 = addItem(QZVPvrtn1, "Nastve1");
    QZVPvrtn1->addSeparator();
    Uloitve1 = addItem(QZVPvrtn1, "Uloitve1");

    est1 = addMenu(bar, "est1");
    Ukzkytn1 = addItem(est1, "Ukzkytn1");
    iskvizitek1 = addItem(est1, "iskvizitek1");
    est1->addSeparator();
    Color1 = addItem(est1, "Color1");

    Pomoc1 = addMenu(bar, "Pomoc1");
    Npovda1 = addItem(Pomoc1, "Npovda1");
    Novinky1 = addItem(Pomoc1, "Novinky1");
    Oprogramu1 = addItem(Pomoc1, "Oprogramu1");

    addSpacer(bar, "N5", " ");

    Jazyk1 = addMenu(bar, "Jazyk1");
    // The list starts with "English1", and fillLanguageMenu numbers its slots from 1 in the same
    // order.
    LanguageItems = addLanguageItems(Jazyk1, "English1");

    addSpacer(bar, "N6", " ");

    Tastora1 = bar->addAction(QString());
    Tastora1->setObjectName(QStringLiteral("Tastora1"));
    // The item stays hidden until FormShow finds the keypad program in the work folder.
    Tastora1->setVisible(false);
    connectCloseCommand(Tastora1, [this] { Tastora1Click(); });
}

void TForm1::buildTopRow(QWidget* parent, QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    // The read-all and write-all buttons carry a glyph only.
    BitBtn3 = toolButton(parent, "BitBtn3", QString());
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BitBtn3->setFixedWidth(36);
    Label166 = new QLabel(parent);
    Label166->setObjectName(QStringLiteral("Label166"));
    // A narrow 8 x 24 strip whose background is filled with the scheme colour on each tick.
    Label166->setFixedSize(8, 24);
    Label166->setAutoFillBackground(true);
    BitBtn6 = toolButton(parent, "BitBtn6", QString());
    BitBtn6->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BitBtn6->setFixedWidth(36);
    BitBtn1 = toolButton(parent, "BitBtn1");
    BitBtn2 = toolButton(parent, "BitBtn2");
    BitBtn4 = toolButton(parent, "BitBtn4");
    Panel1 = displayPanel(parent, "Panel1", Label1, "Label1", Edit156, "Edit156");
    Panel2 = displayPanel(parent, "Panel2", Label2, "Label2", Edit157, "Edit157");
    for (QWidget* w : {static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(Label166),
                       static_cast<QWidget*>(BitBtn6), static_cast<QWidget*>(BitBtn1),
                       static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn4)})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(Panel1);
    row->addWidget(Panel2);
    layout->addLayout(row);
}

void TForm1::buildPages()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);
    // The status bar spans the whole width; the rest keeps a margin.
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(4, 4, 4, 0);
    outer->addLayout(layout, 1);
    buildTopRow(central, layout);

    // The header declares the field as QTabWidget*, so ButtonPageControl is used through that
    // interface.
    PageControl1 = new ButtonPageControl(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const struct
    {
        QWidget*& page;
        const char* name;
    } pages[] = {{TabSheet3, "TabSheet3"}, {TabSheet4, "TabSheet4"}, {TabSheet5, "TabSheet5"}, {TabSheet1, "TabSheet1"}};
    for (const auto& p : pages) {
        p.page = new QWidget(PageControl1);
        p.page->setObjectName(QString::fromLatin1(p.name));
        // Tab texts are left empty here.
        PageControl1->addTab(p.page, QString());
    }
    // The page builders run after every page widget exists, since they fill TabSheet3 to
    // TabSheet1.
    buildBasicPage();
    buildSwitchPage();
    buildTimePage();
    buildNumberPage();
    layout->addWidget(PageControl1, 1);

    // There are seven panels; refreshStatusBar writes to them by index, and the 30-wide entries at
    // index 2 and 4 are spacers.
    StatusBar1 = new StatusBar({{100, true, Qt::AlignLeft, QStringLiteral("USB")},
                                {220, true, Qt::AlignLeft, QStringLiteral("Soubor")},
                                {30, false, Qt::AlignHCenter, QStringLiteral(" ")},
                                {120, true, Qt::AlignHCenter, QStringLiteral("Firmware:")},
                                {30, false, Qt::AlignHCenter, QStringLiteral(" ")},
                                {60, true, Qt::AlignHCenter, QStringLiteral("Date")},
                                {60, true, Qt::AlignHCenter, QStringLiteral("Time")}},
                               central);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // A click on the status bar runs StatusBar1Click, which calls Reconnect.
    StatusBar1->setToolTip(QStringLiteral("Reload"));
    StatusBar1->setCursor(Qt::PointingHandCursor);
    outer->addWidget(StatusBar1);

    // A fixed client area of 622 x 417; the window adds its menu bar.
    central->setFixedSize(622, 417);
    // With a fixed-size constraint, the window takes the fixed client area plus the menu bar and
    // cannot be resized.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace doorphone
