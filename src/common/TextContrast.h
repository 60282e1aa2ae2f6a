#pragma once

#include <QColor>

// Relative luminance of a colour as screens show it: 0 for black, 1 for
// white (sRGB channels made linear, weighted by the eye's sensitivity).
double relativeLuminance(const QColor& color);

// How well one colour reads on the other: from 1 (the same) to 21 (black on
// white), whichever is the lighter.
double contrastRatio(const QColor& a, const QColor& b);

// Disabled text on Background, where enabled text is black: a neutral grey
// halfway in contrast between the two, so it reads as text and still stands
// apart from the enabled text. On every light background (one that black
// text reads on at 9:1 or better) it keeps 3:1 against the background.
QColor disabledTextColor(const QColor& background);
