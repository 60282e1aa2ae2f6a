/*
 * Enlarges a label's size hints by the extra room its text needs in bold, so the label keeps one
 * size whether its font is bold or not.
 */
#include "SteadyLabel.h"

#include <QFontMetrics>

SteadyLabel::SteadyLabel(QWidget* parent)
    : QLabel(parent)
{
}

QSize SteadyLabel::sizeHint() const
{
    return withBoldRoom(QLabel::sizeHint());
}

QSize SteadyLabel::minimumSizeHint() const
{
    return withBoldRoom(QLabel::minimumSizeHint());
}

QSize SteadyLabel::withBoldRoom(QSize hint) const
{
    // A wrapped text takes the width its layout gives it.
    if (wordWrap() || text().isEmpty() || font().bold())
        return hint;
    QFont bold = font();
    bold.setBold(true);
    // Both texts are measured on one line (flags 0). For example, 60 px bold against 56 px normal
    // adds 4 to the width.
    const QSize more = QFontMetrics(bold).size(0, text()) - fontMetrics().size(0, text());
    // expandedTo keeps a negative difference, from a font whose bold is smaller, from shrinking
    // the hint.
    return hint + more.expandedTo(QSize(0, 0));
}
