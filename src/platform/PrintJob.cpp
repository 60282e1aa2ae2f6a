/*
 * Runs one print job. A print to a file is painted into a CapturedOutput, and its bytes go through
 * SaveFile only after the printer reports no error. endCapture gives the printer back the user's
 * file name on every way out.
 */
#include "PrintJob.h"

#include "FileMessages.h"
#include "InOutError.h"
#include "SaveFile.h"

#include <QPrinter>

PrintJob::PrintJob(QPrinter& printer, const QString& title)
    : printer_(printer)
    , file_(printer.outputFileName())
{
    printer_.setDocName(title);
    if (!file_.isEmpty()) {
        capture_.emplace();
        printer_.setOutputFileName(capture_->path());
    }
    // The capture is dropped here before raising, because a throwing constructor never runs the
    // destructor.
    if (!painter_.begin(&printer_)) {
        endCapture();
        throw AppError(printer_.isValid() ? QStringLiteral("Printing failed")
                                          : QStringLiteral("Printer selected is not valid"));
    }
}

PrintJob::~PrintJob()
{
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
    endCapture();
}

void PrintJob::finish()
{
    painter_.end();
    if (printer_.printerState() == QPrinter::Error) {
        endCapture();
        throw AppError(QStringLiteral("Printing failed"));
    }
    if (!capture_)
        return;
    // The bytes are taken out before endCapture destroys the capture.
    const QByteArray bytes = capture_->take();
    endCapture();
    if (const std::optional<SaveFailure> failure = SaveFile(file_, bytes))
        throw InOutError(failure->code, filemessages::cantWrite(file_, failure->reason));
}

void PrintJob::endCapture()
{
    if (!capture_)
        return;
    capture_.reset();
    printer_.setOutputFileName(file_);
}
