/*
 * Tests the keypad settings report. Each test sets controls on the main window, then write()
 * renders the report onto a recording canvas of a chosen page size and resolution, and the test
 * checks the recorded lines, positions, fonts, pages and frames. SetUp starts the program and lets
 * its first timer tick run before any test begins. The printing tests instead trigger the print
 * action with dialogs that write a PDF into the fixture's directory. They then check the file, the
 * messages shown, and that the busy state is undone afterwards.
 */
#include "TastoraFixture.h"

#include "common/ReportLineFeed.h"
#include "keypad/KeypadReport.h"
#include "support/PdfPages.h"
#include "support/PdfPrintDialogs.h"
#include "support/RecordingReportCanvas.h"
#include "support/StoppedPrints.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTest>

namespace {

using Canvas = RecordingReportCanvas;
using Lines = QList<QStringList>;

// The header's first cell: the current date in the system locale's short format, computed when the
// check runs.
QString today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

class TastoraReport : public TastoraFixture
{
protected:
    // The first tick runs here, so its work is over before any report is written.
    void SetUp() override
    {
        start();
        firstTick();
    }

    // The report on a page of 210 mm × 297 mm at 600 dpi, unless said otherwise.
    Canvas& write(int width = 4961, int height = 7016, int dpi = 600)
    {
        // Each call replaces the canvas, so a reference returned by an earlier call dangles after
        // the next one. The default width follows from 210 / 25.4 × 600 ≈ 4961 px.
        canvas = std::make_unique<Canvas>(width, height, dpi);
        // Reads the main window's current controls and fills state, which ReportLabelLength later
        // takes together with the canvas.
        keypad::WriteKeypadReport(*canvas, state, main());
        return *canvas;
    }

    std::unique_ptr<Canvas> canvas;
    ReportState state;
    // The print tests check whether this file exists and what it holds.
    const QString pdfPath = dir.file("report.pdf");
};

} // namespace

TEST_F(TastoraReport, ListsEverySettingAndBothPinTables)
{
    // Each row is one printed line split into its cells: the header row with date, title and page
    // number, then section headings alone, then label and value pairs.
    Lines expected = {
        {today(), "Tisk nastavení VelaKeyBoard", "   Pg.- 1 -"},
        {"Spínač v klávesnici"},
        {"Doba sepnutí:", "5"},
        {"Režim spínace:", "1 impuls"},
        {"Doba mezi impulsy:", "5"},
        {"Ovládání ze VelaDP"},
        {"Doba sepnutí:", "5"},
        {"Doba pred sepnutím:", "5"},
        {"Odchozí tlacítko"},
        {"Doba sepnutí:", "5"},
        {"Doba držení tlacítka:", "2.5"},
        {"Reaguje na rozpojení", "Ne"},
        {"VelaDoorPhone"},
        {"Připojení VelaDoorPhone", "Ne"},
        {"Ovládá spínač v VelaDoorPhone", "Ano"},
        {"Nastavení klávesnice"},
        {"Čas mezi stisky tlačítek [sec] :", "2"},
        {" Zvuková signalizace ", "Ano"},
        {"Optická signalizace LED", "Ano"},
        {"Hesla spinac v klávesnici"},
    };
    // Each table has ten rows numbered 1 to 10. Only row 3 of the first table and row 10 of the
    // second carry the values set below; the others print an empty value.
    for (int n = 1; n <= 10; ++n)
        expected.append(n == 3 ? QStringList{"3", "4711"} : QStringList{QString::number(n), ""});
    expected.append({"Hesla spinac v VelaDoorPhone"});
    for (int n = 1; n <= 10; ++n)
        expected.append(n == 10 ? QStringList{"10", "12345678"} : QStringList{QString::number(n), ""});

    // A disabled setting prints as it stands: the door unit is not connected.
    main().fields().setChecked(u"CheckBox5", true);
    main().fields().setItemIndex(u"ComboBox7", 5);
    main().fields().setText(u"Edit3", "4711");
    main().fields().setText(u"Edit20", "12345678");
    // At the default page size everything fits on one page, with one frame drawn in blue.
    const Canvas& c = write();
    EXPECT_EQ(c.lines(), expected);
    EXPECT_EQ(c.pages, 1);
    ASSERT_EQ(c.frames.size(), 1);
    EXPECT_EQ(c.frames.at(0).color, QColor(Qt::blue));
}

TEST_F(TastoraReport, PlacesAndStylesEachKindOfLine)
{
    const Canvas& c = write();
    // Three columns: section headings start furthest left, labels a little to the right, values
    // far to the right.
    const int labelX = 472, sectionX = 330, valueX = 2669;
    const ReportFontStyles regular;
    // Section headings combine bold, italic and underline; labels and values carry no style flag.
    const ReportFontStyles section = ReportFontStyle::Bold | ReportFontStyle::Italic | ReportFontStyle::Underline;
    const struct
    {
        const char16_t* text;
        int x;
        int fontSize;
        ReportFontStyles style;
    } cases[] = {
        {u"Spínač v klávesnici", sectionX, 10, section},
        {u"Doba sepnutí:", labelX, 9, regular},
        {u"1 impuls", valueX, 9, regular},
        {u"Hesla spinac v VelaDoorPhone", sectionX, 10, section},
        {u"Reaguje na rozpojení", labelX, 9, regular},
        {u"Ne", valueX, 9, regular},
    };
    // Each text is looked up by its exact string. The streamed text names the failing case, since
    // the loop has no trace.
    for (const auto& e : cases) {
        const QString text = QString::fromUtf16(e.text);
        const Canvas::Text* t = c.find(text);
        ASSERT_NE(t, nullptr) << text.toStdString();
        EXPECT_EQ(t->x, e.x) << text.toStdString();
        EXPECT_EQ(t->fontSize, e.fontSize) << text.toStdString();
        EXPECT_EQ(t->style, e.style) << text.toStdString();
        EXPECT_EQ(t->background, QColor(Qt::white)) << text.toStdString();
    }
    // Header 15 mm down, two empty lines, 3 mm more, the first section.
    EXPECT_EQ(c.find("Tisk nastavení VelaKeyBoard")->y, 354);
    // At 600 dpi, 15 mm is 354.3 px and 3 mm is 70.9 px, both truncated. The three 118 px steps
    // are the header line and the two empty lines, so 354 + 354 + 70 = 778.
    EXPECT_EQ(c.find("Spínač v klávesnici")->y, 354 + 3 * 118 + 70);
    EXPECT_EQ(c.find("Tisk nastavení VelaKeyBoard")->fontSize, 12);
}

TEST_F(TastoraReport, LabelsAreCutToTheirLengthButThePinNumbersPrintWhole)
{
    // A page 200 mm wide keeps 52 characters of a label: Trunc(85 / 75 × 46).
    const QString longLabel = QString(60, u'x');
    main().control<QLabel>(QStringLiteral("Label21"))->setText(longLabel);
    main().control<QCheckBox>(QStringLiteral("CheckBox4"))->setText(QString(60, u'y'));
    main().control<QLabel>(QStringLiteral("Label5"))->setText(longLabel + "5");
    // Label21 and CheckBox4 hold 60 characters and must appear cut to 52. Label5 holds 61
    // characters and must appear uncut.
    const Canvas& c = write(4724, 7016, 600);
    EXPECT_EQ(ReportLabelLength(state, c), 52);
    EXPECT_NE(c.find(longLabel.left(52)), nullptr);
    EXPECT_NE(c.find(QString(52, u'y')), nullptr);
    EXPECT_NE(c.find(longLabel + "5"), nullptr);
}

TEST_F(TastoraReport, TitleIsTheMenuCaptionWithoutItsHotKeyMarkerOnEveryPage)
{
    // The ampersand marks the menu's hot key and must not reach the title.
    main().isk1->setText("&Print settings");
    // At 254 dpi there are 100 px per cm, so the page is 210 × 120 mm, small enough to spread the
    // report over more than two pages.
    const Canvas& c = write(2100, 1200, 254);
    ASSERT_GT(c.pages, 2);
    EXPECT_EQ(c.lines().first(), (QStringList{today(), "Print settings VelaKeyBoard", "   Pg.- 1 -"}));
    for (int page = 2; page <= c.pages; ++page) {
        // A later page's header is found as that page's 12-point text. It holds the bare caption,
        // without the suffix the first page's title carries.
        const auto header = std::find_if(c.texts.begin(), c.texts.end(), [&](const Canvas::Text& t) {
            return t.page == page && t.fontSize == 12;
        });
        ASSERT_NE(header, c.texts.end()) << page;
        EXPECT_EQ(header->text, "Print settings");
    }
    ASSERT_EQ(c.frames.size(), c.pages);
    // Every setting line is there, over all pages.
    EXPECT_EQ(c.lines().size(), 1 + 7 + 13 + 20 + c.pages - 1);
}

TEST_F(TastoraReport, PrintsToThePrinterChosenInTheDialog)
{
    PdfPrintDialogs printing(dialogs, pdfPath);
    bool busy = false;
    // whenShown runs while the print dialog is up, so busy records whether the print action was
    // disabled and a wait cursor set at that moment.
    printing.whenShown = [&](QPrinter&) {
        busy = !main().isk1->isEnabled() && QApplication::overrideCursor()
               && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    dialogs.answerPrint(true);
    main().isk1->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(busy);
    // Both must be restored once the print has finished.
    EXPECT_TRUE(main().isk1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QFile file(pdfPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // The PDF stores the job title as big-endian UTF-16: a byte-order mark, then each ASCII byte
    // preceded by a zero byte.
    QByteArray jobTitle("\xfe\xff"); // the document's title, in UTF-16
    for (char ch : QByteArray("VelaKeyBoard print"))
        jobTitle.append('\0').append(ch);
    EXPECT_TRUE(pdf.contains(jobTitle));
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(TastoraReport, ACancelledDialogPrintsNothingAndAFailureIsShown)
{
    {
        PdfPrintDialogs printing(dialogs, pdfPath);
        dialogs.answerPrint(false);
        main().isk1->trigger();
        // Declining the shown dialog leaves no file and raises no message.
        EXPECT_EQ(printing.shown, 1);
        EXPECT_FALSE(QFile::exists(pdfPath));
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
    // A directory that does not exist makes the PDF unwritable; the single message names the full
    // path.
    PdfPrintDialogs printing(dialogs, dir.file("missing/report.pdf"));
    dialogs.answerPrint(true);
    main().isk1->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"Unable to write to " + dir.file("missing/report.pdf") + ". File not found"});
    EXPECT_TRUE(main().isk1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TastoraReport, APrintToAFullDiskIsToldAndKeepsTheOldFile)
{
    PdfPrintDialogs printing(dialogs, pdfPath);
    // The lambda makes one print to the PDF path it is given and returns only that print's
    // messages, since earlier ones are cleared first.
    expectStoppedPrintsToldAndOldPdfKept([&](const QString& pdf) {
        printing.pdf = pdf;
        dialogs.messages.clear();
        dialogs.answerPrint(true);
        main().isk1->trigger();
        EXPECT_TRUE(main().isk1->isEnabled());
        return dialogs.messages;
    });
}
