#include "TForm1.h"

#include "FieldRules.h"
#include "Forms.h"
#include "TForm11.h"
#include "TForm6.h"
#include "TForm7.h"
#include "TForm9.h"
#include "common/ClickHandler.h"
#include "common/DeviceCommandSteps.h"
#include "common/StatusBar.h"
#include "link/DoorPhoneImage.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace doorphone {

void TForm1::wireDeviceCommands()
{
    const auto run = [this](void (TForm1::*command)()) {
        return [this, command] { guarded([this, command] { (this->*command)(); }); };
    };
    connectCommand(Nastve1, [this] { Nastve1Click(); });
    connectCommand(Uloitve1, [this] { Uloitve1Click(); });
    // The tool buttons click the menu items.
    connect(BitBtn3, &QPushButton::clicked, Nastve1, &QAction::trigger);
    connect(BitBtn6, &QPushButton::clicked, Uloitve1, &QAction::trigger);
    connect(StatusBar1, &StatusBar::clicked, this, run(&TForm1::StatusBar1Click));
    // Clicks on a display, its label or its panel all open the action choice.
    for (QWidget* w : {Panel1, static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit156)})
        ClickHandler::install(w, [this] { Edit156Click(); });
    for (QWidget* w : {Panel2, static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit157)})
        ClickHandler::install(w, [this] { Edit157Click(); });
    connect(control<QPushButton>("Button1"), &QPushButton::clicked, this, run(&TForm1::Button1Click));
}

void TForm1::Nastve1Click()
{
    if (!devicecommand::ConnectAdapter(*forms_.Form6, Texts[TextTable::CommunicationErrorMsg]))
        return;
    devicecommand::ReadImage(Transfer, Transfer.KeypadAttached, *forms_.Form6, [this] { Timer1Timer(); });
}

void TForm1::Uloitve1Click()
{
    // A value typed into the focused field counts for the write, and every
    // field must go into the image before the link opens.
    if (!commitFocusedField() || !imageCanBeBuilt())
        return;
    if (!devicecommand::ConnectAdapter(*forms_.Form6, Texts[TextTable::CommunicationErrorMsg]))
        return;
    if (!devicecommand::IdentifyBeforeWrite(Transfer, Transfer.KeypadAttached, *forms_.Form6))
        return;
    if (Transfer.DeviceMode != Edit156->text() || Transfer.DeviceButtons != Transfer.PanelButtons
        || Transfer.DevicePowerOnCount != Edit157->text())
        forms_.Form9->exec();
    if (Transfer.TransferStopped)
        return;
    // The unit's firmware may reach a field it did not before (a unit that
    // gave no answer at start-up), and the confirmation may change the
    // panel: the image is checked again before the first byte of it goes out.
    if (!imageCanBeBuilt())
        return;
    devicecommand::WriteImage(Transfer, *forms_.Form6);
}

bool TForm1::imageCanBeBuilt()
{
    const std::optional<ImageFieldError> error = CheckDoorPhoneImage(Transfer, *fields_);
    if (!error)
        return true;
    dialogs::ShowMessage(error->text());
    focusSettingField(error->field());
    return false;
}

void TForm1::focusSettingField(const QString& name)
{
    // A hidden twin is edited through its visible choice.
    QString visible = name;
    for (const TwinPair& pair : timeTwins()) {
        if (name == QLatin1String(pair.twin))
            visible = QString::fromLatin1(pair.combo);
    }
    QWidget* field = centralWidget()->findChild<QWidget*>(visible);
    if (!field)
        return;
    // A field on another page is shown with its page, and the page's
    // enabling rules apply at once, as the next tick would apply them: the
    // two-impulse group follows the firmware only while its page shows.
    QWidget* page = nullptr;
    for (QWidget* w = field; w && !page; w = w->parentWidget()) {
        if (PageControl1->indexOf(w) >= 0)
            page = w;
    }
    if (!field->isVisibleTo(page ? page : this))
        return;
    if (page && page != PageControl1->currentWidget()) {
        PageControl1->setCurrentWidget(page);
        applyFirmwareRules();
    }
    if (field->isEnabled())
        field->setFocus();
}

void TForm1::StatusBar1Click()
{
    devicecommand::Reconnect(*forms_.Form6, Transfer);
}

void TForm1::showActionChoice(const QString& purpose)
{
    Form7Purpose = purpose;
    TForm7& dialog = *forms_.Form7;
    dialog.setWindowTitle(Texts[TextTable::ActionCaption]);
    dialog.Button1->setText(Texts[TextTable::ActionRead]);
    dialog.Button2->setText(Texts[purpose == u"rezim" ? TextTable::ActionSwitchMode : TextTable::ActionClearCounter]);
    dialog.Button3->setText(Texts[TextTable::ActionCancel]);
    dialog.exec();
}

void TForm1::Edit156Click()
{
    showActionChoice(QStringLiteral("rezim"));
}

void TForm1::Edit157Click()
{
    showActionChoice(QStringLiteral("citac"));
}

void TForm1::Button1Click()
{
    forms_.Form11->exec();
}

} // namespace doorphone
