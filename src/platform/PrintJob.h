#pragma once

#include "CapturedOutput.h"

#include <QPainter>
#include <QString>

#include <optional>

class QPrinter;

// One print job on a printer the print dialog has set up, from construction
// to finish(); both programs print through it. A print to a file ("Print to
// File (PDF)") is made in memory and written through SaveFile only once the
// job is whole, because the print engine tells no failed write: a full
// disk, a file-size limit or a file the user may not write is told with the
// file and the reason, and a file that was there stays as it was. A print
// to a printer is the printer's, with the printer's own checks.
class PrintJob
{
public:
    // Starts the job `title` with a painter on `printer`; raises AppError
    // when the printer can't start it.
    PrintJob(QPrinter& printer, const QString& title);
    // A job left unfinished (an error on the way) is aborted: a print to a
    // file writes nothing.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    QPainter& painter() { return painter_; }

    // Ends the job; raises AppError when the printer reports a failure,
    // InOutError naming the file and the reason when the file can't be
    // written.
    void finish();

private:
    // Drops what the job made in memory; the printer names the file the
    // user chose again.
    void endCapture();

    QPrinter& printer_;
    const QString file_; // the file the user chose; empty for a printer
    std::optional<CapturedOutput> capture_;
    QPainter painter_;
};
