#pragma once

#include "KitColor.h"

#include <QColor>
#include <QPalette>

// System colours (clBtnFace, clBtnShadow...) come from one place: the
// application's palette, or a fixed palette put in its stead, so that tests
// see the same pixels whatever style runs.
class KitSystemColors
{
public:
    // The value of system colour Index (15 button face, 16 button shadow,
    // 20 button highlight, 21 dark shadow, 22 light...); black for an index
    // the platform does not know.
    static QRgb SystemColor(int index);

    // From now on system colours come from Palette.
    static void UsePalette(const QPalette& palette);
    // Back to the application's palette.
    static void UseApplicationPalette();
};

// The RGB value of Color: a system colour's current value; of any other value
// the low 24 bits (a palette-relative mark is dropped).
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
// The kit's colour of a pixel value.
TColor RGBOf(QRgb pixel);
