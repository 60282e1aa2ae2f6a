/*
 * Tests PrinterReportCanvas on a QPrinter that writes an A4 PDF with zero margins into a temporary
 * folder. Each test builds a canvas from the fixture's printer and a job title, measures or draws
 * with it, and calls finish. The tests check the page size in printer dots, that the report
 * routines ReportBegin, ReportHeader, ReportLineFeed and ReportEnd print each page they start, and
 * that a job that can't start or can't write its file gives an error.
 */
#include "common/PrinterReportCanvas.h"
#include "common/ReportLineFeed.h"
#include "platform/ErrorEdge.h"
#include "support/ErrorText.h"
#include "support/PdfPages.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

class PdfPrinter : public ::testing::Test
{
protected:
    // Zero margins make the page the canvas reports the whole A4 sheet.
    PdfPrinter()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }

    TempFolder dir;
    // Initialized from dir, which is declared before it and so is constructed first.
    const QString pdf = dir.file(QStringLiteral("report.pdf"));
    QPrinter printer{QPrinter::HighResolution};
};

} // namespace

TEST_F(PdfPrinter, GivesThePageInPrinterDots)
{
    PrinterReportCanvas canvas(printer, QStringLiteral("Orvex-Manager print"));
    EXPECT_EQ(canvas.dotsPerInchX(), 1200);
    // 210 mm at 1200 dpi is 210 / 25.4 × 1200 ≈ 9921 dots; 297 mm gives ≈ 14031.
    EXPECT_NEAR(canvas.pageWidth(), 9921, 5);   // 210 mm (A4 is whole points)
    EXPECT_NEAR(canvas.pageHeight(), 14031, 5); // 297 mm
    canvas.setFontSize(9);
    const int small = canvas.textWidth(QStringLiteral("Tisk nastavení"));
    canvas.setFontSize(12);
    const int large = canvas.textWidth(QStringLiteral("Tisk nastavení"));
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small);
    // A caption that breaks its line prints on one line.
    EXPECT_EQ(canvas.textWidth(QStringLiteral("a\nb")), canvas.textWidth(QStringLiteral("a b")));
    canvas.finish();
}

TEST_F(PdfPrinter, PrintsEveryPageTheRoutineStarts)
{
    {
        PrinterReportCanvas canvas(printer, QStringLiteral("Orvex-Manager print"));
        ReportState state;
        ReportBegin(state, canvas, QStringLiteral("&Tisk"));
        canvas.setBrushColor(Qt::white);
        ReportHeader(state, canvas, QStringLiteral("&Tisk nastavení VelaDoorPhone"));
        // Lines go out until the line feed starts a third page, so the file should have exactly
        // three.
        while (state.ReportPageNumber < 3) {
            canvas.textOut(state.ReportLabelX, state.ReportLineY, QStringLiteral("Řádek"));
            ReportLineFeed(state, canvas, QStringLiteral("&Tisk"));
        }
        ReportEnd(state, canvas);
        canvas.finish();
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(bytes), 3);
}

// A job with neither a printer nor a file can't start; a file that can't be
// written is told, with its name, when the job ends.
TEST_F(PdfPrinter, AJobThatCannotStartOrEndIsAnError)
{
    // errorOf gives the job's error text, or "printed" when the job raised none.
    const auto shown = [this] {
        return errorOf(
            [this] {
                PrinterReportCanvas canvas(printer, QStringLiteral("Orvex-Manager print"));
                canvas.finish();
            },
            QStringLiteral("printed"));
    };
    // A folder that doesn't exist, so the file can't be written, and the error names the path.
    const QString missing = dir.file(QStringLiteral("missing/report.pdf"));
    printer.setOutputFileName(missing);
    EXPECT_EQ(shown(), "Unable to write to " + missing + ". File not found");
    printer.setOutputFileName(QString());
    EXPECT_EQ(shown(), "Printing failed");
}
