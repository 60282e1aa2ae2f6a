#pragma once

#include "ReportCanvas.h"
#include "platform/PrintJob.h"

#include <QFont>

class QPrinter;

// A report canvas over a printer: one print job from construction to
// finish(). The printer should be in high resolution.
class PrinterReportCanvas final : public ReportCanvas
{
public:
    // Starts the job `jobTitle`; raises AppError when the printer can't start it.
    PrinterReportCanvas(QPrinter& printer, const QString& jobTitle);
    // Ends the job; raises AppError when the printer reports a failure or
    // the file printed to can't be written (PrintJob).
    void finish();

    int pageWidth() const override;
    int pageHeight() const override;
    int dotsPerInchX() const override;
    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) const override;
    void setFontSize(int points) override;
    void setFontStyle(ReportFontStyles style) override;
    void setBrushColor(const QColor& color) override;
    void frameRect(int left, int top, int right, int bottom) override;
    void newPage() override;

private:
    QPrinter& printer_;
    PrintJob job_;
    QPainter& painter_;
    QFont font_;
    QColor brush_;
    bool solidBrush_ = false;
};
