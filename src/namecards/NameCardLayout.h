#pragma once

#include "NameCards.h"

#include <QImage>
#include <QString>

#include <array>

namespace namecards {

class CardCanvas;

// The pictures of the first two rows of a page by place: row 0 column 0,
// row 0 column 1, row 1 column 0, row 1 column 1. A null picture: none.
using PlacePictures = std::array<QImage, CardCount>;

// Lays the four cards out on the canvas as framed labels 62 mm wide, two per
// row: lines centred and shrunk until they fit, on the two large sizes a
// picture in place of the first four lines. Lengths are millimetres from the
// printable area's top left; each conversion to dots truncates on its own.
class NameCardLayout
{
public:
    // Fitting shrinks a line no further; a line still too wide prints at it,
    // cut at its card's edges.
    static constexpr int LowestFontSize = 3;

    explicit NameCardLayout(CardCanvas& canvas);

    // Every card of the job, once the job has begun: card p with its panel's
    // lines for the size, a card without text only when its panel has a
    // picture; `pictures` by place on the page.
    void printCards(const NameCards& cards, const std::array<bool, CardCount>& panelHasPicture,
                    const PlacePictures& pictures);

    // The places of PlacePictures whose picture printCards draws on pages of
    // this resolution and printable height (in dots): a card is printed at
    // the place, the size shows pictures and the place's path is set. Asked
    // before the job begins, so that only these pictures are loaded.
    static std::array<bool, CardCount> drawnPicturePlaces(const NameCards& cards,
                                                          const std::array<bool, CardCount>& panelHasPicture,
                                                          int dotsPerInch, int pageHeight);

    // Empties the card lines.
    void vympomst();
    // Prints the card in CardLines at the next place, or skips it when it has
    // nothing to show, and moves the place on.
    void vyprozm();

    std::array<QString, LinesPerCard> CardLines;
    bool CardHasPicture = false;
    double DotsPerMm = 0;
    int CardRow = 0;
    int CardColumn = 0;

private:
    struct Geometry;
    static const Geometry& geometryOf(CardSize size);
    // The frame of the card at the next place, in dots. A card that would
    // pass the page's foot moves to row 0 of a new page (`pageBroken` set).
    static QRect placeCard(const Geometry& g, double dotsPerMm, int pageHeight, int& row, int& column,
                           bool& pageBroken);
    std::array<int, LinesPerCard> fitFontSizes(const Geometry& g, int n, std::array<QSize, LinesPerCard>& extents);
    void putLine(int i, int fontSize, int width, double y, int x1);
    bool drawPicture(const Geometry& g, const std::array<int, LinesPerCard>& sizes,
                     const std::array<QSize, LinesPerCard>& extents, int y1, int x1);

    CardCanvas& canvas_;
    CardSize size_ = CardSize::Size22x62;
    PlacePictures pictures_;
    // The inside of the card being printed: its text and picture are cut to
    // it, so a line that can't shrink enough or a picture larger than the
    // card stays on its card and leaves the frame whole.
    QRect inside_;
    // A new page is started only once something is drawn on it, so a card
    // that breaks the page and is then skipped leaves no empty sheet.
    bool pagePending_ = false;
};

} // namespace namecards
