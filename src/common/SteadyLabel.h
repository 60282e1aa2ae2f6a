#pragma once

#include <QLabel>

// A label in a group of a form. A group in force shows its labels in bold
// (its own font, which they take); the label keeps the room of its text in
// bold whatever its weight, so that a group set in force or out of it moves
// no control.
class SteadyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit SteadyLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize withBoldRoom(QSize hint) const;
};
