#include "NameCardLayout.h"

#include "CardCanvas.h"

namespace namecards {

namespace {

constexpr double CardWidth = 62;
constexpr double TextWidth = 56;   // a wider line shrinks
constexpr double ColumnPitch = 75;
constexpr double LeftMargin = 10;
constexpr double TopMargin = 10;
constexpr double TextTop = 3;      // below the card top
constexpr double PictureTop = 4;

// Truncates toward zero, as every conversion to dots does.
int Trunc(double value)
{
    return static_cast<int>(value);
}

double dotsPerMmOf(int dotsPerInch)
{
    return dotsPerInch * 10.0 / 254;
}

// Lines 1 to n of panel p for the size; the others stay as they are.
void takeLines(const NameCards& cards, int p, std::array<QString, LinesPerCard>& lines)
{
    for (int i = 1; i <= printedLines(cards.size); ++i)
        lines[std::size_t(i - 1)] = cards.line(p, i);
}

// A card is printed when one of its lines has text or, on the sizes with
// pictures, when it counts as having a picture.
bool showsCard(CardSize size, const std::array<QString, LinesPerCard>& lines, bool hasPicture)
{
    for (int i = 0; i < printedLines(size); ++i) {
        if (!lines[std::size_t(i)].isEmpty())
            return true;
    }
    return takesPicture(size) && hasPicture;
}

void advance(int& row, int& column)
{
    if (column == 0) {
        column = 1;
    } else {
        ++row;
        column = 0;
    }
}

} // namespace

struct NameCardLayout::Geometry
{
    int rowPitch;      // also the pictures' row pitch
    int bottom;        // card bottom: row pitch × row + this
    int bottomReserve; // room a card must leave at the page's foot
    int textHeight;
    int startFontSize;
    int heightLimit;   // the lines' total height; 0 for none
};

const NameCardLayout::Geometry& NameCardLayout::geometryOf(CardSize size)
{
    static const Geometry sizes[] = {
        {30, 32, 30, 19, 20, 0},
        {35, 38, 35, 25, 20, 0},
        {50, 51, 50, 38, 25, 37},
        {70, 66, 50, 52, 30, 52},
    };
    return sizes[int(size) - 1];
}

NameCardLayout::NameCardLayout(CardCanvas& canvas)
    : canvas_(canvas)
{
}

QRect NameCardLayout::placeCard(const Geometry& g, double dotsPerMm, int pageHeight, int& row, int& column,
                                bool& pageBroken)
{
    const auto dots = [dotsPerMm](double mm) { return Trunc(mm * dotsPerMm); };
    for (;;) {
        const int x1 = dots(ColumnPitch * column + LeftMargin);
        const int y1 = dots(double(g.rowPitch) * row + TopMargin);
        const int x2 = dots(ColumnPitch * column + LeftMargin + CardWidth);
        const int y2 = dots(double(g.rowPitch) * row + g.bottom);
        // The first row goes on the page even when it does not fit, rather
        // than starting new pages without end.
        if (row == 0 || y2 / dotsPerMm <= pageHeight / dotsPerMm - g.bottomReserve)
            return QRect(x1, y1, x2 - x1, y2 - y1);
        pageBroken = true;
        row = 0;
        column = 0;
    }
}

void NameCardLayout::printCards(const NameCards& cards, const std::array<bool, CardCount>& panelHasPicture,
                                const PlacePictures& pictures)
{
    size_ = cards.size;
    pictures_ = pictures;
    DotsPerMm = dotsPerMmOf(canvas_.dotsPerInch());
    CardRow = 0;
    CardColumn = 0;
    pagePending_ = false;
    for (int p = 1; p <= CardCount; ++p) {
        vympomst();
        takeLines(cards, p, CardLines);
        CardHasPicture = takesPicture(size_) && panelHasPicture[std::size_t(p - 1)];
        vyprozm();
    }
}

std::array<bool, CardCount> NameCardLayout::drawnPicturePlaces(const NameCards& cards,
                                                               const std::array<bool, CardCount>& panelHasPicture,
                                                               int dotsPerInch, int pageHeight)
{
    std::array<bool, CardCount> drawn{};
    if (!takesPicture(cards.size))
        return drawn;
    const Geometry& g = geometryOf(cards.size);
    const double D = dotsPerMmOf(dotsPerInch);
    int row = 0;
    int column = 0;
    bool pageBroken = false;
    for (int p = 1; p <= CardCount; ++p) {
        std::array<QString, LinesPerCard> lines;
        takeLines(cards, p, lines);
        // The place is taken first, as the print takes it: a card that is
        // then skipped may still have broken the page.
        placeCard(g, D, pageHeight, row, column, pageBroken);
        if (!showsCard(cards.size, lines, panelHasPicture[std::size_t(p - 1)]))
            continue;
        // Cards past the second row show no picture.
        if (row <= 1 && hasPicturePath(cards.pictureFiles[std::size_t(row * 2 + column)]))
            drawn[std::size_t(row * 2 + column)] = true;
        advance(row, column);
    }
    return drawn;
}

void NameCardLayout::vympomst()
{
    CardLines.fill(QString());
}

void NameCardLayout::vyprozm()
{
    const Geometry& g = geometryOf(size_);
    const int n = printedLines(size_);
    const double D = DotsPerMm;

    const QRect frame = placeCard(g, D, canvas_.pageHeight(), CardRow, CardColumn, pagePending_);
    if (!showsCard(size_, CardLines, CardHasPicture))
        return;

    if (pagePending_) {
        canvas_.newPage();
        pagePending_ = false;
    }
    canvas_.setBrushColor(QColor(0, 0, 255));
    canvas_.frameRect(frame);
    canvas_.setBrushColor(QColor(255, 255, 255));
    inside_ = frame.adjusted(1, 1, -1, -1);
    const int x1 = frame.left();
    const int y1 = frame.top();

    std::array<QSize, LinesPerCard> extents;
    const std::array<int, LinesPerCard> sizes = fitFontSizes(g, n, extents);

    if (!drawPicture(g, sizes, extents, y1, x1)) {
        // Small sizes spread only the lines that have text; the large ones
        // keep a place for every line.
        std::array<int, LinesPerCard> placed{};
        int count = 0;
        for (int i = 0; i < n; ++i) {
            if (takesPicture(size_) || !CardLines[std::size_t(i)].isEmpty())
                placed[std::size_t(count++)] = i;
        }
        double heights = 0;
        for (int k = 0; k < count; ++k)
            heights += extents[std::size_t(placed[std::size_t(k)])].height();
        const double gap = (g.textHeight * D - heights) / (count + 1);
        double before = 0;
        for (int k = 1; k <= count; ++k) {
            const auto i = std::size_t(placed[std::size_t(k - 1)]);
            putLine(int(i), sizes[i], extents[i].width(), TextTop * D + y1 + k * gap + before, x1);
            before += extents[i].height();
        }
    }

    advance(CardRow, CardColumn);
}

std::array<int, LinesPerCard> NameCardLayout::fitFontSizes(const Geometry& g, int n,
                                                           std::array<QSize, LinesPerCard>& extents)
{
    std::array<int, LinesPerCard> sizes;
    sizes.fill(g.startFontSize);
    const double D = DotsPerMm;
    for (;;) {
        double totalHeight = 0;
        for (int i = 0; i < n; ++i) {
            const auto k = std::size_t(i);
            if (CardLines[k].isEmpty()) {
                extents[k] = QSize(0, 0);
                continue;
            }
            canvas_.setFontSize(sizes[k]);
            extents[k] = canvas_.textExtent(CardLines[k]);
            totalHeight += extents[k].height();
        }
        bool lowered = false;
        for (int i = 0; i < n && !lowered; ++i) {
            const auto k = std::size_t(i);
            if (extents[k].width() > TextWidth * D && sizes[k] > LowestFontSize) {
                --sizes[k];
                lowered = true;
            }
        }
        if (!lowered && g.heightLimit > 0 && totalHeight > g.heightLimit * D) {
            for (int i = 0; i < n; ++i) {
                const auto k = std::size_t(i);
                if (sizes[k] > LowestFontSize) {
                    --sizes[k];
                    lowered = true;
                }
            }
        }
        if (!lowered)
            return sizes;
    }
}

void NameCardLayout::putLine(int i, int fontSize, int width, double y, int x1)
{
    const QString& text = CardLines[std::size_t(i)];
    if (text.isEmpty())
        return;
    canvas_.setFontSize(fontSize);
    canvas_.textOut(Trunc((CardWidth * DotsPerMm - width) / 2 + x1), Trunc(y), text, inside_);
}

bool NameCardLayout::drawPicture(const Geometry& g, const std::array<int, LinesPerCard>& sizes,
                                 const std::array<QSize, LinesPerCard>& extents, int y1, int x1)
{
    // The picture goes by the card's place on the page, not by its panel.
    if (!takesPicture(size_) || CardRow > 1)
        return false;
    const QImage& picture = pictures_[std::size_t(CardRow * 2 + CardColumn)];
    if (picture.isNull())
        return false;

    const double D = DotsPerMm;
    // Whole millimetres: 5 dots a pixel in the first row, 6 and one more
    // millimetre in the second.
    const int wP = CardRow == 0 ? Trunc(5.0 * picture.width() / D) : Trunc(6.0 * picture.width() / D + 1);
    const int hP = CardRow == 0 ? Trunc(5.0 * picture.height() / D) : Trunc(6.0 * picture.height() / D + 1);
    const double left = (CardWidth - wP) / 2 + LeftMargin + ColumnPitch * CardColumn;
    const double top = double(g.rowPitch) * CardRow + TopMargin + PictureTop;
    const int l = Trunc(left * D);
    const int t = Trunc(top * D);
    const int r = Trunc((left + wP) * D);
    const int b = Trunc((hP + top) * D);
    // Place and scale stay as they are; what reaches past the card's inside
    // (a large picture at a low resolution) is cut off.
    canvas_.stretchDraw(QRect(l, t, r - l, b - t), picture, inside_);

    // Only the lines under the picture.
    const double HP = hP * D;
    const int h5 = extents[4].height();
    if (size_ == CardSize::Size41x62) {
        putLine(4, sizes[4], extents[4].width(), PictureTop * D + y1 + (g.textHeight * D - HP - h5) / 3 * 2 + HP, x1);
    } else {
        const int h6 = extents[5].height();
        const double gap = (g.textHeight * D - HP - h5 - h6) / 4;
        putLine(4, sizes[4], extents[4].width(), PictureTop * D + y1 + 2 * gap + HP, x1);
        putLine(5, sizes[5], extents[5].width(), PictureTop * D + y1 + 3 * gap + HP + h5, x1);
    }
    return true;
}

} // namespace namecards
