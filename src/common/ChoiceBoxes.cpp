#include "ChoiceBoxes.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

// The wheel turns only the choice that has the focus, as on the platform the
// programs come from: a choice turned under a passing mouse would change its
// value without being entered or left, so no exit check would see it.
class WheelOnlyWhenFocused : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* combo = static_cast<QComboBox*>(watched);
        if (combo->hasFocus())
            return false;
        event->ignore(); // the page under it may scroll instead
        return true;
    }
};

} // namespace

QComboBox* makeTypedCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    combo->setMaxVisibleItems(12);
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(new WheelOnlyWhenFocused(combo));
    return combo;
}

QComboBox* makePickOnlyCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    QComboBox* combo = makeTypedCombo(parent, name, items);
    combo->lineEdit()->setReadOnly(true);
    return combo;
}
