/*
 * Draws the button frame through the style without its caption, then the caption centred and
 * word-wrapped inside the contents area.
 */
#include "WordWrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace namecards {

void WordWrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so the style draws no single-line caption under the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

} // namespace namecards
