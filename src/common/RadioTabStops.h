#pragma once

class QWidget;

// In a group of radio buttons only the checked one is a tab stop, as on the
// platform the programs come from: Tab lands on the group's value, and the
// arrow keys move within the group. A group none of whose buttons is
// checked is entered at its first shown button. Covers every group of radio
// buttons in `window` from now on: the buttons of a button group together,
// the others by the control they stand in.
void keepCheckedRadioTheTabStop(QWidget* window);
