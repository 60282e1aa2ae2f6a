#include "NameCardPrinting.h"

#include "NameCardLayout.h"
#include "PainterCardCanvas.h"
#include "platform/JpegImage.h"
#include "platform/PrintJob.h"

#include <QPrinter>

namespace namecards {

namespace {

// The pictures the job will draw, loaded before it begins: one that can't
// be loaded stops the print before any paper is used, and a path the job
// would not draw (an empty card's place, a place past the second row) is
// never opened. Any format the window's preview shows prints, so a picture
// the user saw is never refused by the print.
PlacePictures loadDrawnPictures(const QPrinter& printer, const NameCards& cards,
                                const std::array<bool, CardCount>& panelHasPicture)
{
    const std::array<bool, CardCount> drawn =
        NameCardLayout::drawnPicturePlaces(cards, panelHasPicture, printer.logicalDpiX(), printer.height());
    PlacePictures pictures;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        if (drawn[k])
            pictures[k] = loadPicture(cards.pictureFiles[k]);
    }
    return pictures;
}

} // namespace

void PrintNameCards(QPrinter& printer, const NameCards& cards, const std::array<bool, CardCount>& panelHasPicture)
{
    const PlacePictures pictures = loadDrawnPictures(printer, cards, panelHasPicture);
    PrintJob job(printer, QStringLiteral("Label VelaDoorPhone"));
    PainterCardCanvas canvas(job.painter(), printer);
    NameCardLayout(canvas).printCards(cards, panelHasPicture, pictures);
    job.finish();
}

} // namespace namecards
