#pragma once

#include <QPixmap>

namespace doorphone {

// The door panel with 1, 2 or 4 call buttons, as the number-memory page
// offers it: selectable, or marked as the panel in use.
QPixmap panelPicture(int buttons, bool chosen);

} // namespace doorphone
