/*
 * Prints name cards through PrintNameCards into a PDF and checks the result by counting page
 * objects in the file and looking for image objects. The fixture points a high-resolution printer
 * at a temporary cards.pdf on A4 and gives each of the four cards a first line, so every card has
 * content. Each test picks a card size, and sometimes a page size or picture files, before
 * printing.
 */
#include "namecards/NameCardPrinting.h"

#include "platform/ErrorEdge.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namecards::CardSize;
using namecards::NameCards;
using namecards::PrintNameCards;

namespace {

class Printing : public ::testing::Test
{
protected:
    Printing()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.file("cards.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Line p * 6 is the first of card p's six lines, so indexes 0, 6, 12 and 18 get "Karta 1"
        // to "Karta 4".
        for (int p = 0; p < 4; ++p)
            cards.lines[std::size_t(p * 6)] = QStringLiteral("Karta %1").arg(p + 1);
    }

    qsizetype pageCount() const
    {
        // The pattern skips "/Type /Pages", the page tree node, because the next character there
        // is s, so each match is one page.
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        return QString::fromLatin1(dir.read("cards.pdf")).count(page);
    }

    TempFolder dir;
    QPrinter printer{QPrinter::HighResolution};
    NameCards cards;
};

} // namespace

TEST_F(Printing, FourLargeCardsFillOneA4Page)
{
    cards.size = CardSize::Size56x62;
    PrintNameCards(printer, cards, {});
    EXPECT_EQ(pageCount(), 1);
    EXPECT_EQ(printer.docName(), "Label VelaDoorPhone");
}

TEST_F(Printing, AShortPageTakesTheSecondRowOnANewPage)
{
    cards.size = CardSize::Size56x62;
    // A 150 mm high page is far shorter than A4, so the four cards that fill one A4 page take two
    // pages here.
    printer.setPageSize(QPageSize(QSizeF(100, 150), QPageSize::Millimeter));
    PrintNameCards(printer, cards, {});
    EXPECT_EQ(pageCount(), 2);
}

TEST_F(Printing, APictureThatCantBeLoadedStopsThePrintBeforeItBegins)
{
    cards.size = CardSize::Size41x62;
    dir.write("broken.bmp", "BM not a picture");
    cards.pictureFiles[2] = dir.file("broken.bmp");
    EXPECT_THROW(PrintNameCards(printer, cards, {}), AppError);
    // No PDF file means the picture failed to load before the printer opened its output.
    EXPECT_FALSE(QFile::exists(dir.file("cards.pdf")));

    // The small sizes print no pictures and do not load them.
    cards.size = CardSize::Size28x62;
    PrintNameCards(printer, cards, {});
    EXPECT_EQ(pageCount(), 1);
}

TEST_F(Printing, APicturePrintsIntoThePage)
{
    cards.size = CardSize::Size41x62;
    QImage picture(220, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.file("logo.bmp"), "BMP"));
    cards.pictureFiles[0] = dir.file("logo.bmp");
    PrintNameCards(printer, cards, {});
    EXPECT_TRUE(dir.read("cards.pdf").contains("/Subtype /Image"));
}
