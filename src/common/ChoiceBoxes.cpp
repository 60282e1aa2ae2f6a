#include "ChoiceBoxes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <optional>

namespace {

std::optional<double> numberOf(QString text)
{
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Below zero when `a` comes before `b` in a list that runs upwards.
int compareValues(const QString& a, const QString& b)
{
    const std::optional<double> x = numberOf(a);
    const std::optional<double> y = numberOf(b);
    if (x && y)
        return *x < *y ? -1 : *x > *y ? 1 : 0;
    return QString::compare(a, b);
}

class ChoiceBox : public QComboBox
{
public:
    explicit ChoiceBox(QWidget* parent)
        : QComboBox(parent)
    {
        setEditable(true);
        // The item the text matches becomes current; QComboBox leaves the
        // edit field alone when its text is the item's already.
        connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
            const int match = findText(text);
            if (match >= 0 && match != currentIndex())
                setCurrentIndex(match);
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int direction = stepOf(*event);
        if (direction == 0) {
            QComboBox::keyPressEvent(event);
            return;
        }
        step(direction);
        event->accept();
    }

    // The wheel turns only the choice that has the focus, as on the platform
    // the programs come from: a choice turned under a passing mouse would
    // change its value without being entered or left, so no exit check
    // would see it.
    void wheelEvent(QWheelEvent* event) override
    {
        const int delta = event->angleDelta().y();
        if (!hasFocus() || delta == 0) {
            event->ignore(); // the page under it may scroll instead
            return;
        }
        step(delta > 0 ? -1 : 1);
        event->accept();
    }

    void showPopup() override
    {
        QComboBox::showPopup();
        // A text that is none of the items has none of them marked.
        if (findText(currentText()) < 0) {
            view()->selectionModel()->clear();
            view()->setCurrentIndex({});
        }
    }

private:
    // -1 and +1 for the keys that step through the list, as QComboBox reads
    // them (Alt+Down opens the list, Ctrl+Up and Ctrl+Down are the edit
    // field's); 0 for every other key.
    static int stepOf(const QKeyEvent& key)
    {
        const bool control = key.modifiers() & Qt::ControlModifier;
        switch (key.key()) {
        case Qt::Key_Up:
            return control ? 0 : -1;
        case Qt::Key_PageUp:
            return -1;
        case Qt::Key_Down:
            return control || (key.modifiers() & Qt::AltModifier) ? 0 : 1;
        case Qt::Key_PageDown:
            return 1;
        default:
            return 0;
        }
    }

    void step(int direction)
    {
        QStringList items;
        for (int i = 0; i < count(); ++i)
            items.append(itemText(i));
        const int target = choiceStepTarget(items, currentText(), direction);
        if (target >= 0)
            setCurrentIndex(target);
    }
};

} // namespace

int choiceStepTarget(const QStringList& items, const QString& shown, int direction)
{
    if (const qsizetype match = items.indexOf(shown); match >= 0) {
        const qsizetype target = match + direction;
        return target >= 0 && target < items.size() ? int(target) : -1;
    }
    if (direction > 0) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (compareValues(items.at(i), shown) > 0)
                return int(i);
        }
        return -1;
    }
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (compareValues(items.at(i), shown) < 0)
            return int(i);
    }
    return -1;
}

QComboBox* makeTypedCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new ChoiceBox(parent);
    combo->setObjectName(name);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    combo->setMaxVisibleItems(12);
    combo->setFocusPolicy(Qt::StrongFocus);
    return combo;
}

QComboBox* makePickOnlyCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    QComboBox* combo = makeTypedCombo(parent, name, items);
    combo->lineEdit()->setReadOnly(true);
    return combo;
}
