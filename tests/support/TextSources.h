#pragma once

#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <ostream>

// Where a program's texts come from: its built-in Czech texts, or a shipped
// language file named in Config.ini.
struct TextSource
{
    const char* name;
    const char* file; // none: the built-in texts
};

inline void PrintTo(const TextSource& source, std::ostream* os)
{
    *os << source.name;
}

inline const TextSource textSources[] = {{"BuiltIn", nullptr}, {"Czech", "Cesky.lng"}, {"English", "English.lng"}};

inline std::string textSourceName(const ::testing::TestParamInfo<TextSource>& info)
{
    return info.param.name;
}

// Puts the source's language file from `shippedDir` into the working folder
// and names it in Config.ini.
inline void useTextSource(const TempFolder& dir, const TextSource& source, const QString& shippedDir)
{
    if (!source.file)
        return;
    const QString name = QString::fromLatin1(source.file);
    ASSERT_TRUE(QFile::copy(shippedDir + u'/' + name, dir.file(name)));
    dir.write(QStringLiteral("Config.ini"), "[Setup]\r\nLang=" + QByteArray(source.file) + "\r\n");
}
