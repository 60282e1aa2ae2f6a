/*
 * Lets the user choose a logo picture and records its file name in the language file's Name
 * section. The dialog opens in the working folder at the logo the file names now, or the default;
 * a cancel or a picture over the size limit returns nothing, while an unstorable name or a failed
 * save raises an error.
 */
#include "LogoPicture.h"

#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"
#include "platform/FileMessages.h"
#include "platform/IniFile.h"
#include "platform/JpegImage.h"
#include "platform/WorkFolder.h"

namespace {
const QString NameSection = QStringLiteral("Name");
const QString DefaultLogo = QStringLiteral("Quorinda.BMP");
} // namespace

std::optional<QImage> ChooseLogo(const LogoChoice& choice)
{
    const QString languageFile = workfolder::resolve(choice.languageFile);
    // With no language file there is nowhere to record the choice.
    if (!workfolder::fileExists(languageFile))
        return std::nullopt;
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Picture;
    request.folder = choice.workDir;
    request.fileName = choice.workDir + u'/' + IniFile(languageFile).read(NameSection, choice.key, DefaultLogo);
    const std::optional<QString> chosen = dialogs::RunFileDialog(request);
    if (!chosen)
        return std::nullopt; // cancelling changes nothing
    const QString name = workfolder::fileNamePart(*chosen);
    if (const std::optional<QString> refusal =
            filemessages::cantStore(*chosen, name, QStringLiteral("The language file"), QStringLiteral("name")))
        throw AppError(*refusal);
    const QImage picture = loadPicture(*chosen);
    // Either side over the limit refuses it; 200x100 fits a 200x100 limit.
    if (picture.height() > choice.maxSize.height() || picture.width() > choice.maxSize.width()) {
        dialogs::ShowMessage(choice.tooLargeText);
        return std::nullopt;
    }
    // A logo the language file can't remember is not shown either.
    IniFile ini(languageFile);
    // Only the bare name is kept.
    ini.write(NameSection, choice.key, name);
    QString problem;
    if (!ini.save(&problem))
        throw AppError(filemessages::cantWrite(languageFile, problem));
    return picture;
}
