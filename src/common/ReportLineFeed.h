#pragma once

#include "ReportCanvas.h"
#include "ReportState.h"

#include <QString>

// The page routine both settings reports share: line advance, page end,
// page frame and the header of each page. `menuCaption` is the caption of
// the program's print menu item; the page headers print it as the title.

// Millimetres to dots, truncated toward zero. Each distance is converted on
// its own before dots are added up.
int ReportDots(double millimetres, double dotsPerMm);

// The title a menu caption gives: the caption without its hot-key marker
// ("&&" stands for a plain "&").
QString ReportTitle(const QString& menuCaption);

// Sets up `state` for a new job on `canvas` (scale from the printer's
// resolution, page 1, first line 10 mm down) and runs the first line feed.
void ReportBegin(ReportState& state, ReportCanvas& canvas, const QString& menuCaption);

// The header on the line ReportLineY: today's date (size 9, regular), the
// title of `caption` centred on ReportValueX (size 12, bold) and the page
// text ending 15 mm from the right edge (size 10, bold). Leaves size 10, bold.
void ReportHeader(ReportState& state, ReportCanvas& canvas, const QString& caption);

// Called after every printed line: recomputes the columns, advances the line
// and, at the page end, frames the page and starts the next one with its
// header (then size 9, regular).
void ReportLineFeed(ReportState& state, ReportCanvas& canvas, const QString& menuCaption);

// Frames the last page without starting another.
void ReportEnd(ReportState& state, ReportCanvas& canvas);

// How many characters of a long label fit before the value column.
int ReportLabelLength(const ReportState& state, const ReportCanvas& canvas);
// A label cut to its first `length` characters.
QString ReportCutLabel(const QString& label, int length);
