#pragma once

#include <QString>

// The running values of one printed report: its scale, the line being
// written, the page and the x positions of its columns. Each program keeps
// its own; a report sets it up at the start of every print job.
struct ReportState
{
    double ReportDotsPerMm = 0;   // printer dots per millimetre
    int ReportLineY = 0;          // top of the next line, dots
    int ReportPageNumber = 0;     // 1 on the first page
    int ReportLabelX = 0;         // labels and group captions
    int ReportSectionX = 0;       // the date and section captions
    int ReportValueX = 0;         // values, and the centre of the title
    int ReportNumberX1 = 0;       // first column of a two-column table
    int ReportNumberX2 = 0;       // second column
    QString ReportPageText;       // "   Pg.- 1 -"
};
