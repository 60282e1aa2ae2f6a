#include "common/FormGroupBox.h"
#include "common/SchemeColors.h"
#include "common/TextContrast.h"
#include "groupbox/KitRuntime.h"
#include "groupbox/TKitGroupBox.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Letters in whole pixels of one colour, so that they can be counted.
QFont sharpFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int countOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
    return count;
}

// A window in a scheme colour with a label and a group box as the forms place
// them, the kit running as in the programs.
struct SchemeWindow
{
    KitRuntime kit{QStringLiteral("SCHEMETEST-") + QUuid::createUuid().toString()};
    QWidget window;
    QLabel* label;
    TKitGroupBox* box;

    explicit SchemeWindow(const QColor& scheme)
    {
        window.setFont(sharpFont());
        window.resize(200, 120);
        label = new QLabel(QStringLiteral("Ovládání"), &window);
        label->setGeometry(10, 10, 100, 20);
        box = newFormGroupBox(&window, QStringLiteral("GroupBox5"));
        box->setCaption(QStringLiteral("Ovládání"));
        box->setGeometry(10, 40, 120, 60);
        setWindowColor(&window, scheme);
    }

    QImage labelPixels() { return pixels(window.grab(label->geometry())); }
    QImage captionPixels() { return pixels(box->grab(QRect(0, 0, box->width(), box->CaptionHeight()))); }

    static QImage pixels(const QPixmap& grabbed) { return grabbed.toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

// The main window is disabled while it starts: its labels and group captions
// are then drawn in the grey that reads on the scheme, not the platform's.
TEST(SchemeColors, DisabledLabelsAndCaptionsTakeTheSchemesDisabledText)
{
    const QColor platformGrey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    for (const int n : {1, 9}) {
        const QColor scheme = SchemeColors.at(std::size_t(n - 1));
        const QColor disabled = disabledTextColor(scheme);
        SchemeWindow w(scheme);
        const int labelInk = countOf(w.labelPixels(), Qt::black);
        const int captionInk = countOf(w.captionPixels(), Qt::black);
        EXPECT_GT(labelInk, 20) << "scheme " << n;
        EXPECT_GT(captionInk, 20) << "scheme " << n;

        w.window.setEnabled(false);
        const QImage label = w.labelPixels();
        const QImage caption = w.captionPixels();
        EXPECT_EQ(countOf(label, disabled), labelInk) << "scheme " << n;
        EXPECT_EQ(countOf(caption, disabled), captionInk) << "scheme " << n;
        EXPECT_EQ(countOf(label, platformGrey) + countOf(caption, platformGrey), 0) << "scheme " << n;
        EXPECT_EQ(countOf(label, Qt::black) + countOf(caption, Qt::black), 0) << "scheme " << n;
    }
}

// A second scheme replaces the first one's disabled colour everywhere, also
// in a control that has colours of its own.
TEST(SchemeColors, ASchemeChangeReachesEveryDisabledText)
{
    SchemeWindow w(SchemeColors.at(0));
    QPalette own = w.label->palette();
    own.setColor(QPalette::Base, Qt::white);
    w.label->setPalette(own);
    const QColor khaki = SchemeColors.at(8);
    setWindowColor(&w.window, khaki);
    for (QWidget* widget : {static_cast<QWidget*>(w.label), static_cast<QWidget*>(w.box)})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            EXPECT_EQ(widget->palette().color(QPalette::Disabled, role), disabledTextColor(khaki))
                << widget->objectName().toStdString() << " " << int(role);
}
