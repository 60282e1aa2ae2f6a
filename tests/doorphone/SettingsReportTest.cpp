/*
 * Tests the printed settings report of the doorphone window, both on a recording canvas and
 * through the print command. The fixture starts the program and lets the first timer tick run, and
 * only then does the window take input. The write helper renders the report into a fresh recording
 * canvas from the main window, Form10 and a shared ReportState. Tests then compare the canvas's
 * text lines, positions, styles, page count and page frames. The print tests swap the print dialog
 * for one that writes a PDF file, and they check the busy state, the cursor and the error messages
 * around the dialog.
 */
#include "VestiboFixture.h"

#include "common/ReportLineFeed.h"
#include "doorphone/PrintSettingsReport.h"
#include "doorphone/TForm10.h"
#include "support/PdfPages.h"
#include "support/PdfPrintDialogs.h"
#include "support/RecordingReportCanvas.h"
#include "support/StoppedPrints.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

#include <functional>

using doorphone::TextTable;

namespace {

using Canvas = RecordingReportCanvas;
using Lines = QList<QStringList>;

// Gives the date as the header prints it: the system locale's short format for the current date.
QString today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// Each test starts with a running program whose first tick has passed. Later calls to write() work
// on the window's current field values.
class SettingsReport : public VestiboFixture
{
protected:
    void SetUp() override
    {
        // start() builds the program, and firstTick() runs the timer tick that enables the main
        // window. The tests then edit fields and trigger actions as a user could.
        start();
        firstTick();
    }

    // The report on a page of 210 mm × 297 mm at 600 dpi, unless said otherwise.
    Canvas& write(int width = 4961, int height = 7016, int dpi = 600)
    {
        // Each call replaces the previous canvas, so a reference returned by an earlier call must
        // not be used after the next write. The numbers match the page: 210 mm / 25.4 × 600 dpi ≈
        // 4961 wide and 297 mm ≈ 7016 high.
        canvas = std::make_unique<Canvas>(width, height, dpi);
        doorphone::WriteSettingsReport(*canvas, state, main(), *program->forms().Form10);
        return *canvas;
    }

    // The lines after the number memory's column headings, on a page long
    // enough for all of them.
    Lines numberRows()
    {
        // A height of 9000 instead of 7016 keeps every number row on page 1, so the rows follow
        // the heading in one run of lines.
        const Lines lines = write(4961, 9000).lines();
        const qsizetype heading = lines.indexOf(QStringList{"Paměť čísel. 1- 16", " Skupina 1 / DEN ", " Skupina 2 / NOC "});
        // A missing heading row gives a single marker line instead of an empty list. A comparison
        // then fails with a readable value rather than matching an empty expectation.
        return heading < 0 ? Lines{{"no headings"}} : lines.mid(heading + 1);
    }

    void setCaption(const char* name, const QString& text)
    {
        // The caption goes to whichever of label, button or group box the control turns out to be.
        // Any other widget type is left unchanged without a failure.
        QWidget* control = main().control<QWidget>(name);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(text);
    }

    QByteArray printedPdf()
    {
        QFile file(pdfPath);
        // An unopenable or absent file gives an empty array, so the later startsWith("%PDF") check
        // fails instead of throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<Canvas> canvas;
    ReportState state;
    // dir belongs to the base fixture and is built first, so the path is ready before any test
    // runs.
    const QString pdfPath = dir.file("report.pdf");
};

} // namespace

TEST_F(SettingsReport, ListsEverySettingAsTheWindowGroupsIt)
{
    // Each inner list is one printed line, split into its text items from left to right. The first
    // line is the page header with date, title and page marker.
    const Lines expected = {
        {today(), "Tisk nastavení VelaDoorPhone", "   Pg.- 1 -"},
        {"Počet tlačítek na základním modulu :", "4"},
        {"Základní parametry"},
        {" Druh volby ", "Tónová (DTMF)"},
        {" Režim volby čísel ", "Režim Den / Noc"},
        {" Znak prodloužení hovoru ", "*  - hvězdička"},
        {" Zavěšení z telefonu "},
        {"Kód pro zavěšení :", "51"},
        {" Přepínání Den / Noc "},
        {"Kód přepnutí na DEN :", "81"},
        {"Kód přepnutí na NOC :", "82"},
        {"Servisní heslo pro přístup do programování vrátného\nz t", "1234"}, // cut to 55
        {"Spínače"},
        {" Mód spínače ", "Spínač (např. ovládání zámku)"},
        {" Ovládání 1 impuls (standard) "},
        {"Heslo v režimu DEN+NOC :", ""},
        {"Heslo v režimu DEN :", ""},
        {"Heslo v režimu NOC :", ""},
        {"Kód sepnutí z telefonu :", "51"},
        {" Ovládání 2 impulsy "},
        {"Heslo v režimu DEN+NOC :", ""},
        {"Kód sepnutí z telefonu :", "52"},
        {"Doba mezi impulsy [sec] :", "5"},
        {"Doba sepnutí spínače [sec] :", "5"},
        {"Časové parametry"},
        {" Provoz "},
        {"Maximální doba hovoru [min] :", "2"},
        {"Počet zazvonění než vrátný vyzvedne :", "2"},
        {"Čas mezi stisky tlačítek [sec] :", "2"},
        {"Čas zavěšení před opakováním volby [sec] :", "2"},
        {"Čas pro zahájení vytáčení volby [sec] :", "1"},
        {"Počet vyzváněnínež opakuje volbu (odchozí hovor) :", "6"},
        {" Volba "},
        {"Délka tónu DTMF volby [ms] :", "100"},
        {"Délka mezery DTMF volby [ms] :", "100"},
        {"Délka Flash volby [ms] :", "300"},
        {"Délka Pausy / Mezičíslicové mezery volby [ms] :", "800"},
        {" Zvuková signalizace "},
        {"Vyzvednutí a zavěšení linky", "Ano"},
        {"Ostatní tóny", "Ano"},
        {"Otevření zámku", "Ne"},
        {" Opožděné přihlášení "},
        {"Zpoždění startu pro nové ústředny", "Ne"},
        {"Detekce tónů"},
        {"Kmitočet detekovaného tónu [Hz]:", "350-500"},
        {"Počet obsazovacích tónů než se zavěsí:", "8"},
        {"Doba trvání trvalého tónu než se zavěsí [sec]:", "4"},
        {"Paměť čísel. 1- 16", " Skupina 1 / DEN ", " Skupina 2 / NOC "},
    };
    // Edit144 holds the service password. It gets four digits here, since the print command
    // refuses anything else, as the last test shows.
    main().fields().setText(u"Edit144", "1234");
    const Canvas& c = write();
    EXPECT_EQ(c.lines(), expected);
    EXPECT_EQ(c.pages, 1);
    // The single frame comes from the closing call, because there is no page break before it.
    ASSERT_EQ(c.frames.size(), 1); // the closing call frames the only page
    EXPECT_EQ(c.frames.at(0).color, QColor(Qt::blue));
}

TEST_F(SettingsReport, PlacesAndStylesEachKindOfLine)
{
    const Canvas& c = write();
    // These are the left edges at 600 dpi: section headings stand further left than labels, and
    // values start in their own column.
    const int labelX = 472, sectionX = 330, valueX = 2669;
    const ReportFontStyles regular, bold = ReportFontStyle::Bold;
    const ReportFontStyles section = ReportFontStyle::Bold | ReportFontStyle::Italic | ReportFontStyle::Underline;
    const struct
    {
        const char16_t* text;
        int x;
        int fontSize;
        ReportFontStyles style;
    } cases[] = {
        {u"Počet tlačítek na základním modulu :", labelX, 10, bold},
        {u"Základní parametry", sectionX, 10, section},
        {u" Druh volby ", labelX, 9, regular},
        {u"Tónová (DTMF)", valueX, 9, regular},
        {u" Zavěšení z telefonu ", labelX, 9, regular},
        {u" Ovládání 1 impuls (standard) ", labelX, 9, bold},
        {u"Heslo v režimu DEN :", labelX, 9, regular},
        {u"Doba sepnutí spínače [sec] :", labelX, 9, bold},
        {u" Provoz ", labelX, 9, bold},
        {u" Opožděné přihlášení ", labelX, 9, regular},
        {u"Detekce tónů", labelX, 9, bold},
        {u"350-500", valueX, 9, regular},
        {u"Paměť čísel. 1- 16", sectionX, 10, section},
        {u" Skupina 1 / DEN ", 1850, 9, ReportFontStyle::Underline},
        {u" Skupina 2 / NOC ", 3464, 9, ReportFontStyle::Underline},
    };
    for (const auto& e : cases) {
        const QString text = QString::fromUtf16(e.text);
        const Canvas::Text* t = c.find(text);
        ASSERT_NE(t, nullptr) << text.toStdString();
        EXPECT_EQ(t->x, e.x) << text.toStdString();
        EXPECT_EQ(t->fontSize, e.fontSize) << text.toStdString();
        EXPECT_EQ(t->style, e.style) << text.toStdString();
        // Every checked item must be drawn on a white background, whatever its style.
        EXPECT_EQ(t->background, QColor(Qt::white)) << text.toStdString();
    }
    // Header 15 mm down, two empty lines, the button count, 3 mm more, the first section.
    EXPECT_EQ(c.find("Tisk nastavení VelaDoorPhone")->y, 354);
    EXPECT_EQ(c.find("Počet tlačítek na základním modulu :")->y, 354 + 2 * 118);
    EXPECT_EQ(c.find("Základní parametry")->y, 354 + 3 * 118 + 70);
    // The switch time's value is regular beside its bold label.
    const Canvas::Text* label = c.find("Doba sepnutí spínače [sec] :");
    // The value has no text of its own to search for, so it is found as the item on the label's
    // row in the value column.
    const auto value = std::find_if(c.texts.begin(), c.texts.end(), [&](const Canvas::Text& t) {
        return t.y == label->y && t.x == valueX;
    });
    ASSERT_NE(value, c.texts.end());
    EXPECT_EQ(value->style, regular);
}

TEST_F(SettingsReport, TitleIsTheMenuCaptionWithoutItsHotKeyMarker)
{
    // A page 120 mm high at 254 dpi holds a dozen lines, so the report runs on.
    main().isknastaven1->setText("&Print settings");
    // At 254 dpi one millimetre is 10 dots, so the page is 210 mm × 120 mm. Only a dozen lines
    // fit, which forces a report of more than two pages.
    const Canvas& c = write(2100, 1200, 254);
    ASSERT_GT(c.pages, 2);
    // The "&" that marks the menu's hot key is dropped, and the first page's title gets the
    // product name after it.
    EXPECT_EQ(c.lines().first(), (QStringList{today(), "Print settings VelaDoorPhone", "   Pg.- 1 -"}));
    for (int page = 2; page <= c.pages; ++page) {
        const auto header = std::find_if(c.texts.begin(), c.texts.end(), [&](const Canvas::Text& t) {
            // Pages after the first carry a 12-point header with the caption alone, and it is
            // found here by page number and font size.
            return t.page == page && t.fontSize == 12;
        });
        ASSERT_NE(header, c.texts.end()) << page;
        EXPECT_EQ(header->text, "Print settings");
        // "Print settings" has 14 characters at size 12. Half its width, from the canvas's
        // per-point character width, is taken off 1130.
        EXPECT_EQ(header->x, 1130 - 14 * 12 * Canvas::Width / 2); // centred as printed
        EXPECT_NE(c.find(QStringLiteral("   Pg.- %1 -").arg(page)), nullptr);
    }
    // Each page is framed once, the last one by the closing call.
    ASSERT_EQ(c.frames.size(), c.pages);
    for (int page = 1; page <= c.pages; ++page)
        EXPECT_EQ(c.frames.at(page - 1).page, page);
}

TEST_F(SettingsReport, NumberRowsFollowThePanelsButtonCount)
{
    // Group 1 (day) numbers go in Edit1 to Edit4 and group 2 (night) numbers in Edit65 to Edit68.
    // Button 2 is left empty in both groups.
    const char* const group1[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const char* const group2[] = {"Edit65", "Edit66", "Edit67", "Edit68"};
    const char* const day[] = {"111", "", "333", "444"};
    const char* const night[] = {"", "", "3333", ""};
    for (int b = 0; b < 4; ++b) {
        main().fields().setText(QString::fromLatin1(group1[b]), QString::fromLatin1(day[b]));
        main().fields().setText(QString::fromLatin1(group2[b]), QString::fromLatin1(night[b]));
    }
    const Lines one = {{"Tlačítko 1", "111", ""}};
    const Lines four = {{"Tlačítko 1", "111", ""}, {"Tlačítko 3", "333", "3333"}, {"Tlačítko 4", "444", ""}};
    const struct
    {
        const char* panelButtons;
        Lines rows;
    } cases[] = {
        {"1", one},
        {"2", one}, // button 2 has no number
        {"4", four},
        {"", one},
        {"3", four}, // a count kept from the device shows four buttons in the window
    };
    // The same numbers give different rows depending only on the panel's button count. With "4",
    // button 2 is skipped because both its numbers are empty, leaving rows 1, 3 and 4.
    for (const auto& c : cases) {
        main().Transfer.PanelButtons = QString::fromLatin1(c.panelButtons);
        EXPECT_EQ(numberRows(), c.rows) << "buttons " << c.panelButtons;
    }

    // Once button 2 has a night number, its row is printed with an empty day column. The night
    // number still lands at state.ReportNumberX2, the second column's position.
    main().Transfer.PanelButtons = "2";
    main().fields().setText(u"Edit66", "22");
    EXPECT_EQ(numberRows(), (Lines{{"Tlačítko 1", "111", ""}, {"Tlačítko 2", "", "22"}}));
    const Canvas::Text* number = canvas->find("22");
    EXPECT_EQ(number->x, state.ReportNumberX2);
}

TEST_F(SettingsReport, NoNumbersLeaveTheHeadingsAlone)
{
    const Lines lines = write().lines();
    // With no numbers filled in, the column headings are the last line of the report and no empty
    // rows follow.
    EXPECT_EQ(lines.last(), (QStringList{"Paměť čísel. 1- 16", " Skupina 1 / DEN ", " Skupina 2 / NOC "}));
}

TEST_F(SettingsReport, LongLabelsAreCutWhereTheReportSaysSo)
{
    // 70 characters is past the 55 at which some captions are cut. Appending the control name
    // makes each whole caption unique.
    const QString longText = QString(70, u'x');
    const QString cut = QString(55, u'x');
    const char* const cutLabels[] = {"Label140", "Label149", "Label165", "Label10", "Label144", "CheckBox3",
                                     "CheckBox2"};
    const char* const wholeLabels[] = {"Label154", "Label156", "Label157", "Label161", "RadioButton6",
                                       "GroupBox13", "Label4"};
    // Captions are set before the single write, so one report shows every label at once.
    const Lines lines = [&] {
        for (const char* name : cutLabels)
            setCaption(name, longText + QString::fromLatin1(name));
        for (const char* name : wholeLabels)
            setCaption(name, longText + QString::fromLatin1(name));
        program->forms().Form10->Label151->setText(longText + "Label151");
        main().fields().setText(u"Edit1", "1");
        return write().lines();
    }();
    const auto printed = [&](const QString& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const QStringList& l) { return l.contains(text); });
    };
    // Cut captions end up as exactly 55 "x" characters, losing the name suffix. This matches the
    // seven listed labels plus Form10's Label151.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const QStringList& l) { return l.contains(cut); }),
              std::size(cutLabels) + 1); // and the tone dialog's label
    for (const char* name : wholeLabels)
        EXPECT_TRUE(printed(longText + QString::fromLatin1(name))) << name;
}

TEST_F(SettingsReport, ChoicesPrintTheCheckedCaptionAndTheLanguagesYesNo)
{
    // These radio buttons choose the other option in the dial type, number mode and extension key
    // groups. The two check boxes flip the line-sound and delayed-start answers.
    main().control<QRadioButton>("RadioButton7")->setChecked(true);
    main().control<QRadioButton>("RadioButton8")->setChecked(true);
    main().control<QRadioButton>("RadioButton11")->setChecked(true);
    main().control<QCheckBox>("CheckBox3")->setChecked(false);
    main().control<QCheckBox>("CheckBox2")->setChecked(true);
    // Yes and No answers come from the language's text table, so overriding the table entries
    // changes the printed words.
    main().Texts[TextTable::YesWord] = "Yes";
    main().Texts[TextTable::NoWord] = "No";
    const Lines lines = write().lines();
    for (const QStringList& line : {QStringList{" Druh volby ", "Impulsní"},
                                    QStringList{" Režim volby čísel ", "2 skupiny čísel"},
                                    QStringList{" Znak prodloužení hovoru ", "#  - křížek"},
                                    QStringList{"Vyzvednutí a zavěšení linky", "No"},
                                    QStringList{"Ostatní tóny", "Yes"},
                                    QStringList{"Zpoždění startu pro nové ústředny", "Yes"}})
        EXPECT_TRUE(lines.contains(line)) << line.join('|').toStdString();

    const struct
    {
        const char* checked;
        const char16_t* printed;
    } modes[] = {
        {"RadioButton13", u"Kamera (po dobu hovoru sepnuto)"},
        {"RadioButton14", u"Osvětlení (ovl. osvětlení před domem)"},
        {"RadioButton15", u"Tlačítko (sepne od zmačknutého tlačítka)"},
        {"RadioButton12", u"Spínač (např. ovládání zámku)"},
    };
    for (const auto& m : modes) {
        // Each mode is checked in turn and the report is written again. The last entry,
        // RadioButton12, brings back the mode that the first test expects.
        main().fields().setChecked(QString::fromLatin1(m.checked), true);
        EXPECT_TRUE(write().lines().contains(QStringList({" Mód spínače ", QString::fromUtf16(m.printed)})))
            << m.checked;
    }
}

TEST_F(SettingsReport, TimesComeFromTheHiddenTwinsAndTheToneDialog)
{
    // The twins are what the file and the device use; the visible choices
    // are left out of step on purpose.
    const struct
    {
        const char* twin;
        const char* combo;
        const char16_t* label;
        const char* value;
    } cases[] = {
        {"Edit133", "ComboBox11", u"Doba sepnutí spínače [sec] :", "40"},
        {"Edit146", "ComboBox2", u"Počet zazvonění než vrátný vyzvedne :", "7"},
        {"Edit155", "ComboBox10", u"Délka Pausy / Mezičíslicové mezery volby [ms] :", "600"},
    };
    for (const auto& c : cases) {
        // The visible combo gets "9" while its twin gets the real value, so the check can tell
        // which of the two the report reads.
        main().fields().setText(QString::fromLatin1(c.combo), "9");
        main().fields().setText(QString::fromLatin1(c.twin), QString::fromLatin1(c.value));
    }
    // The detection values come from Form10's combos. Its Label149 supplies the caption printed
    // beside the busy tone count.
    main().fields().setText(u"TForm10.ComboBox2", "600-750");
    main().fields().setText(u"TForm10.ComboBox1", "10");
    program->forms().Form10->Label149->setText("Busy tones:");
    const Lines lines = write().lines();
    for (const auto& c : cases)
        EXPECT_TRUE(lines.contains(QStringList({QString::fromUtf16(c.label), QString::fromLatin1(c.value)})))
            << c.twin;
    EXPECT_TRUE(lines.contains(QStringList({"Kmitočet detekovaného tónu [Hz]:", "600-750"})));
    EXPECT_TRUE(lines.contains(QStringList({"Busy tones:", "10"})));
}

TEST_F(SettingsReport, PrintsToThePrinterChosenInTheDialog)
{
    PdfPrintDialogs printing(dialogs, pdfPath);
    printing.pageSize = QPageSize::A5; // 148 mm × 210 mm
    bool busy = false;
    // The check runs while the dialog is open: the menu action must be disabled and the override
    // cursor must be the wait cursor.
    printing.whenShown = [&](QPrinter&) {
        busy = !main().isknastaven1->isEnabled() && QApplication::overrideCursor()
               && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    main().fields().setText(u"Edit1", "123");
    dialogs.answerPrint(true);
    main().isknastaven1->trigger();

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(printing.shown, 1);
    EXPECT_TRUE(busy);
    // After the print, the action is enabled again and no override cursor is left behind.
    EXPECT_TRUE(main().isknastaven1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QByteArray pdf = printedPdf();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // PDF text strings in UTF-16 start with the byte order mark FE FF. After it, each ASCII
    // character becomes a zero byte followed by the character.
    QByteArray jobTitle("\xfe\xff"); // the document's title, in UTF-16
    for (char c : QByteArray("Orvex-Manager print"))
        jobTitle.append('\0').append(c);
    EXPECT_TRUE(pdf.contains(jobTitle));
    // The same report on the recording canvas of the same page size.
    const int pages = write(5834 /* 148 mm at 1200 dpi, whole points */, 9921, 1200).pages;
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(pdfPageCount(pdf), pages);
}

TEST_F(SettingsReport, CancelledDialogPrintsNothing)
{
    PdfPrintDialogs printing(dialogs, pdfPath);
    dialogs.answerPrint(false);
    main().isknastaven1->trigger();
    EXPECT_EQ(printing.shown, 1);
    // A refused dialog must not create the output file at all.
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(main().isknastaven1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SettingsReport, AFileThatCantBeWrittenIsToldAndTheCommandRecovers)
{
    // The folder "missing" does not exist, so the PDF can't be opened for writing.
    PdfPrintDialogs printing(dialogs, dir.file("missing/report.pdf"));
    dialogs.answerPrint(true);
    main().isknastaven1->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"Unable to write to " + dir.file("missing/report.pdf") + ". File not found"});
    EXPECT_TRUE(main().isknastaven1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SettingsReport, APrintToAFullDiskIsToldAndKeepsTheOldFile)
{
    PdfPrintDialogs printing(dialogs, pdfPath);
    // The helper calls this once for each way a print can stop, each time with its own PDF path,
    // and checks the returned messages. Messages are cleared first so each run returns only its
    // own.
    expectStoppedPrintsToldAndOldPdfKept([&](const QString& pdf) {
        printing.pdf = pdf;
        dialogs.messages.clear();
        dialogs.answerPrint(true);
        main().isknastaven1->trigger();
        EXPECT_TRUE(main().isknastaven1->isEnabled());
        return dialogs.messages;
    });
}

TEST_F(SettingsReport, TheFocusedFieldCountsBeforeThePrint)
{
    // activate() makes the window active, so setFocus and the typed keys reach the combo.
    activate();
    PdfPrintDialogs printing(dialogs, pdfPath);
    QString ringsWhenAsked;
    printing.whenShown = [&](QPrinter&) { ringsWhenAsked = text("Edit150"); };
    main().PageControl1->setCurrentIndex(2);
    combo("ComboBox6")->setFocus();
    combo("ComboBox6")->lineEdit()->selectAll();
    // The typed "7" is still only in the combo's editor. Triggering the print must commit it
    // first, and its twin Edit150 then reads "07" when the dialog shows.
    QTest::keyClicks(combo("ComboBox6")->lineEdit(), "7");
    dialogs.answerPrint(false);
    main().isknastaven1->trigger();
    EXPECT_EQ(ringsWhenAsked, "07");

    // A refused value asks for no printer.
    main().PageControl1->setCurrentIndex(0);
    edit("Edit144")->setFocus();
    // An empty password fails the four-digit check, which runs before the dialog. So shown stays
    // at 1 from the first trigger.
    edit("Edit144")->clear();
    main().isknastaven1->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"Heslo musí obsahovat 4 číslice"});
    EXPECT_EQ(printing.shown, 1);
}
