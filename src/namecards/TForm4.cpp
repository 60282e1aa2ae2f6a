#include "TForm4.h"

#include "NameCardFile.h"
#include "NameCardHost.h"
#include "NameCardPrinting.h"
#include "WordWrapButton.h"
#include "common/DialogButtons.h"
#include "common/FormGroupBox.h"
#include "common/KeepPlace.h"
#include "common/KeyFilterInput.h"
#include "groupbox/KitSystemColors.h"
#include "groupbox/TKitGroupBox.h"
#include "platform/Cp1250.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"
#include "platform/FileMessages.h"
#include "platform/JpegImage.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace namecards {

namespace {

// The size the window gets when built, and again on reset through Button9.
constexpr int ResetWidth = 600;
constexpr int ResetHeight = 461;
constexpr int SystemColorScrollBar = 0;
constexpr int SystemColorWindow = 5;
// Compared with CardFileExtension's upper-cased result, so "cards.xdl" passes; it is also the
// default extension both file dialogs add.
const QString CardExtension = QStringLiteral("XDL");

// An enabled line is white, a disabled one grey, as the window's colours are.
void setLineEnabled(QLineEdit* edit, bool enabled)
{
    edit->setEnabled(enabled);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base,
               QColor::fromRgb(KitSystemColors::SystemColor(enabled ? SystemColorWindow : SystemColorScrollBar)));
    edit->setPalette(p);
}

// A card line takes what the name-card file can hold: printable characters
// that cp1250 has a byte for (the file would keep '?' for any other).
QChar filterCardLineKey(QChar c)
{
    // Backspace always passes so typed text can be corrected; encodeChar is negative for a
    // character cp1250 has no byte for, and any other key yields a null QChar.
    if (c == KeyFilterInput::Backspace || (c.isPrint() && cp1250::encodeChar(c) >= 0))
        return c;
    return {};
}

template <class T>
T* named(T* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

// The hourglass and a disabled print button for the length of a job.
class PrintJobState
{
public:
    // Used as a scoped object, its destructor restores the cursor and re-enables the button on
    // every exit, also when the job raises AppError.
    explicit PrintJobState(QPushButton* button)
        : button_(button)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        button_->setEnabled(false);
    }
    ~PrintJobState()
    {
        QApplication::restoreOverrideCursor();
        button_->setEnabled(true);
    }
    PrintJobState(const PrintJobState&) = delete;
    PrintJobState& operator=(const PrintJobState&) = delete;

private:
    QPushButton* button_;
};

} // namespace

TForm4::TForm4(NameCardHost& host, QWidget* parent)
    : QDialog(parent)
    , host_(host)
{
    setObjectName(QStringLiteral("Form4"));
    setModal(true);

    auto* panels = new QWidget;
    auto* column = new QVBoxLayout(panels);
    // buildPanel fills Panels, Edits, Images and PictureButtons, so the connections below are made
    // only after all four panels exist.
    for (int p = 1; p <= CardCount; ++p) {
        buildPanel(p, panels);
        column->addWidget(Panels[std::size_t(p - 1)]);
    }
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(panels);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->verticalScrollBar()->setSingleStep(37);
    scroll_->horizontalScrollBar()->setSingleStep(49);
    // The window's colour shows through the scrolled panels.
    scroll_->viewport()->setAutoFillBackground(false);
    panels->setAutoFillBackground(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buildSideColumn());

    // run turns a member handler into a slot that calls it inside guarded, as every handler of the
    // window is called.
    const auto run = [this](void (TForm4::*handler)()) {
        return [this, handler] { guarded([this, handler] { (this->*handler)(); }); };
    };
    for (QRadioButton* radio : RadioButtons) {
        // A size checked from code refreshes the panels as a click does.
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            // toggled also fires for the radio being unchecked; acting only on the checked one
            // keeps a size change to a single refresh.
            if (checked)
                guarded([this] { RadioButtonClick(); });
        });
    }
    // p is captured by value, so each button tells the shared handler its panel, 1 to 4.
    for (int p = 1; p <= CardCount; ++p)
        connect(PictureButtons[std::size_t(p - 1)], &QPushButton::clicked, this,
                [this, p] { guarded([this, p] { PictureButtonClick(p); }); });
    connect(Button2, &QPushButton::clicked, this, run(&TForm4::Button2Click));
    connect(Button3, &QPushButton::clicked, this, run(&TForm4::Button3Click));
    connect(Button9, &QPushButton::clicked, this, run(&TForm4::Button9Click));
    connect(Button4, &QPushButton::clicked, this, run(&TForm4::Button4Click));
    connect(Button1, &QPushButton::clicked, this, run(&TForm4::Button1Click));
    // Every way the window closes: "Storno", the close box, Esc.
    connect(this, &QDialog::finished, this, run(&TForm4::FormClose));

    pressOnlyTheFocusedButtonOnReturn(*this);
    resize(ResetWidth, ResetHeight);
    initik();
}

void TForm4::buildPanel(int p, QWidget* parent)
{
    const auto at = std::size_t(p - 1);
    auto* panel = named(new QFrame(parent), QStringLiteral("Panel%1").arg(p));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    Panels[at] = panel;
    auto* grid = new QGridLayout(panel);

    auto* number = named(new QLabel(QString::number(p), panel), QStringLiteral("Label%1").arg(p));
    QFont big = number->font();
    big.setPixelSize(32);
    big.setBold(true);
    number->setFont(big);
    number->setAlignment(Qt::AlignCenter);
    number->setMinimumWidth(40);
    Labels[at] = number;
    grid->addWidget(number, 0, 0, LinesPerCard, 1);

    for (int i = 1; i <= LinesPerCard; ++i) {
        const int k = (p - 1) * LinesPerCard + i;
        auto* edit = named(new QLineEdit(panel), QStringLiteral("Edit%1").arg(k));
        edit->setMinimumWidth(260);
        KeyFilterInput::install(edit, nullptr, MaxTypedLength, filterCardLineKey);
        Edits[std::size_t(k - 1)] = edit;
        grid->addWidget(edit, i - 1, 1);
    }

    // The preview lies over lines 1 to 4; they take turns, and the panel
    // keeps its size whichever shows.
    auto* image = named(new QLabel(panel), QStringLiteral("Image%1").arg(p));
    // Fixed to the largest picture PictureButtonClick accepts, so a preview never needs more room
    // than the panel has.
    image->setFixedSize(MaxPictureWidth, MaxPictureHeight);
    image->setAlignment(Qt::AlignCenter);
    image->hide();
    Images[at] = image;
    grid->addWidget(image, 0, 1, 4, 1, Qt::AlignCenter);
    const int first = (p - 1) * LinesPerCard;
    keepPlaceWhenHidden({image, Edit(first + 1), Edit(first + 2), Edit(first + 3), Edit(first + 4)});

    static const char* const buttonNames[] = {"Button6", "Button5", "Button7", "Button8"};
    auto* button = named(new WordWrapButton(panel), QString::fromLatin1(buttonNames[at]));
    button->setFixedSize(65, 76);
    button->setToolTip(QStringLiteral("Picture"));
    PictureButtons[at] = button;
    grid->addWidget(button, 0, 2, LinesPerCard, 1, Qt::AlignCenter);
}

QWidget* TForm4::buildSideColumn()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);

    GroupBox1 = newFormGroupBox(side, QStringLiteral("GroupBox1"));
    auto* sizes = new QVBoxLayout(GroupBox1);
    auto* group = new QButtonGroup(this);
    static const char* const sizeTexts[] = {"22 x 62 mm", "28 x 62 mm", "41 x 62 mm", "56 x 62 mm"};
    for (int n = 1; n <= CardCount; ++n) {
        auto* radio = named(new QRadioButton(QString::fromLatin1(sizeTexts[n - 1]), GroupBox1),
                            QStringLiteral("RadioButton%1").arg(n));
        // The group keeps the four radios exclusive; its ids 1 to 4 equal the CardSize values.
        group->addButton(radio, n);
        sizes->addWidget(radio);
        RadioButtons[std::size_t(n - 1)] = radio;
    }
    // Checked before the toggled connections exist, so this starts no refresh.
    RadioButtons[0]->setChecked(true);
    column->addWidget(GroupBox1);

    GroupBox2 = newFormGroupBox(side, QStringLiteral("GroupBox2"));
    auto* files = new QVBoxLayout(GroupBox2);
    Button2 = named(new QPushButton(GroupBox2), QStringLiteral("Button2"));
    Button9 = named(new QPushButton(GroupBox2), QStringLiteral("Button9"));
    Button3 = named(new QPushButton(GroupBox2), QStringLiteral("Button3"));
    for (QPushButton* b : {Button2, Button9, Button3})
        files->addWidget(b);
    column->addWidget(GroupBox2);

    Button1 = named(new QPushButton(side), QStringLiteral("Button1"));
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);
    Button4 = named(new QPushButton(side), QStringLiteral("Button4"));
    for (QPushButton* b : {Button1, Button4})
        column->addWidget(b);
    return side;
}

CardSize TForm4::checkedSize() const
{
    // The last checked radio wins, as the file's writer reads them in order.
    CardSize size = CardSize::Size22x62;
    for (int n = 1; n <= CardCount; ++n) {
        if (RadioButtons[std::size_t(n - 1)]->isChecked())
            size = CardSize(n);
    }
    return size;
}

NameCards TForm4::cards() const
{
    NameCards cards;
    // Every edit is taken, hidden and disabled ones too, so text in lines the size doesn't print
    // is still saved.
    for (std::size_t k = 0; k < Edits.size(); ++k)
        cards.lines[k] = Edits[k]->text();
    cards.size = checkedSize();
    // Paths are taken also on sizes without pictures; drawnPicturePlaces marks no place for those
    // sizes.
    cards.pictureFiles = PictureFile;
    return cards;
}

void TForm4::applyCards(const NameCards& cards)
{
    // Both readers refresh the panels once everything is in place.
    const QSignalBlocker quiet1(RadioButtons[0]);
    const QSignalBlocker quiet2(RadioButtons[1]);
    const QSignalBlocker quiet3(RadioButtons[2]);
    const QSignalBlocker quiet4(RadioButtons[3]);
    for (std::size_t k = 0; k < Edits.size(); ++k)
        Edits[k]->setText(cards.lines[k]);
    // cards.size is 1 to 4 and picks the matching radio; blocked signals don't stop the group from
    // unchecking the previous one.
    RadioButtons[std::size_t(int(cards.size) - 1)]->setChecked(true);
    PictureFile = cards.pictureFiles;
}

void TForm4::initik()
{
    const CardSize size = checkedSize();
    const bool large = takesPicture(size);
    for (QPushButton* button : PictureButtons)
        button->setEnabled(large);

    // A picture that can no longer be loaded leaves its lines in view; the
    // other panels are refreshed all the same and the trouble told after.
    QStringList errors;
    for (int p = 1; p <= CardCount; ++p) {
        const auto at = std::size_t(p - 1);
        bool showPicture = false;
        // A path of 3 characters or fewer counts as none, so that panel shows its lines.
        if (large && hasPicturePath(PictureFile[at])) {
            try {
                // loadPicture raises AppError for a file it can't load; showPicture then stays
                // false and the message is kept for later.
                Images[at]->setPixmap(QPixmap::fromImage(loadPicture(PictureFile[at])));
                showPicture = true;
            } catch (const AppError& e) {
                errors.append(e.text());
            }
        }
        Images[at]->setVisible(showPicture);
        for (int i = 1; i <= 4; ++i)
            Edit((p - 1) * LinesPerCard + i)->setVisible(!showPicture);
    }

    for (int p = 1; p <= CardCount; ++p) {
        for (int i = 1; i <= LinesPerCard; ++i)
            setLineEnabled(Edit((p - 1) * LinesPerCard + i), i <= printedLines(size));
    }
    for (const QString& error : errors)
        dialogs::ShowMessage(error);
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing scrolls back to the top and refreshes, inside guarded like the other handlers.
    guarded([this] { FormActivate(); });
}

void TForm4::FormActivate()
{
    scroll_->verticalScrollBar()->setValue(0);
    initik();
}

void TForm4::RadioButtonClick()
{
    initik();
}

void TForm4::PictureButtonClick(int p)
{
    const auto at = std::size_t(p - 1);
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Picture;
    const std::optional<QString> chosen = dialogs::RunFileDialog(request);
    if (!chosen) {
        // Cancelling is how the user removes a card's picture.
        PanelHasPicture[at] = false;
        // With the path cleared hasPicturePath is false, so initik shows the panel's lines again.
        PictureFile[at].clear();
        initik();
        return;
    }
    // The name-card file is cp1250 and keeps the whole path: a path it
    // can't hold, like a picture that can't be loaded, raises here and
    // changes nothing; the panel keeps the picture it shows, which is the
    // one saved and printed.
    if (const std::optional<QString> refusal =
            filemessages::cantStore(*chosen, *chosen, QStringLiteral("The name-card file"), QStringLiteral("path")))
        throw AppError(*refusal);
    const QImage picture = loadPicture(*chosen);
    PictureFile[at] = *chosen;
    // A picture wider than MaxPictureWidth or taller than MaxPictureHeight is refused after the
    // message: its path is cleared, so initik shows the lines again.
    if (picture.height() > MaxPictureHeight || picture.width() > MaxPictureWidth) {
        dialogs::ShowMessage(host_.text(CardText::PictureTooLarge));
        PictureFile[at].clear();
    }
    // Also after a refusal: the card prints its frame without text.
    PanelHasPicture[at] = true;
    initik();
}

void TForm4::Button2Click()
{
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Open;
    request.folder = host_.workDir();
    request.defaultExtension = CardExtension;
    request.title = host_.text(CardText::OpenTitle);
    request.filters = {{host_.text(CardText::SettingsFilter) + QStringLiteral(" VelaTel-Labels"),
                        QStringLiteral("*.XDL")},
                       {host_.text(CardText::AllFiles) + QStringLiteral("    *.*"), QStringLiteral("*.*")}};
    // A reference to the host's name: the assignment below replaces it there, with an empty name
    // when the dialog is cancelled.
    QString& fileName = host_.cardFileName();
    fileName = dialogs::RunFileDialog(request).value_or(QString());
    // A name under 8 characters, the empty one of a cancel included, counts as no file chosen.
    if (fileName.size() < 8) {
        dialogs::ShowMessage(host_.text(CardText::NoFile));
        return;
    }
    // Checked after the length: "C:\data\x.txt" gives "TXT", so the message shows and the
    // remembered name is emptied.
    if (CardFileExtension(fileName) != CardExtension) {
        dialogs::ShowMessage(host_.text(CardText::NotCardFile));
        fileName.clear();
        return;
    }
    // readNameCardFile raises before applyCards runs, so the panels change only after a whole
    // read; a size text that chooses none keeps the checked size.
    ReadNameCardFile(fileName);
    // applyCards kept the radios quiet, so this is the one refresh after loading.
    initik();
}

void TForm4::Button3Click()
{
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Save;
    request.folder = host_.workDir();
    request.defaultExtension = CardExtension;
    request.filters = {
        {host_.text(CardText::SettingsFilter) + QStringLiteral("  VelaTel-Labels"), QStringLiteral("*.XDL")}};
    request.confirmOverwrite = true;
    request.title = host_.text(CardText::SaveTitle);
    const std::optional<QString> chosen = dialogs::RunFileDialog(request);
    // A cancel, or a name of 8 characters or fewer, saves nothing and keeps the remembered name.
    if (!chosen || chosen->size() <= 8)
        return;
    // Remembered before writing, so the name stays even when the write raises AppError.
    host_.cardFileName() = *chosen;
    WriteNameCardFile(*chosen);
}

void TForm4::Button9Click()
{
    ResetCardForm();
}

void TForm4::Button4Click()
{
    close();
}

void TForm4::Button1Click()
{
    // Covers the print dialog and the job; the button can't start a second job meanwhile.
    const PrintJobState job(Button1);
    QPrinter& printer = host_.printer();
    // A cancelled dialog prints nothing; the host's printer keeps the setup for the next job.
    if (dialogs::RunPrintDialog(printer))
        PrintNameCards(printer, cards(), PanelHasPicture);
}

void TForm4::FormClose()
{
    host_.cardWindowClosed();
}

void TForm4::ResetCardForm()
{
    resize(ResetWidth, ResetHeight);
    placement::centre(*this, placement::Area::Parent);
    // A size change here refreshes the panels through toggled; with the first size already
    // checked, no refresh runs.
    RadioButtons[0]->setChecked(true);
    for (QLineEdit* edit : Edits)
        edit->clear();
    PictureFile.fill(QString());
    // Save after "Nový" asks for a name.
    host_.cardFileName().clear();
}

void TForm4::ReadNameCardFile(const QString& path)
{
    applyCards(readNameCardFile(path, checkedSize()));
}

void TForm4::WriteNameCardFile(const QString& path)
{
    writeNameCardFile(path, cards());
}

} // namespace namecards
