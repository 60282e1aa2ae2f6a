/*
 * Builds the tone-detection dialog: three label and combo rows made from a table, and Button1,
 * which accepts the dialog. Each combo is pick-only and starts at a set value. An exit check on
 * ComboBox2 refuses any text shorter than a band and puts back "350-500". ComboBox1 and ComboBox3
 * put back their start values whenever their text becomes empty.
 */
#include "TForm10.h"

#include "common/ChoiceBoxes.h"
#include "common/DialogButtons.h"
#include "common/ExitChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace doorphone {

TForm10::TForm10(QWidget* parent)
    : QDialog(parent)
    , exitChecks_(new ExitChecks(this))
{
    setObjectName(QStringLiteral("Form10"));
    auto* grid = new QGridLayout(this);
    // The members are references to the pointer fields, so the loop below assigns Label150,
    // ComboBox2 and the others directly.
    const struct
    {
        QLabel*& label;
        const char* labelName;
        QComboBox*& combo;
        const char* comboName;
        QStringList items;
        const char* initial;
    } rows[] = {
        {Label150, "Label150", ComboBox2, "ComboBox2",
         {"200-350", "250-400", "300-450", "350-500", "400-550", "450-600", "500-650", "550-700", "600-750",
          "650-800", "700-850", "750-900"},
         "350-500"},
        {Label149, "Label149", ComboBox1, "ComboBox1", {"4", "6", "8", "10"}, "8"},
        {Label151, "Label151", ComboBox3, "ComboBox3", {"1", "2", "3", "4", "5"}, "4"},
    };
    int row = 0;
    for (const auto& r : rows) {
        r.label = new QLabel(this);
        r.label->setObjectName(QString::fromLatin1(r.labelName));
        r.combo = makePickOnlyCombo(this, QString::fromLatin1(r.comboName), r.items);
        // The start value is set as edit text; every start value is one of its row's items.
        r.combo->setEditText(QString::fromLatin1(r.initial));
        grid->addWidget(r.label, row, 0);
        grid->addWidget(r.combo, row, 1);
        ++row;
    }
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    grid->addWidget(Button1, row, 0, 1, 2, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    exitChecks_->add(ComboBox2, [this] {
        // Every band in the list is 7 characters long, as "200-350" is, so a shorter text cannot
        // be a band.
        if (ComboBox2->currentText().size() >= 7)
            return ExitChecks::Verdict::Accept;
        ComboBox2->setEditText(QStringLiteral("350-500"));
        return ExitChecks::Verdict::Refuse;
    });
    const auto refill = [](QComboBox* combo, const QString& value) {
        // The combo is the connection's context, so the connection lasts as long as the combo
        // does; emptying the text brings back the start value and the focus.
        connect(combo, &QComboBox::editTextChanged, combo, [combo, value](const QString& text) {
            if (text.isEmpty()) {
                combo->setEditText(value);
                combo->setFocus();
            }
        });
    };
    refill(ComboBox1, QStringLiteral("8"));
    refill(ComboBox3, QStringLiteral("4"));
    // The dialog keeps the size its layout needs and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pressOnlyTheFocusedButtonOnReturn(*this);
}

} // namespace doorphone
