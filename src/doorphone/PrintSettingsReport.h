#pragma once

class QPrinter;
class ReportCanvas;
struct ReportState;

namespace doorphone {

class TForm1;
class TForm10;

// Writes every door-unit setting of the main window and the tone-detection
// dialog on `canvas` as label/value lines grouped as the window's pages group
// them, labels and captions as the windows show them now.
void WriteSettingsReport(ReportCanvas& canvas, ReportState& state, TForm1& window, const TForm10& dialog);

// Shows the print dialog for `printer` and prints the settings report on it;
// a cancelled dialog prints nothing. A printer failure raises AppError; a
// file printed to that can't be written is told with its name and the
// reason, and an existing one stays as it was (PrintJob).
void PrintSettingsReport(TForm1& window, const TForm10& dialog, QPrinter& printer);

} // namespace doorphone
