#pragma once

#include "link/SettingFields.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

#include <vector>

struct TransferState;

// Setting fields kept in maps, for tests and fuzzers that drive the codecs,
// the settings file or the defaults without a window. Radio buttons form the
// main window's groups; prepnitl sets the button count as the window does.
class FakeSettingFields : public SettingFields
{
public:
    // With a state, prepnitl writes PanelButtons into it, as the window does.
    explicit FakeSettingFields(TransferState* state = nullptr);

    QString text(QStringView field) const override;
    void setText(QStringView field, const QString& text) override;
    bool isChecked(QStringView field) const override;
    void setChecked(QStringView field, bool checked) override;
    void setEnabled(QStringView field, bool enabled) override;
    bool isEnabled(QStringView field) const; // true until set otherwise
    bool isReachable(QStringView field) const override; // true unless `reachable` says otherwise
    void prepnitl(int count) override;
    void EditsToCombos() override;
    void CombosToEdits() override;
    QString dayText() const override { return day; }
    QString nightText() const override { return night; }

    // The radio groups of the main window.
    static const std::vector<QStringList>& radioGroups();
    // Each visible time choice with its hidden twin.
    static const std::vector<std::pair<QString, QString>>& timeTwins();

    QHash<QString, QString> texts;
    QHash<QString, bool> checks;
    QHash<QString, bool> enabled;
    QHash<QString, bool> reachable;
    std::vector<int> prepnitlCalls;
    int editsToCombosCalls = 0;
    int combosToEditsCalls = 0;
    QString day = QStringLiteral("DEN");
    QString night = QStringLiteral("NOC");

private:
    TransferState* state_;
};
