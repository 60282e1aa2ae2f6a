/*
 * Writes the input bytes to a file and runs IniFile over it. The reads cover an existing-style key
 * and a numeric key; the writes change one section and add a new one, and then the file is saved.
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Reads and rewrites an ini file of arbitrary bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the folder is made once per process and each run overwrites the same file.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ini"));
    {
        QFile f(path);
        // If the file can't be written, the run ends without parsing anything.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        // The inner scope closes the file before IniFile opens the same path.
        f.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    IniFile ini(path);
    ini.read(QStringLiteral("Setup"), QStringLiteral("Lang"), QStringLiteral("x"));
    ini.read(QStringLiteral("name"), QStringLiteral("9"), QString());
    ini.write(QStringLiteral("Setup"), QStringLiteral("Color"), QStringLiteral("3"));
    ini.write(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("v"));
    ini.save();
    return 0;
}
