#pragma once

#include "KitColor.h"

#include <QString>

// A colour as the designer writes it: the name of a standard or system
// colour ("clRed", "clBtnFace", "clNone"), otherwise "$" and eight hex digits
// ("$00123456").
QString ColorToString(TColor color);
