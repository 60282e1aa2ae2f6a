#include "NameCardPrinting.h"

#include "NameCardLayout.h"
#include "PainterCardCanvas.h"
#include "platform/ErrorEdge.h"
#include "platform/JpegImage.h"

#include <QPainter>
#include <QPrinter>

namespace namecards {

namespace {

// The pictures of the page's places. Any format the window's preview shows
// prints, so a picture the user saw is never refused by the print.
PlacePictures loadPlacePictures(const NameCards& cards)
{
    PlacePictures pictures;
    if (!takesPicture(cards.size))
        return pictures;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        if (hasPicturePath(cards.pictureFiles[k]))
            pictures[k] = loadPicture(cards.pictureFiles[k]);
    }
    return pictures;
}

} // namespace

void PrintNameCards(QPrinter& printer, const NameCards& cards, const std::array<bool, CardCount>& panelHasPicture)
{
    const PlacePictures pictures = loadPlacePictures(cards);
    printer.setDocName(QStringLiteral("Label VelaDoorPhone"));
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(QStringLiteral("The printer could not start the print job"));
    PainterCardCanvas canvas(painter, printer);
    NameCardLayout(canvas).printCards(cards, panelHasPicture, pictures);
    painter.end();
}

} // namespace namecards
