#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// The logos of the about box and of the main window are picture files that
// the language file names (section "Name"), so each language can bring its
// own. The user may pick another one; a picture within the logo's size is
// then recorded in the language file.
struct LogoChoice
{
    QString workDir;
    QString languageFile;
    QString key;          // "8" about box, "9" main window
    QSize maxSize;
    QString tooLargeText; // shown when the picture is larger
};

// Offers the picture dialog at the current logo. The picture to show now, or
// nothing when the dialog was cancelled, the picture refused, or there is no
// language file to record it in. Raises AppError naming the file and the
// reason when the picture can't be loaded, its name can't be stored in the
// language file (cp1250) or the language file not written; the logo then
// stays as it was.
std::optional<QImage> ChooseLogo(const LogoChoice& choice);
