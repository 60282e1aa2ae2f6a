#pragma once

#include <QColor>

#include <array>

// The nine background colours the user can give every window of a program;
// number n of the chooser is SchemeColors[n - 1].
inline const std::array<QColor, 9> SchemeColors = {
    QColor(221, 221, 221), // light grey
    QColor(181, 243, 247), // pale cyan
    QColor(184, 210, 244), // pale blue
    QColor(183, 184, 241), // lavender
    QColor(206, 182, 215), // pale violet
    QColor(214, 183, 177), // pale rose
    QColor(224, 218, 186), // beige
    QColor(192, 226, 198), // pale green
    QColor(202, 195, 117), // khaki
};

// Paints a widget's background and gives its disabled text a colour that
// reads on it; its children without colours of their own follow.
class QWidget;
void setWindowColor(QWidget* widget, const QColor& color);
