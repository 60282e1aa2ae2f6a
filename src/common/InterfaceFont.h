#pragma once

// The face of every window. The windows keep the sizes they were laid out
// in for an 11-pixel dialog face; Liberation Sans has the metrics those
// widths were measured in (Arial's), and the reports' "Arial" comes to the
// same face through fontconfig.
//
// The face is given in points, at the size that makes 11 pixels on the
// screen (8.25 points at 96 dpi): Qt's own dialogs derive fonts from the
// application font's point size (the print dialog's page preview draws its
// sample text at a quarter of it), which a font given in pixels does not
// have.
void useInterfaceFont();
