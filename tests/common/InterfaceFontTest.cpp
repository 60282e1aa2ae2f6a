#include "common/InterfaceFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QStringList warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

// The application font for the length of a test.
class InterfaceFont : public ::testing::Test
{
protected:
    void TearDown() override { QApplication::setFont(before_); }

private:
    QFont before_ = QApplication::font();
};

} // namespace

TEST_F(InterfaceFont, TheWindowsGetTheElevenPixelFace)
{
    useInterfaceFont();
    QWidget window;
    EXPECT_EQ(QFontInfo(window.font()).pixelSize(), 11);
    EXPECT_EQ(window.fontMetrics().height(), QFontMetrics(QApplication::font()).height());
}

// Qt's page preview draws its sample text at a quarter of the application
// font's point size; a font without one gave a negative size and a warning,
// and the sample at the full size.
TEST_F(InterfaceFont, QtsDialogsCanScaleIt)
{
    useInterfaceFont();
    EXPECT_GT(QFont().pointSizeF(), 0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPageSetupDialog dialog(&printer);
    dialog.resize(600, 500);
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    dialog.grab();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}
