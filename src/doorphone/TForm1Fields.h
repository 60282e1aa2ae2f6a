#pragma once

#include "link/SettingFields.h"

class QWidget;

namespace doorphone {

struct Forms;
class TForm1;

// The setting fields of the main window and of the tone-detection dialog
// ("TForm10." + its control's name), as the codecs, the settings file and the
// defaults reach them.
class TForm1Fields final : public SettingFields
{
public:
    TForm1Fields(TForm1& window, Forms& forms);

    QString text(QStringView field) const override;
    void setText(QStringView field, const QString& text) override;
    bool isChecked(QStringView field) const override;
    void setChecked(QStringView field, bool checked) override;
    void setEnabled(QStringView field, bool enabled) override;
    bool isReachable(QStringView field) const override;
    void prepnitl(int count) override;
    void EditsToCombos() override;
    void CombosToEdits() override;
    QString dayText() const override;
    QString nightText() const override;

private:
    QWidget* find(QStringView field) const;

    TForm1& window_;
    Forms& forms_;
};

} // namespace doorphone
