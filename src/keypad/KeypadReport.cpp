/*
 * Prints the main window's settings as a report. KeypadReportWriter walks a fixed list of group
 * boxes, labels, combo boxes, check boxes and PIN edits. It looks each one up on the window by
 * object name and writes label/value lines on a ReportCanvas, moving the shared ReportState line
 * position down. WriteKeypadReport runs the writer on any canvas; PrintSettings adds the print
 * dialog and a printer canvas.
 */
#include "KeypadReport.h"

#include "KeypadImage.h"
#include "TForm1.h"
#include "common/PrinterReportCanvas.h"
#include "common/ReportLineFeed.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace keypad {

namespace {

// Group titles are drawn bold, italic and underlined to set sections apart from their lines.
constexpr ReportFontStyles SectionStyle = ReportFontStyle::Bold | ReportFontStyle::Italic | ReportFontStyle::Underline;

class KeypadReportWriter
{
public:
    // The page-setup menu item's caption is read once. It serves as the report's title and is
    // passed to every line feed.
    KeypadReportWriter(ReportCanvas& canvas, ReportState& state, const TForm1& window)
        : canvas_(canvas)
        , state_(state)
        , window_(window)
        , menuCaption_(window.isk1->text())
    {
    }

    // ReportBegin runs first. labelLength_ is then taken once from the state and canvas, and every
    // label after it is cut to that length.
    void write()
    {
        ReportBegin(state_, canvas_, menuCaption_);
        labelLength_ = ReportLabelLength(state_, canvas_);
        canvas_.setBrushColor(Qt::white);
        canvas_.setFontSize(9);
        canvas_.setFontStyle({});
        ReportHeader(state_, canvas_, menuCaption_ + QStringLiteral(" VelaKeyBoard"));
        canvas_.setFontSize(10);
        lineFeed();
        lineFeed();

        // A 3 mm gap, converted with the state's dots per millimetre, comes before the first
        // section.
        state_.ReportLineY += ReportDots(3, state_.ReportDotsPerMm);
        lineFeed();
        section("KitGroupBox2");
        choice("Label21", "ComboBox1");
        choice("Label24", "ComboBox4");
        choice("Label25", "ComboBox5");
        section("KitGroupBox5");
        choice("Label22", "ComboBox2");
        choice("Label26", "ComboBox6");
        section("KitGroupBox6");
        choice("Label23", "ComboBox3");
        choice("Label27", "ComboBox7");
        check("CheckBox1");
        section("KitGroupBox3");
        check("CheckBox2");
        check("CheckBox5");
        section("KitGroupBox4");
        choice("Label28", "ComboBox8");
        check("CheckBox3");
        check("CheckBox4");
        // The second table continues the numbering: it prints Label/Edit PinCount + 1 to 2 *
        // PinCount.
        pins("Hesla1", 1);
        pins("KitGroupBox1", PinCount + 1);
        ReportEnd(state_, canvas_);
    }

private:
    void lineFeed() { ReportLineFeed(state_, canvas_, menuCaption_); }

    // Draws the group's title at the section column in the 10-point section style. It then
    // restores the 9-point plain font, so callers can write lines straight after.
    void section(const char* group)
    {
        canvas_.setFontSize(10);
        canvas_.setFontStyle(SectionStyle);
        canvas_.textOut(state_.ReportSectionX, state_.ReportLineY, window_.control<QGroupBox>(name(group))->title());
        canvas_.setFontSize(9);
        canvas_.setFontStyle({});
        lineFeed();
    }

    void line(const QString& label, const QString& value)
    {
        canvas_.textOut(state_.ReportLabelX, state_.ReportLineY, label);
        canvas_.textOut(state_.ReportValueX, state_.ReportLineY, value);
        lineFeed();
    }

    // The value printed is the combo box's shown text, not its index.
    void choice(const char* label, const char* combo)
    {
        line(ReportCutLabel(window_.control<QLabel>(name(label))->text(), labelLength_),
             window_.control<QComboBox>(name(combo))->currentText());
    }

    // Every box prints its own state, a disabled one included.
    void check(const char* box)
    {
        // The value comes from the loaded language's Yes/No texts, so the report follows the
        // chosen language.
        const QAbstractButton* button = window_.control<QAbstractButton>(name(box));
        line(ReportCutLabel(button->text(), labelLength_),
             button->isChecked() ? window_.Texts.YesText : window_.Texts.NoText);
    }

    // The numbered labels print whole.
    void pins(const char* group, int first)
    {
        section(group);
        // Covers n = first to first + PinCount - 1.
        for (int n = first; n < first + PinCount; ++n) {
            line(window_.control<QLabel>(QStringLiteral("Label%1").arg(n))->text(),
                 window_.control<QLineEdit>(QStringLiteral("Edit%1").arg(n))->text());
        }
    }

    // Object names here are plain ASCII, so Latin-1 conversion keeps them unchanged.
    static QString name(const char* control) { return QString::fromLatin1(control); }

    ReportCanvas& canvas_;
    ReportState& state_;
    const TForm1& window_;
    const QString menuCaption_;
    int labelLength_ = 0;
};

} // namespace

void WriteKeypadReport(ReportCanvas& canvas, ReportState& state, const TForm1& window)
{
    KeypadReportWriter(canvas, state, window).write();
}

void PrintSettings(const TForm1& window, QPrinter& printer)
{
    if (!dialogs::RunPrintDialog(printer))
        return;
    PrinterReportCanvas canvas(printer, QStringLiteral("VelaKeyBoard print"));
    ReportState state;
    WriteKeypadReport(canvas, state, window);
    canvas.finish();
}

} // namespace keypad
