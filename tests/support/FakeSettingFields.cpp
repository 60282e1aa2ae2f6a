/*
 * Keeps the setting fields in plain hashes that tests read and fill directly. setChecked mimics
 * the window's radio groups by clearing the other buttons of a group before checking one. prepnitl
 * records each count and, when a state was given, writes it as PanelButtons. EditsToCombos and
 * CombosToEdits copy texts across the timeTwins pairs and count how often they ran.
 */
#include "FakeSettingFields.h"

#include "link/TransferState.h"

FakeSettingFields::FakeSettingFields(TransferState* state)
    : state_(state)
{
}

const std::vector<QStringList>& FakeSettingFields::radioGroups()
{
    // Four groups; the last holds four buttons, the others two.
    static const std::vector<QStringList> groups = {
        {QStringLiteral("RadioButton6"), QStringLiteral("RadioButton7")},
        {QStringLiteral("RadioButton8"), QStringLiteral("RadioButton9")},
        {QStringLiteral("RadioButton10"), QStringLiteral("RadioButton11")},
        {QStringLiteral("RadioButton12"), QStringLiteral("RadioButton13"), QStringLiteral("RadioButton14"),
         QStringLiteral("RadioButton15")},
    };
    return groups;
}

const std::vector<std::pair<QString, QString>>& FakeSettingFields::timeTwins()
{
    // Built once, on the first call. The loops give ComboBox2 to Edit146 through ComboBox6 to
    // Edit150, then ComboBox7 to Edit152 through ComboBox10 to Edit155, so Edit151 is paired with
    // nothing; with the two listed pairs there are eleven in all.
    static const std::vector<std::pair<QString, QString>> twins = [] {
        std::vector<std::pair<QString, QString>> t = {{QStringLiteral("ComboBox11"), QStringLiteral("Edit133")},
                                                      {QStringLiteral("ComboBox1"), QStringLiteral("Edit145")}};
        for (int i = 2; i <= 6; ++i)
            t.emplace_back(QStringLiteral("ComboBox%1").arg(i), QStringLiteral("Edit%1").arg(144 + i));
        for (int i = 7; i <= 10; ++i)
            t.emplace_back(QStringLiteral("ComboBox%1").arg(i), QStringLiteral("Edit%1").arg(145 + i));
        return t;
    }();
    return twins;
}

QString FakeSettingFields::text(QStringView field) const
{
    // A field never set reads as an empty string.
    return texts.value(field.toString());
}

void FakeSettingFields::setText(QStringView field, const QString& text)
{
    texts.insert(field.toString(), text);
}

bool FakeSettingFields::isChecked(QStringView field) const
{
    // A field never set reads as unchecked.
    return checks.value(field.toString());
}

void FakeSettingFields::setChecked(QStringView field, bool checked)
{
    const QString name = field.toString();
    // Checking a button first clears every button of each group it belongs to, itself included,
    // and then sets it. Unchecking, or a button in no group, touches only that button.
    if (checked) {
        for (const QStringList& group : radioGroups()) {
            if (group.contains(name)) {
                for (const QString& other : group)
                    checks.insert(other, false);
            }
        }
    }
    checks.insert(name, checked);
}

void FakeSettingFields::setEnabled(QStringView field, bool on)
{
    enabled.insert(field.toString(), on);
}

bool FakeSettingFields::isEnabled(QStringView field) const
{
    // A field never set reads as enabled.
    return enabled.value(field.toString(), true);
}

bool FakeSettingFields::isReachable(QStringView field) const
{
    return reachable.value(field.toString(), true);
}

void FakeSettingFields::prepnitl(int count)
{
    prepnitlCalls.push_back(count);
    // The count is recorded even without a state.
    if (state_)
        state_->PanelButtons = QString::number(count);
}

void FakeSettingFields::EditsToCombos()
{
    ++editsToCombosCalls;
    // A twin never set copies an empty text into the combo, overwriting what it had.
    for (const auto& [combo, twin] : timeTwins())
        texts.insert(combo, texts.value(twin));
}

void FakeSettingFields::CombosToEdits()
{
    ++combosToEditsCalls;
    for (const auto& [combo, twin] : timeTwins())
        texts.insert(twin, texts.value(combo));
}
