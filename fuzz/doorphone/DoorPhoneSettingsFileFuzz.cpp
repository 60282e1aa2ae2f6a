#include "FakeSettingFields.h"
#include "platform/InOutError.h"
#include "doorphone/DoorPhoneSettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

FakeSettingFields startFields()
{
    FakeSettingFields f;
    f.setText(u"Edit140", QStringLiteral("51"));
    f.setText(u"TForm10.ComboBox3", QStringLiteral("4"));
    f.setChecked(u"RadioButton6", true);
    f.setChecked(u"CheckBox5", true);
    return f;
}

// Equal as a window would show them: a field never set reads as empty and
// unchecked.
bool sameValues(const FakeSettingFields& a, const FakeSettingFields& b)
{
    for (const FakeSettingFields* f : {&a, &b}) {
        for (auto it = f->texts.begin(); it != f->texts.end(); ++it) {
            if (a.text(it.key()) != b.text(it.key()))
                return false;
        }
        for (auto it = f->checks.begin(); it != f->checks.end(); ++it) {
            if (a.isChecked(it.key()) != b.isChecked(it.key()))
                return false;
        }
    }
    return true;
}

} // namespace

// Any bytes as a settings file. A file that fails changes no field; one that
// loads can be saved, and that file loads back to the same fields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.XDI"));
    const QString saved = dir.filePath(QStringLiteral("saved.XDI"));
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }

    const FakeSettingFields before = startFields();
    FakeSettingFields fields = before;
    try {
        doorphone::LoadFromSettingsFile(input, fields);
    } catch (const InOutError&) {
        if (fields.texts != before.texts || fields.checks != before.checks || fields.enabled != before.enabled)
            std::abort();
        return 0;
    }

    doorphone::SaveToSettingsFile(saved, fields);
    FakeSettingFields again = before;
    doorphone::LoadFromSettingsFile(saved, again);
    if (!sameValues(again, fields))
        std::abort();
    return 0;
}
