#include "FakeKeypadFields.h"
#include "keypad/KeypadDefaults.h"
#include "keypad/KeypadSettingsFile.h"
#include "platform/ErrorEdge.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameFields(const FakeKeypadFields& a, const FakeKeypadFields& b)
{
    return a.texts == b.texts && a.checks == b.checks && a.enabled == b.enabled;
}

} // namespace

// Any bytes as a keypad settings file. A file that fails changes no field;
// one that loads can be saved, and that file loads back to the same fields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.XVP"));
    const QString saved = dir.filePath(QStringLiteral("saved.XVP"));
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }

    FakeKeypadFields before;
    keypad::SetDefaultSettings(before);
    before.setChecked(u"CheckBox5", true);
    FakeKeypadFields fields = before;
    try {
        keypad::LoadXvpFile(input, fields);
    } catch (const AppError&) {
        if (!sameFields(fields, before))
            std::abort();
        return 0;
    }

    keypad::SaveXvpFile(saved, fields);
    FakeKeypadFields again = before;
    keypad::LoadXvpFile(saved, again);
    if (again.texts != fields.texts || again.checks != fields.checks)
        std::abort();
    return 0;
}
