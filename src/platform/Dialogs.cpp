#include "Dialogs.h"

#include "WindowPlacement.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace dialogs {
namespace {

// The window a box belongs to, and is centred on: the modal window in front,
// else the active window unless it is a tool window (the intro window, which
// closes while the box is up). Without a window manager no window may be
// active at all: then the program's main window, the one plain window shown.
QWidget* owner()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow(); w && w->windowType() != Qt::Tool)
        return w;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget* w) {
        return w->isVisible() && w->windowType() == Qt::Window;
    });
    return main != windows.cend() ? *main : nullptr;
}

QString filterText(const QList<FileFilter>& filters)
{
    QStringList parts;
    for (const FileFilter& f : filters)
        parts.append(f.description + QStringLiteral(" (") + f.pattern + u')');
    return parts.join(QStringLiteral(";;"));
}

// A Yes/No question has no cancel: Esc does nothing and the title bar
// offers no close; a close the window manager sends all the same is
// ignored. Only Yes and No answer it.
class YesOrNoOnly final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return false;
    }
};

// Qt sizes a box for its text and estimates the title with a font and a
// margin of its own, too small for a window manager's bold title and its
// buttons: a short message under a long title showed the title cut short.
// A row as wide as the title bar needs widens the box; Qt still works out
// its height for that width. Half the screen stays within the width Qt
// allows a box, so its own size rules never clash with the row.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int most = std::min(box.screen()->availableGeometry().width() / 2, 1000);
    const int width = std::min(TitleBarWidth(box.windowTitle()), most);
    const QMargins margins = box.contentsMargins() + grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

class QtProvider final : public Provider
{
public:
    void message(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text,
                        QMessageBox::Ok, owner());
        box.setTextFormat(Qt::PlainText); // texts from language files are never markup
        fitTitle(box);
        placement::keepCentred(box, placement::Area::Parent);
        box.exec();
    }

    bool question(const QString& text, const QString& title, bool defaultYes) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner());
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
        box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::MSWindowsFixedSizeDialogHint);
        YesOrNoOnly yesOrNo;
        box.installEventFilter(&yesOrNo);
        fitTitle(box);
        placement::keepCentred(box, placement::Area::Parent);
        return box.exec() == QMessageBox::Yes;
    }

    std::optional<QString> file(const FileDialogRequest& request) override
    {
        QFileDialog dialog(owner(), request.title, request.folder);
        QList<FileFilter> filters = request.filters;
        if (request.kind == FileDialogKind::Picture && filters.isEmpty()) {
            QStringList patterns;
            for (const QByteArray& format : QImageReader::supportedImageFormats())
                patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
            filters.append({QStringLiteral("Pictures"), patterns.join(u' ')});
        }
        dialog.setNameFilter(filterText(filters));
        dialog.setDefaultSuffix(request.defaultExtension);
        if (request.kind == FileDialogKind::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            // Unless the dialog asks, the overwrite question is the program's own.
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        placement::keepCentred(dialog, placement::Area::Parent);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    bool print(QPrinter& printer) override
    {
        // The dialog is the user's to work in, even when the command that
        // asks shows the hourglass.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        QPrintDialog dialog(&printer, owner());
        placement::keepCentred(dialog, placement::Area::Parent);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        QApplication::restoreOverrideCursor();
        return accepted;
    }
};

Provider& qtProvider()
{
    static QtProvider qt;
    return qt;
}

Provider*& current()
{
    static Provider* provider = &qtProvider();
    return provider;
}

} // namespace

int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The title bar's font is often another sans face, a sixth wider than
    // the application's: a quarter more covers it. A centred title keeps
    // clear of the buttons on both sides, so the three buttons with their
    // gaps, about five lines' height, count twice.
    return metrics.horizontalAdvance(title) * 5 / 4 + 10 * metrics.height();
}

void setProvider(Provider* provider)
{
    current() = provider ? provider : &qtProvider();
}

void ShowMessage(const QString& text)
{
    current()->message(text);
}

bool AskYesNo(const QString& text, const QString& title, bool defaultYes)
{
    return current()->question(text, title, defaultYes);
}

std::optional<QString> RunFileDialog(const FileDialogRequest& request)
{
    return current()->file(request);
}

bool RunPrintDialog(QPrinter& printer)
{
    return current()->print(printer);
}

} // namespace dialogs
