/*
 * Builds the about dialog and wires its clickable parts. The logo, the e-mail label and the
 * full-version label go through eventFilter, which runs their handlers inside guarded(). Each
 * showing fills both version labels from the running executable. A left release with Shift and
 * Ctrl on the dialog shows the credits panel over the link labels, and Timer1 hides it again. The
 * Host callbacks supply the addresses, subject, folder and texts, read at the moment each handler
 * runs.
 */
#include "TForm2.h"

#include "KeepPlace.h"
#include "LogoPicture.h"
#include "platform/ErrorEdge.h"
#include "platform/JpegImage.h"
#include "platform/Shell.h"
#include "platform/Version.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int LogoWidth = 150;
constexpr int LogoHeight = 70;

// Creates a centred, named label owned by its parent.
QLabel* label(QWidget* parent, const char* name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

const QString TForm2::ContactAddress = QStringLiteral("support@veladoorphone.example");

TForm2::TForm2(Host host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowStaysOnTopHint)
    , host_(std::move(host))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("O programu ..."));
    auto* layout = new QVBoxLayout(this);
    Label1 = label(this, "Label1", QStringLiteral("Program pro nastavení vlastností a parametrů"));
    Label2 = label(this, "Label2");
    // The title font starts from Label1's font, so only the weight changes.
    QFont title = Label1->font();
    title.setBold(true);
    Label1->setFont(title);
    Label2->setFont(title);
    Label3 = label(this, "Label3", QStringLiteral("Name"));
    Label4 = label(this, "Label4", QStringLiteral("Street"));
    Label5 = label(this, "Label5", QStringLiteral("City"));
    Label6 = label(this, "Label6", QStringLiteral("Code"));
    Image1 = label(this, "Image1");
    // The label is one pixel larger each way than the LogoWidth × LogoHeight size that ChooseLogo
    // is asked for.
    Image1->setFixedSize(LogoWidth + 1, LogoHeight + 1);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("Připojení na internet"));
    // Releases on the logo are handled by this dialog's eventFilter rather than by the label.
    Image1->installEventFilter(this);
    Label9 = label(this, "Label9", QStringLiteral("Email"));
    Label9->setCursor(Qt::PointingHandCursor);
    Label9->setToolTip(QStringLiteral("Napsat Email"));
    Label9->installEventFilter(this);
    Label8 = label(this, "Label8", QStringLiteral("Internet adress"));
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->setToolTip(QStringLiteral("Připojení na internet"));
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6)})
        layout->addWidget(w);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    // The credits show in place of the two links, which keep their room.
    auto* links = new QGridLayout;
    links->addWidget(Label9, 0, 0);
    links->addWidget(Label8, 1, 0);
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    auto* credits = new QVBoxLayout(Panel2);
    credits->addWidget(label(Panel2, "Credits", QStringLiteral("Vestibo & Tastora\nVelaDoorPhone / VelaKeyBoard")));
    Panel2->hide();
    // A row span of 2 at (0,0) puts the panel over both link rows, so showing it covers both
    // links.
    links->addWidget(Panel2, 0, 0, 2, 1);
    keepPlaceWhenHidden({Label9, Label8, Panel2});
    layout->addLayout(links);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    auto* versionRow = new QHBoxLayout(Panel1);
    Label10 = label(Panel1, "Label10", QStringLiteral("Verze:"));
    Label11 = label(Panel1, "Label11");
    Label7 = label(Panel1, "Label7");
    Label7->setCursor(Qt::PointingHandCursor);
    Label7->installEventFilter(this);
    versionRow->addWidget(Label10);
    versionRow->addWidget(Label11);
    versionRow->addWidget(Label7);
    layout->addWidget(Panel1);

    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The credits stay up for 2.5 seconds before Timer1Timer takes them down.
    Timer1->setInterval(2500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

QString TForm2::GetVersion(const QString& fileName)
{
    return version::ofExecutable(fileName);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm2::FormShow()
{
    const QString text = GetVersion(version::runningExecutable());
    Label7->setText(QStringLiteral("(V  ") + text + u')');
    Label11->setText(text.left(4));
}

void TForm2::Label9Click()
{
    // The address and subject are read from the host at each click.
    shell::ShellOpen(QStringLiteral("mailto:") + host_.emailAddress() + QStringLiteral("?SUBJECT=")
                     + host_.emailSubject());
}

void TForm2::Label7Click()
{
    shell::ShellOpen(QStringLiteral("mailto:") + ContactAddress + QStringLiteral("?SUBJECT=") + host_.emailSubject());
}

void TForm2::showCredits()
{
    // Calling this again while the credits show restarts the 2.5-second count, because start() on
    // an active timer starts it over.
    Panel2->show();
    Label8->hide();
    Label9->hide();
    Timer1->start();
}

void TForm2::Timer1Timer()
{
    // The timer is stopped at its first timeout, so each showCredits gives one hide.
    Panel2->hide();
    Timer1->stop();
    Label8->show();
    Label9->show();
}

void TForm2::mouseReleaseEvent(QMouseEvent* event)
{
    // Both Shift and Ctrl must be held here, whereas the logo accepts either one.
    if (event->button() == Qt::LeftButton
        && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier))
        showCredits();
    // The base handler still gets the release.
    QDialog::mouseReleaseEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    // Releases handled here return true, so the watched labels never process them.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Image1) {
            // The logo takes every button, and Image1MouseUp decides what each button does.
            guarded([this, mouse] { Image1MouseUp(mouse->button(), mouse->modifiers()); });
            return true;
        }
        if (watched == Label9 && mouse->button() == Qt::LeftButton) {
            guarded([this] { Label9Click(); });
            return true;
        }
        if (watched == Label7 && mouse->button() == Qt::LeftButton) {
            guarded([this] { Label7Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Either modifier is enough. A Ctrl left click replaces the logo; a right click, or a left
    // click alone, opens the web page.
    if (button == Qt::LeftButton && (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
        replaceLogo();
    else
        shell::ShellOpen(host_.webAddress());
}

void TForm2::loadLogo(const QString& path)
{
    Image1->setPixmap(QPixmap::fromImage(loadPicture(path)));
}

void TForm2::replaceLogo()
{
    // When ChooseLogo returns no picture, the current logo stays.
    const std::optional<QImage> picture = ChooseLogo({host_.workDir(), host_.languageFile(), QStringLiteral("8"),
                                                      QSize(LogoWidth, LogoHeight), host_.pictureTooLargeText()});
    if (picture)
        Image1->setPixmap(QPixmap::fromImage(*picture));
}
