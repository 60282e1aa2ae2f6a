/*
 * Lays out a printed report of the door-unit settings. SettingsReportWriter walks the main
 * window's pages in a fixed order. For each page it prints the tab caption as a section heading,
 * then label/value rows. Labels come from the windows' own controls and values from SettingFields,
 * so the report follows the current language and contents. Every position and line advance goes
 * through the shared ReportState and ReportLineFeed. PrintSettingsReport wraps this in the print
 * dialog and a printer canvas, which it finishes only after writing.
 */
#include "PrintSettingsReport.h"

#include "TForm1.h"
#include "TForm10.h"
#include "common/PrinterReportCanvas.h"
#include "common/ReportLineFeed.h"
#include "link/SettingFields.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace doorphone {

namespace {

constexpr ReportFontStyles Regular = {};
constexpr ReportFontStyles Bold = ReportFontStyle::Bold;
// Style of the page section headings.
constexpr ReportFontStyles SectionStyle = ReportFontStyle::Bold | ReportFontStyle::Italic | ReportFontStyle::Underline;

// Picks the visible text for the control's type; any other widget gives its window title.
QString captionOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return control->windowTitle();
}

// How many call buttons the number rows cover. A count the window shows as
// four buttons (any number but 1 and 2, kept from the device) prints all four.
int reportedButtons(const QString& panelButtons)
{
    bool isNumber = false;
    const int count = panelButtons.toInt(&isNumber);
    // Text that is no number, such as an empty count, prints one row.
    if (!isNumber)
        return 1;
    return count == 1 || count == 2 ? count : 4;
}

class SettingsReportWriter
{
public:
    // The menu caption is read once. It serves as the report's title and header and is passed to
    // every line feed.
    SettingsReportWriter(ReportCanvas& canvas, ReportState& state, TForm1& window, const TForm10& dialog)
        : canvas_(canvas)
        , state_(state)
        , window_(window)
        , dialog_(dialog)
        , menuCaption_(window.isknastaven1->text())
    {
    }

    void write()
    {
        ReportBegin(state_, canvas_, menuCaption_);
        // labelLength_ is set only here, and every cut() depends on it, so no row may be written
        // before write() runs.
        labelLength_ = ReportLabelLength(state_, canvas_);
        canvas_.setBrushColor(Qt::white);
        ReportHeader(state_, canvas_, menuCaption_ + QStringLiteral(" VelaDoorPhone"));
        lineFeed();
        lineFeed();

        canvas_.setFontSize(10);
        canvas_.setFontStyle(Bold);
        canvas_.textOut(state_.ReportLabelX, state_.ReportLineY, caption("Label161"));
        // The button count prints as stored, not as reportedButtons interprets it.
        canvas_.textOut(state_.ReportValueX, state_.ReportLineY, window_.Transfer.PanelButtons);
        // Adds extra space before the first section, on top of the line feed that follows.
        state_.ReportLineY += ReportDots(3, state_.ReportDotsPerMm);
        lineFeed();

        // Pages print in this fixed order, so the number page (TabSheet1) comes last.
        writeBasicPage();
        writeSwitchPage();
        writeTimePage();
        writeNumberPage();
        ReportEnd(state_, canvas_);
    }

private:
    void writeBasicPage()
    {
        section(window_.TabSheet3);
        // Only one radio of each pair is tested; if neither is checked, the second button's
        // caption prints.
        row(caption("GroupBox13"), caption(checked("RadioButton6") ? "RadioButton6" : "RadioButton7"));
        row(caption("GroupBox14"), caption(checked("RadioButton8") ? "RadioButton8" : "RadioButton9"));
        row(caption("GroupBox15"), caption(checked("RadioButton10") ? "RadioButton10" : "RadioButton11"));
        groupCaption("GroupBox16", Regular);
        row(caption("Label154"), value("Edit140"));
        groupCaption("GroupBox17", Regular);
        row(caption("Label156"), value("Edit142"));
        row(caption("Label157"), value("Edit143"));
        // On this page only the password label is cut to the label length.
        row(cut("Label158"), value("Edit144"));
    }

    void writeSwitchPage()
    {
        section(window_.TabSheet4);
        // RadioButton15 is the fallback when none of the first three switch modes is checked.
        const char* mode = "RadioButton15";
        for (const char* radio : {"RadioButton12", "RadioButton13", "RadioButton14"}) {
            if (checked(radio)) {
                mode = radio;
                break;
            }
        }
        row(caption("GroupBox18"), caption(mode));
        groupCaption("GroupBox5", Bold);
        row(cut("Label140"), value("Edit129"));
        row(cut("Label141"), value("Edit130"));
        row(cut("Label142"), value("Edit131"));
        row(cut("Label143"), value("Edit132"));
        groupCaption("GroupBox6", Bold);
        row(cut("Label8"), value("Edit5"));
        row(cut("Label9"), value("Edit6"));
        row(cut("Label10"), value("ComboBox12"));
        canvas_.setFontStyle(Bold);
        // The switch time prints its label bold and its value regular, which row() can't do.
        canvas_.textOut(state_.ReportLabelX, state_.ReportLineY, cut("Label144"));
        canvas_.setFontStyle(Regular);
        canvas_.textOut(state_.ReportValueX, state_.ReportLineY, value("Edit133"));
        lineFeed();
    }

    // The hidden twins hold the time values the file and the device use.
    void writeTimePage()
    {
        section(window_.TabSheet5);
        groupCaption("GroupBox22", Bold);
        row(cut("Label149"), value("Edit145"));
        row(cut("Label150"), value("Edit146"));
        row(cut("Label151"), value("Edit147"));
        row(cut("Label152"), value("Edit148"));
        row(cut("Label159"), value("Edit149"));
        row(cut("Label160"), value("Edit150"));
        groupCaption("GroupBox21", Bold);
        row(cut("Label162"), value("Edit152"));
        row(cut("Label163"), value("Edit153"));
        row(cut("Label164"), value("Edit154"));
        row(cut("Label165"), value("Edit155"));
        groupCaption("GroupBox24", Bold);
        // Check boxes print as the localised yes and no words.
        for (const char* box : {"CheckBox3", "CheckBox4", "CheckBox5"})
            row(cut(box), yesNo(box));
        groupCaption("GroupBox4", Regular);
        row(cut("CheckBox2"), yesNo("CheckBox2"));
        groupCaption("Button2", Bold);
        // These labels come from the tone-detection dialog. The values come from the main window's
        // fields under their TForm10-prefixed names, the same names the settings file uses.
        row(ReportCutLabel(dialog_.Label150->text(), labelLength_), value("TForm10.ComboBox2"));
        row(ReportCutLabel(dialog_.Label149->text(), labelLength_), value("TForm10.ComboBox1"));
        row(ReportCutLabel(dialog_.Label151->text(), labelLength_), value("TForm10.ComboBox3"));
    }

    // Prints its own heading instead of using section(), so the two group column titles share the
    // heading line.
    void writeNumberPage()
    {
        lineFeed();
        canvas_.setFontSize(10);
        canvas_.setFontStyle(SectionStyle);
        canvas_.textOut(state_.ReportSectionX, state_.ReportLineY, pageCaption(window_.TabSheet1));
        canvas_.setFontSize(9);
        canvas_.setFontStyle(ReportFontStyle::Underline);
        canvas_.textOut(state_.ReportNumberX1, state_.ReportLineY, caption("GroupBox1"));
        canvas_.textOut(state_.ReportNumberX2, state_.ReportLineY, caption("GroupBox2"));
        canvas_.setFontStyle(Regular);
        lineFeed();

        const char* const labels[] = {"Label4", "Label5", "Label6", "Label7"};
        const char* const group1[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
        const char* const group2[] = {"Edit65", "Edit66", "Edit67", "Edit68"};
        // Rows cover only the buttons the panel has, up to the four table entries.
        const int buttons = reportedButtons(window_.Transfer.PanelButtons);
        for (int b = 0; b < buttons; ++b) {
            const QString number1 = value(group1[b]);
            const QString number2 = value(group2[b]);
            // A button with neither number set prints no row.
            if (number1.isEmpty() && number2.isEmpty())
                continue;
            canvas_.textOut(state_.ReportLabelX, state_.ReportLineY, caption(labels[b]));
            canvas_.textOut(state_.ReportNumberX1, state_.ReportLineY, number1);
            canvas_.textOut(state_.ReportNumberX2, state_.ReportLineY, number2);
            lineFeed();
        }
    }

    void lineFeed() { ReportLineFeed(state_, canvas_, menuCaption_); }

    // Label and value share one line at the fixed label and value X positions.
    void row(const QString& label, const QString& value)
    {
        canvas_.textOut(state_.ReportLabelX, state_.ReportLineY, label);
        canvas_.textOut(state_.ReportValueX, state_.ReportLineY, value);
        lineFeed();
    }

    void groupCaption(const char* group, ReportFontStyles style)
    {
        // The style is reset to Regular after the caption, so the following rows print plain.
        canvas_.setFontStyle(style);
        canvas_.textOut(state_.ReportLabelX, state_.ReportLineY, caption(group));
        canvas_.setFontStyle(Regular);
        lineFeed();
    }

    void section(QWidget* page)
    {
        canvas_.setFontSize(10);
        canvas_.setFontStyle(SectionStyle);
        canvas_.textOut(state_.ReportSectionX, state_.ReportLineY, pageCaption(page));
        canvas_.setFontSize(9);
        canvas_.setFontStyle(Regular);
        lineFeed();
    }

    QString pageCaption(QWidget* page) const
    {
        // The tab text is found through the page's index in PageControl1.
        return window_.PageControl1->tabText(window_.PageControl1->indexOf(page));
    }

    QString caption(const char* control) const { return captionOf(window_.control<QWidget>(control)); }
    QString cut(const char* control) const { return ReportCutLabel(caption(control), labelLength_); }
    QString value(const char* field) const { return window_.fields().text(QString::fromLatin1(field)); }
    bool checked(const char* field) const { return window_.fields().isChecked(QString::fromLatin1(field)); }

    QString yesNo(const char* box) const
    {
        return window_.Texts[checked(box) ? TextTable::YesWord : TextTable::NoWord];
    }

    ReportCanvas& canvas_;
    ReportState& state_;
    TForm1& window_;
    const TForm10& dialog_;
    const QString menuCaption_;
    int labelLength_ = 0;
};

} // namespace

void WriteSettingsReport(ReportCanvas& canvas, ReportState& state, TForm1& window, const TForm10& dialog)
{
    SettingsReportWriter(canvas, state, window, dialog).write();
}

void PrintSettingsReport(TForm1& window, const TForm10& dialog, QPrinter& printer)
{
    // A cancelled dialog returns before any canvas is created, so nothing is printed.
    if (!dialogs::RunPrintDialog(printer))
        return;
    PrinterReportCanvas canvas(printer, QStringLiteral("Orvex-Manager print"));
    ReportState state;
    WriteSettingsReport(canvas, state, window, dialog);
    // Finished only after the whole report is written.
    canvas.finish();
}

} // namespace doorphone
