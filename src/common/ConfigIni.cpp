/*
 * Each function opens its own IniFile on the Config.ini path found in the working folder. The read
 * function falls back to defaults for missing keys; the two writers change only their keys and
 * return whether the save succeeded.
 */
#include "ConfigIni.h"

#include "platform/IniFile.h"
#include "platform/WorkFolder.h"

namespace configini {

QString path(const QString& workDir)
{
    return workfolder::pathOf(workDir, QStringLiteral("Config.ini"));
}

bool exists(const QString& workDir)
{
    return workfolder::fileExists(path(workDir));
}

Startup read(const QString& workDir, const QString& colorKey)
{
    const IniFile ini(path(workDir));
    const QString section = QString::fromUtf16(Section);
    // The colour key's default is "1", the first scheme.
    return {ini.read(section, QString::fromUtf16(LangKey), QString::fromUtf16(DefaultLanguage)),
            ini.read(section, colorKey, QStringLiteral("1"))};
}

bool create(const QString& workDir, const QString& languageName)
{
    // Only "Lang" is written here, so a new file holds no colour key until write is called.
    IniFile ini(path(workDir));
    ini.write(QString::fromUtf16(Section), QString::fromUtf16(LangKey), languageName);
    return ini.save();
}

bool write(const QString& workDir, const QString& languageName, const QString& colorKey, int color)
{
    IniFile ini(path(workDir));
    ini.write(QString::fromUtf16(Section), QString::fromUtf16(LangKey), languageName);
    ini.write(QString::fromUtf16(Section), colorKey, QString::number(color));
    return ini.save();
}

} // namespace configini
