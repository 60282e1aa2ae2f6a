#include "TForm1.h"

#include "FieldRules.h"
#include "Forms.h"
#include "TForm11.h"
#include "TForm6.h"
#include "TForm7.h"
#include "TForm9.h"
#include "common/DeviceCommandSteps.h"
#include "common/StatusBar.h"
#include "link/DoorPhoneImage.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace doorphone {

namespace {
// Clicks on a display, its label or its panel all open the action choice.
class ClickForwarder : public QObject
{
public:
    ClickForwarder(QObject* parent, std::function<void()> onClick)
        : QObject(parent)
        , onClick_(std::move(onClick))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            guarded(onClick_);
            return true;
        }
        return false;
    }

private:
    std::function<void()> onClick_;
};

} // namespace

void TForm1::wireDeviceCommands()
{
    const auto run = [this](void (TForm1::*command)()) {
        return [this, command] { guarded([this, command] { (this->*command)(); }); };
    };
    connect(Nastve1, &QAction::triggered, this, run(&TForm1::Nastve1Click));
    connect(Uloitve1, &QAction::triggered, this, run(&TForm1::Uloitve1Click));
    // The tool buttons click the menu items.
    connect(BitBtn3, &QPushButton::clicked, Nastve1, &QAction::trigger);
    connect(BitBtn6, &QPushButton::clicked, Uloitve1, &QAction::trigger);
    connect(StatusBar1, &StatusBar::clicked, this, run(&TForm1::StatusBar1Click));
    auto* mode = new ClickForwarder(this, [this] { Edit156Click(); });
    for (QObject* o : {static_cast<QObject*>(Panel1), static_cast<QObject*>(Label1), static_cast<QObject*>(Edit156)})
        o->installEventFilter(mode);
    auto* counter = new ClickForwarder(this, [this] { Edit157Click(); });
    for (QObject* o : {static_cast<QObject*>(Panel2), static_cast<QObject*>(Label2), static_cast<QObject*>(Edit157)})
        o->installEventFilter(counter);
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
    if (!commitFocusedField())
        return;
    if (const std::optional<ImageFieldError> error = CheckDoorPhoneImage(Transfer, *fields_)) {
        dialogs::ShowMessage(error->text());
        focusSettingField(error->field());
        return;
    }
    if (!devicecommand::ConnectAdapter(*forms_.Form6, Texts[TextTable::CommunicationErrorMsg]))
        return;
    if (!devicecommand::IdentifyBeforeWrite(Transfer, Transfer.KeypadAttached, *forms_.Form6))
        return;
    if (Transfer.DeviceMode != Edit156->text() || Transfer.DeviceButtons != Transfer.PanelButtons
        || Transfer.DevicePowerOnCount != Edit157->text())
        forms_.Form9->exec();
    if (Transfer.TransferStopped)
        return;
    devicecommand::WriteImage(Transfer, *forms_.Form6);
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
    if (!field || !field->isVisibleTo(this) || !field->isEnabled())
        return;
    for (QWidget* w = field; w; w = w->parentWidget()) {
        if (PageControl1->indexOf(w) >= 0)
            PageControl1->setCurrentWidget(w);
    }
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
