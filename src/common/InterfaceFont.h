#pragma once

// The face of every window. The windows keep the sizes they were laid out
// in for an 11-pixel dialog face; Liberation Sans has the metrics those
// widths were measured in (Arial's), and the reports' "Arial" comes to the
// same face through fontconfig.
void useInterfaceFont();
