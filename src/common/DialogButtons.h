#pragma once

class QDialog;

// Return in a dialog presses the focused push button and no other. Qt makes
// a button of a dialog its default by itself (the first one after the field
// that has the focus when the dialog shows, or the last one focused), so
// Return in a field or on a radio button would press it; none of the
// programs' dialogs has a default button. Call once the dialog's buttons
// exist.
void pressOnlyTheFocusedButtonOnReturn(QDialog& dialog);
