/*
 * Filters only what an edit inserts: validate compares the proposed text with the edit's current
 * text, passes the inserted run through the filter, cuts it to the room left under the limit, and
 * puts it back between the untouched head and tail with the caret after it.
 */
#include "TypedInputValidator.h"

#include <QLineEdit>

#include <algorithm>

TypedInputValidator::TypedInputValidator(QLineEdit* edit, int maxLength, std::function<QChar(QChar)> filter)
    : QValidator(edit)
    , edit_(edit)
    , maxLength_(maxLength)
    , filter_(std::move(filter))
{
}

QValidator::State TypedInputValidator::validate(QString& input, int& pos) const
{
    // What the edit inserts is what lies between the text's unchanged head and tail.
    const QString old = edit_->text();
    qsizetype head = 0;
    while (head < old.size() && head < input.size() && old.at(head) == input.at(head))
        ++head;
    qsizetype tail = 0;
    // The tail stops short of the head, so repeated characters are not counted twice: old "aa"
    // becoming "aaa" gives head 2, tail 0 and inserted "a".
    while (tail < old.size() - head && tail < input.size() - head
           && old.at(old.size() - 1 - tail) == input.at(input.size() - 1 - tail))
        ++tail;
    const QString inserted = input.mid(head, input.size() - head - tail);
    if (inserted.isEmpty())
        return Acceptable; // deleting is always allowed

    QString kept;
    for (QChar c : inserted) {
        const QChar entered = filter_(c);
        if (!entered.isNull())
            kept.append(entered);
    }
    const qsizetype room = std::max<qsizetype>(0, maxLength_ - (input.size() - inserted.size()));
    kept.truncate(room);
    if (kept.isEmpty())
        return Invalid;
    input = input.left(head) + kept + input.right(tail);
    pos = int(head + kept.size());
    return Acceptable;
}
