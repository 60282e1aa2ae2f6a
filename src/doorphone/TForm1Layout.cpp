#include "TForm1.h"

#include "common/StatusBar.h"
#include "platform/ErrorEdge.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace doorphone {

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QPushButton* toolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The read-only mode and counter displays, each a panel with its label.
QWidget* displayPanel(QWidget* parent, const char* name, QLabel*& label, const char* labelName,
                      const QString& caption, QLineEdit*& edit, const char* editName, const QString& text,
                      const QString& hint)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setToolTip(hint);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 0, 2, 0);
    label = new QLabel(caption, panel);
    label->setObjectName(QString::fromLatin1(labelName));
    edit = new QLineEdit(text, panel);
    edit->setObjectName(QString::fromLatin1(editName));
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
    Soubor1 = addMenu(bar, "Soubor1", QStringLiteral("Soubor"));
    New1 = addItem(Soubor1, "New1", QStringLiteral("Nový"));
    Otevt1 = addItem(Soubor1, "Otevt1", QStringLiteral("Otevřít"));
    Uloit1 = addItem(Soubor1, "Uloit1", QStringLiteral("Uložit"));
    Uloitjako1 = addItem(Soubor1, "Uloitjako1", QStringLiteral("Uložit jako"));
    Soubor1->addSeparator();
    isknastaven1 = addItem(Soubor1, "isknastaven1", QStringLiteral("Tisk nastavení"));
    Soubor1->addSeparator();
    Konec1 = addItem(Soubor1, "Konec1", QStringLiteral("Konec"));
    connect(Konec1, &QAction::triggered, this, [this] { guarded([this] { Konec1Click(); }); });

    QZVPvrtn1 = addMenu(bar, "QZVPvrtn1", QStringLiteral("VelaDoorPhone - vrátný"));
    Nastve1 = addItem(QZVPvrtn1, "Nastve1", QStringLiteral("Načíst vše"));
    QZVPvrtn1->addSeparator();
    Uloitve1 = addItem(QZVPvrtn1, "Uloitve1", QStringLiteral("Zapsat vše"));

    est1 = addMenu(bar, "est1", QStringLiteral("Nástroje"));
    Ukzkytn1 = addItem(est1, "Ukzkytn1", QStringLiteral("Ukázky tónů"));
    iskvizitek1 = addItem(est1, "iskvizitek1", QStringLiteral("Tisk vizitek"));
    est1->addSeparator();
    Color1 = addItem(est1, "Color1", QStringLiteral("Barvy"));

    Pomoc1 = addMenu(bar, "Pomoc1", QStringLiteral("Pomoc"));
    Npovda1 = addItem(Pomoc1, "Npovda1", QStringLiteral("Nápověda"));
    Novinky1 = addItem(Pomoc1, "Novinky1", QStringLiteral("Novinky"));
    Oprogramu1 = addItem(Pomoc1, "Oprogramu1", QStringLiteral("O programu"));

    QAction* n5 = bar->addAction(QStringLiteral(" "));
    n5->setObjectName(QStringLiteral("N5"));
    n5->setEnabled(false);

    Jazyk1 = addMenu(bar, "Jazyk1", QStringLiteral("Jazyk"));
    static const char* const languageItemNames[] = {"English1", "a11", "a21", "a31", "a41", "a51",
                                                     "a61",      "a71", "a81", "a91", "a01"};
    for (const char* name : languageItemNames) {
        QAction* item = addItem(Jazyk1, name, QStringLiteral("None"));
        item->setVisible(LanguageItems.isEmpty()); // the first item is always there
        LanguageItems.append(item);
    }

    QAction* n6 = bar->addAction(QStringLiteral(" "));
    n6->setObjectName(QStringLiteral("N6"));
    n6->setEnabled(false);

    Tastora1 = bar->addAction(QStringLiteral("VelaKeyBoard"));
    Tastora1->setObjectName(QStringLiteral("Tastora1"));
    Tastora1->setVisible(false);
    connect(Tastora1, &QAction::triggered, this, [this] { guarded([this] { Tastora1Click(); }); });
}

void TForm1::buildTopRow(QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    BitBtn3 = toolButton(parent, "BitBtn3", QStringLiteral("⇩"), QStringLiteral("Načíst všechny parametry z vrátného"));
    Label166 = new QLabel(parent);
    Label166->setObjectName(QStringLiteral("Label166"));
    Label166->setFixedSize(8, 24);
    Label166->setAutoFillBackground(true);
    Label166->setToolTip(QStringLiteral("Stav seriového portu"));
    BitBtn6 = toolButton(parent, "BitBtn6", QStringLiteral("⇧"), QStringLiteral("Zapsat všechny parametry do vrátného"));
    BitBtn1 = toolButton(parent, "BitBtn1", QStringLiteral("Otevřít"), QStringLiteral("Otevřít soubor s nastavením"));
    BitBtn2 = toolButton(parent, "BitBtn2", QStringLiteral("Uložit"), QStringLiteral("Uložit soubor s nastavením"));
    BitBtn4 = toolButton(parent, "BitBtn4", QStringLiteral("Tisk vizitek"), QStringLiteral("Pomůcka pro tisk vizitek"));
    Panel1 = displayPanel(parent, "Panel1", Label1, "Label1", QStringLiteral("Režim:"), Edit156, "Edit156",
                          QStringLiteral("DEN"), QStringLiteral("Jaký je nastavený režim ve vrátném"));
    Panel2 = displayPanel(parent, "Panel2", Label2, "Label2", QStringLiteral("Poč.zap.:"), Edit157, "Edit157",
                          QStringLiteral("0"),
                          QStringLiteral("Počet připojení na linku (resetů) - pouze 0-255, pak se opakuje"));
    for (QWidget* w : {static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(Label166),
                       static_cast<QWidget*>(BitBtn6), static_cast<QWidget*>(BitBtn1),
                       static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn4)})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(Panel1);
    row->addWidget(Panel2);
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(row);
}

void TForm1::buildPages()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    buildTopRow(central);

    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    const struct
    {
        QWidget*& page;
        const char* name;
        const char* caption;
    } pages[] = {
        {TabSheet3, "TabSheet3", "Základní parametry"},
        {TabSheet4, "TabSheet4", "Spínače"},
        {TabSheet5, "TabSheet5", "Časové parametry"},
        {TabSheet1, "TabSheet1", "Paměť čísel. 1- 16"},
    };
    for (const auto& p : pages) {
        p.page = new QWidget(PageControl1);
        p.page->setObjectName(QString::fromLatin1(p.name));
        PageControl1->addTab(p.page, QString::fromUtf8(p.caption));
    }
    buildBasicPage();
    buildSwitchPage();
    buildTimePage();
    buildNumberPage();
    layout->addWidget(PageControl1, 1);

    StatusBar1 = new StatusBar({{100, true, Qt::AlignLeft, QStringLiteral("USB")},
                                {220, true, Qt::AlignLeft, QStringLiteral("Soubor")},
                                {30, false, Qt::AlignHCenter, QStringLiteral(" ")},
                                {120, true, Qt::AlignHCenter, QStringLiteral("Firmware:")},
                                {30, false, Qt::AlignHCenter, QStringLiteral(" ")},
                                {60, true, Qt::AlignHCenter, QStringLiteral("Date")},
                                {60, true, Qt::AlignHCenter, QStringLiteral("Time")}},
                               central);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setToolTip(QStringLiteral("Reload"));
    StatusBar1->setCursor(Qt::PointingHandCursor);
    layout->addWidget(StatusBar1);

    // A fixed client area of 622 x 417; the window adds its menu bar.
    central->setFixedSize(622, 417);
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace doorphone
