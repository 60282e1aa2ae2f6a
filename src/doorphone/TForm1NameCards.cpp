#include "TForm1.h"

#include "Forms.h"
#include "namecards/TForm4.h"
#include "platform/ErrorEdge.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace doorphone {

void TForm1::wireNameCardCommands()
{
    connectCommand(iskvizitek1, [this] { iskvizitek1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn4Click(); }); });
}

void TForm1::iskvizitek1Click()
{
    forms_.Form4->exec();
}

void TForm1::BitBtn4Click()
{
    iskvizitek1->trigger();
}

void TForm1::ResetCardForm()
{
    forms_.Form4->ResetCardForm();
}

void TForm1::startWithCardFile()
{
    Timer1->stop();
    Timer1->setInterval(3);
    Texts[TextTable::CardFileName] = argument_;
    Texts[TextTable::SettingsFileName].clear();
    // A file that can't be read is told, and the window opens as it was;
    // showing it refreshes the panels, and its close restarts the timer.
    guarded([this] { forms_.Form4->ReadNameCardFile(Texts[TextTable::CardFileName]); });
    forms_.Form4->exec();
}

} // namespace doorphone
