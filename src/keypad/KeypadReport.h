#pragma once

class QPrinter;
class ReportCanvas;
struct ReportState;

namespace keypad {

class TForm1;

// Writes every keypad setting of the main window on `canvas`: a section per
// group with a label/value line per setting, then the two PIN tables; labels
// and captions as the window shows them now, disabled settings and empty
// PINs included.
void WriteKeypadReport(ReportCanvas& canvas, ReportState& state, const TForm1& window);

// Shows the print dialog for `printer` and prints the report on it as the
// job "VelaKeyBoard print"; a cancelled dialog prints nothing. A printer
// failure raises AppError; a file printed to that can't be written is told
// with its name and the reason, and an existing one stays as it was
// (PrintJob).
void PrintSettings(const TForm1& window, QPrinter& printer);

} // namespace keypad
