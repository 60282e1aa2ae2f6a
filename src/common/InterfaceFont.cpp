#include "InterfaceFont.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

namespace {

constexpr qreal InterfacePixels = 11;
constexpr qreal PointsPerInch = 72;
constexpr int DefaultDpi = 96;

// The resolution Qt turns a widget font's points into pixels at: the
// primary screen's logical dpi, rounded; 96 without a screen.
int fontDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return DefaultDpi;
    return qRound(screen->logicalDotsPerInchY());
}

} // namespace

void useInterfaceFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(InterfacePixels * PointsPerInch / fontDpi());
    QApplication::setFont(font);
}
