#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

// Every message box, question and common dialog of the programs goes through
// here, so tests can answer them without a modal window.
namespace dialogs {

struct FileFilter
{
    QString description;
    QString pattern; // "*.XDI"
};

enum class FileDialogKind { Open, Save, Picture };

struct FileDialogRequest
{
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString folder;
    QString fileName;
    QString defaultExtension; // without the dot: "XDI"
    QList<FileFilter> filters;
    bool confirmOverwrite = false; // Save: the dialog asks before it replaces a file
};

class Provider
{
public:
    virtual ~Provider() = default;
    virtual void message(const QString& text) = 0;
    virtual bool question(const QString& text, const QString& title, bool defaultYes) = 0;
    // The chosen file's full path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> file(const FileDialogRequest& request) = 0;
    virtual bool print(QPrinter& printer) = 0;
};

// A plain message box with the program's title (the application name) and
// an OK button.
void ShowMessage(const QString& text);
// A Yes/No box; true for Yes. Only Yes and No answer it: Esc and a close
// from the title bar or the window manager do nothing.
bool AskYesNo(const QString& text, const QString& title, bool defaultYes);
std::optional<QString> RunFileDialog(const FileDialogRequest& request);
// The print dialog; false when the user cancels.
bool RunPrintDialog(QPrinter& printer);

// How wide a box must be for the window manager to show its whole title.
// The title bar's font is the window manager's own, so this estimates it
// from the application's font made bold (title fonts are bold and no larger,
// as a rule, but may be a wider face), with room for the bar's icon and
// buttons. Message boxes and questions are at least this wide, up to half
// the screen or 1000 pixels.
int TitleBarWidth(const QString& title);

// Installs a provider (tests); nullptr restores the real dialogs. The caller
// keeps ownership.
void setProvider(Provider* provider);

} // namespace dialogs
