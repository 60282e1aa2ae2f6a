/*
 * Draws a 56×96 transparent pixmap of a door panel: a rounded body, a three-line speaker grille,
 * and one button per count stacked 13 pixels apart. A chosen panel gets a thick blue outline and
 * yellow buttons.
 */
#include "PanelPictures.h"

#include <QPainter>

namespace doorphone {

QPixmap panelPicture(int buttons, bool chosen)
{
    QPixmap pixmap(56, 96);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(6, 4, 44, 88);
    p.setPen(QPen(chosen ? QColor(0, 0, 200) : QColor(90, 90, 90), chosen ? 3 : 1));
    p.setBrush(QColor(200, 200, 205));
    p.drawRoundedRect(body, 5, 5);
    // Loudspeaker grille
    p.setPen(QPen(QColor(60, 60, 60), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(18, 14 + 4 * i), QPointF(38, 14 + 4 * i));
    // Call buttons
    p.setBrush(chosen ? QColor(250, 230, 120) : QColor(235, 235, 235));
    for (int i = 0; i < buttons; ++i)
        p.drawRoundedRect(QRectF(16, 34 + 13 * i, 24, 9), 2, 2);
    return pixmap;
}

} // namespace doorphone
