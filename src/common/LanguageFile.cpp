#include "LanguageFile.h"

#include "ConfigIni.h"
#include "platform/Cp1250.h"
#include "platform/Dialogs.h"
#include "platform/FileMessages.h"
#include "platform/WorkFolder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace language {

namespace {

// A path names a file when its last part is a name: an empty last part, "."
// or ".." names a folder by the path's form, and no language file is there.
bool namesFile(const QString& path)
{
    const QString name = workfolder::fileNamePart(path);
    return !name.isEmpty() && name != u"." && name != u"..";
}

// Anything at a path that names a file counts as there, so that a folder or
// a pipe named like a language file is refused with the message rather than
// sending the load to another language.
bool isThere(const QString& path)
{
    return namesFile(path) && QFileInfo::exists(workfolder::resolve(path));
}

bool FindLanguageFile(const QString& workDir, QString& languageFile)
{
    if (isThere(languageFile))
        return true;
    if (!configini::exists(workDir))
        return true;
    QFile::remove(configini::path(workDir));
    languageFile = workDir + u'/' + QString::fromUtf16(FallbackFile);
    if (isThere(languageFile))
        return true;
    dialogs::ShowMessage(QString::fromUtf16(MissingFileText));
    return false;
}

} // namespace

std::optional<LanguageFile> OpenLanguageFile(const QString& workDir, QString wanted, QString& languageFile)
{
    // Config.ini keeps the name in cp1250: a name it would give back as
    // another is never taken, so the next start finds the same file.
    if (const std::optional<QString> refusal = filemessages::cantStore(
            wanted, workfolder::fileNamePart(wanted), QStringLiteral("Config.ini"), QStringLiteral("name"))) {
        dialogs::ShowMessage(QString::fromUtf16(MissingFileText) + QStringLiteral("\n\n") + *refusal);
        return std::nullopt;
    }
    if (!FindLanguageFile(workDir, wanted)) {
        languageFile = wanted;
        return std::nullopt;
    }
    // A path that names no file reads as a missing one.
    std::optional<LanguageFile> file(std::in_place, namesFile(wanted) ? wanted : QString());
    if (file->refused()) {
        dialogs::ShowMessage(QString::fromUtf16(MissingFileText) + QStringLiteral("\n\n") + file->refusal());
        return std::nullopt;
    }
    languageFile = wanted;
    return file;
}

LanguageFile::LanguageFile(const QString& path)
    : ini_(workfolder::resolve(path))
{
}

QString LanguageFile::refusal() const
{
    return filemessages::cantOpen(ini_.path(), ini_.readProblem());
}

QString LanguageFile::text(const QString& section, const QString& key, const QString& defaultText) const
{
    return ini_.read(section, key, defaultText);
}

namespace {

bool needsQuotes(const QString& value)
{
    if (value.isEmpty())
        return false;
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const auto quote = [](QChar c) { return c == u'"' || c == u'\''; };
    return blank(value.front()) || blank(value.back())
           || (value.size() >= 2 && quote(value.front()) && value.back() == value.front());
}

QString fileValue(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return needsQuotes(text) ? u'"' + text + u'"' : text;
}

} // namespace

QByteArray fileBytes(const QList<Entry>& entries)
{
    QStringList sections;
    QList<QList<const Entry*>> keys;
    for (const Entry& e : entries) {
        qsizetype s = 0;
        while (s < sections.size() && sections.at(s).compare(e.section, Qt::CaseInsensitive) != 0)
            ++s;
        if (s == sections.size()) {
            sections.append(e.section);
            keys.append(QList<const Entry*>());
        }
        QList<const Entry*>& inSection = keys[s];
        const bool known = std::any_of(inSection.cbegin(), inSection.cend(), [&e](const Entry* k) {
            return k->key.compare(e.key, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            inSection.append(&e);
    }
    QString text;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        if (s > 0)
            text += QStringLiteral("\r\n");
        text += u'[' + sections.at(s) + QStringLiteral("]\r\n");
        for (const Entry* e : keys.at(s))
            text += e->key + u'=' + fileValue(e->text) + QStringLiteral("\r\n");
    }
    return cp1250::encode(text);
}

} // namespace language
