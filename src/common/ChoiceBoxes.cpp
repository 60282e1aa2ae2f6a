#include "ChoiceBoxes.h"

#include <QComboBox>
#include <QLineEdit>

QComboBox* makeTypedCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    combo->setMaxVisibleItems(12);
    return combo;
}

QComboBox* makePickOnlyCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    QComboBox* combo = makeTypedCombo(parent, name, items);
    combo->lineEdit()->setReadOnly(true);
    return combo;
}
