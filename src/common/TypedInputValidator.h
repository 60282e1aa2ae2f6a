#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

// A field's key filter and typed length limit. Only what the user types or
// pastes passes through the filter, character by character, as typed keys
// would; text the program sets (defaults, a file, the device) is kept whole,
// even when it is longer than the limit or holds characters the filter drops.
class TypedInputValidator : public QValidator
{
    Q_OBJECT
public:
    // `filter` gives the character a key enters, or a null QChar to drop it.
    TypedInputValidator(QLineEdit* edit, int maxLength, std::function<QChar(QChar)> filter);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* edit_;
    int maxLength_;
    std::function<QChar(QChar)> filter_;
};
