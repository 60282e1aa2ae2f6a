#include "platform/PrintJob.h"

#include "platform/ErrorEdge.h"
#include "support/StoppedPrints.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A printer as the print dialog leaves it for "Print to File (PDF)", with
// settings of the user's that the file must keep.
void printToFile(QPrinter& printer, const QString& pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setCreator(QStringLiteral("Vestibo"));
}

// Two pages of text, a frame and a picture that does not compress, so the
// file is well over the file-size limits below.
void draw(QPainter& painter, QPrinter& printer)
{
    static const QImage noise = [] {
        QImage image(120, 80, QImage::Format_RGB32);
        QRandomGenerator random(29);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate() | 0xff000000u);
        return image;
    }();
    painter.setPen(Qt::blue);
    painter.drawRect(100, 100, 2000, 1000);
    painter.setPen(Qt::black);
    painter.drawText(200, 600, QStringLiteral("Tisk nastavení VelaDoorPhone"));
    printer.newPage();
    painter.drawImage(QRect(100, 100, 1200, 800), noise);
}

// The bytes of a PDF file but for the time it was made.
QByteArray timeless(QByteArray pdf)
{
    static const QRegularExpression made(QStringLiteral("/CreationDate \\([^)]*\\)"));
    return QString::fromLatin1(pdf).remove(made).toLatin1();
}

QStringList printThroughJob(const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printToFile(printer, pdf);
    try {
        PrintJob job(printer, QStringLiteral("Orvex-Manager print"));
        draw(job.painter(), printer);
        job.finish();
    } catch (const AppError& e) {
        return {e.text()};
    }
    return {};
}

} // namespace

// The file is what the printer itself writes there, every setting of the
// user's kept; the printer names the user's file again afterwards.
TEST(PrintJob, APrintToAFileIsThePrintersOwn)
{
    const TempFolder dir;
    QPrinter direct(QPrinter::HighResolution);
    printToFile(direct, dir.file("direct.pdf"));
    direct.setDocName(QStringLiteral("Orvex-Manager print"));
    {
        QPainter painter(&direct);
        draw(painter, direct);
    }

    QPrinter printer(QPrinter::HighResolution);
    printToFile(printer, dir.file("job.pdf"));
    {
        PrintJob job(printer, QStringLiteral("Orvex-Manager print"));
        draw(job.painter(), printer);
        job.finish();
    }
    const QByteArray printed = dir.read("job.pdf");
    EXPECT_TRUE(printed.startsWith("%PDF"));
    EXPECT_EQ(timeless(printed), timeless(dir.read("direct.pdf")));
    EXPECT_EQ(printer.outputFileName(), dir.file("job.pdf"));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.docName(), "Orvex-Manager print");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"direct.pdf", "job.pdf"}));
}

TEST(PrintJob, AFullDiskIsToldWithTheFileAndKeepsTheOldOne)
{
    expectStoppedPrintsToldAndOldPdfKept(printThroughJob);
}

// Other files that can't be written: told with the file and the save's
// reason, and nothing is left.
TEST(PrintJob, AFileThatCantBeWrittenIsToldWithItsName)
{
    const TempFolder dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct
    {
        QString pdf;
        QString reason;
    } cases[] = {
        {dir.file("missing/print.pdf"), "File not found"},
        {dir.file("folder"), "Not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pdf.toStdString());
        EXPECT_EQ(printThroughJob(c.pdf), QStringList{QStringLiteral("Unable to write to %1. %2").arg(c.pdf, c.reason)});
    }
    EXPECT_EQ(dir.entries(), QStringList{"folder"});
}

// A job that an error ends on the way writes nothing: an old file stays,
// and no file is made.
TEST(PrintJob, AJobLeftUnfinishedWritesNothing)
{
    const TempFolder dir;
    dir.write("old.pdf", "%PDF-1.4 old");
    for (const QString name : {"old.pdf", "new.pdf"}) {
        QPrinter printer(QPrinter::HighResolution);
        printToFile(printer, dir.file(name));
        {
            PrintJob job(printer, QStringLiteral("Label VelaDoorPhone"));
            draw(job.painter(), printer);
        }
        EXPECT_EQ(printer.outputFileName(), dir.file(name));
    }
    EXPECT_EQ(dir.read("old.pdf"), QByteArray("%PDF-1.4 old"));
    EXPECT_FALSE(QFile::exists(dir.file("new.pdf")));
}

// No printer and no file: the job can't start.
TEST(PrintJob, APrinterThatCantStartIsAnError)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    try {
        PrintJob job(printer, QStringLiteral("VelaKeyBoard print"));
        ADD_FAILURE() << "the job started";
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), "Printing failed");
    }
}
