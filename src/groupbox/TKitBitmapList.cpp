/*
 * Holds one bitmap per list item and answers the image-list queries from it. An empty item's
 * picture is fetched the first time it is asked for, from the list's container file, the program's
 * resources or a folder of .bmp files, and then stays in the item. Every list query goes through
 * BitmapAt, so reading may load a picture. The image index is ignored because each item holds a
 * single picture. Items are stored as a header, whose flags carry the pixel format and whether
 * data follows, then the bitmap record.
 */
#include "TKitBitmapList.h"

#include "KitBmpImage.h"
#include "KitContainerFile.h"
#include "KitStreamRecords.h"
#include "KitStreamUtils.h"

#include <QFileInfo>

namespace {

constexpr int BitmapListKind = 1;
constexpr TColor TransparentMark = 0x02000000;

// The file of an item of a list that keeps one file per item: the folder,
// the first three characters of the list's file name and the ident.
QString folderFileName(const TKitCustomContainer& list, std::uint16_t ident)
{
    const QFileInfo named(list.ContainerFileName());
    QString folder;
    // With a fixed prefix, the folder is the list's own file name up to its last slash. For
    // example, list file "lists/shapes.kbl" with ident 12 gives "lists/" + "sha" + "12" + ".bmp".
    // A name without a slash gives no folder.
    if (list.ContainerPrefix() == TKitPathPrefix::ppFixed) {
        const qsizetype slash = list.ContainerFileName().lastIndexOf(u'/');
        folder = slash < 0 ? QString() : list.ContainerFileName().left(slash + 1);
    } else {
        folder = BuildPathPrefix(list.ContainerPrefix(), true);
    }
    return folder + named.fileName().left(3) + QString::number(ident) + QStringLiteral(".bmp");
}

} // namespace

TKitBitmapListItem::TKitBitmapListItem(QObject* owner)
    : TKitListItem(owner)
{
}

QImage& TKitBitmapListItem::Bitmap()
{
    FetchBitmap();
    return bitmap_;
}

const QImage& TKitBitmapListItem::Bitmap() const
{
    FetchBitmap();
    return bitmap_;
}

void TKitBitmapListItem::FetchBitmap() const
{
    const TKitCustomContainer* list = Container();
    // Only an item with no picture that belongs to a list fetches. A skipped or empty fetch leaves
    // the picture empty, so the next access tries again.
    if (!bitmap_.isNull() || !list)
        return;
    switch (list->ContainerSource()) {
    case TKitCustomContainer::csContainerFile: {
        // The record is read into a scratch item and only its bitmap is kept, so this item's other
        // fields stay untouched.
        TKitBitmapListItem entry;
        LoadItemFromFile(BuildPathPrefix(list->ContainerPrefix(), true) + list->ContainerFileName(),
                         BitmapListKind, nullptr, entry, Ident());
        bitmap_ = entry.bitmap_;
        break;
    }
    case TKitCustomContainer::csProgram:
        // Program resources are named by the ident alone, for example ":/kit/bitmaps/7.bmp".
        bitmap_ = LoadBmpFile(QStringLiteral(":/kit/bitmaps/%1.bmp").arg(Ident()));
        break;
    case TKitCustomContainer::csFolder:
        bitmap_ = LoadBmpFile(folderFileName(*list, Ident()));
        break;
    default:
        // Resource libraries are not loaded: running a library named by stored
        // data is no way to fetch a picture.
        break;
    }
}

void TKitBitmapListItem::SetBitmap(const QImage& value)
{
    bitmap_ = value;
    NotifyChange();
}

void TKitBitmapListItem::SetPixelFormat(TKitSavePixelFormat value)
{
    if (value == pixelFormat_)
        return;
    pixelFormat_ = value;
    NotifyChange();
}

void TKitBitmapListItem::ClearItemData()
{
    bitmap_ = QImage();
}

bool TKitBitmapListItem::ItemIsEmpty() const
{
    // Looks at the stored picture only and never fetches, so an item whose picture is not yet
    // loaded counts as empty.
    return bitmap_.isNull();
}

void TKitBitmapListItem::ReadItemData(QIODevice& stream)
{
    const std::uint8_t flags = ReadHeader(stream);
    pixelFormat_ = PixelFormatFromFlags(flags);
    // Bitmap data is read only when the header carries lifData, the flag ItemFlags sets for a
    // non-empty picture.
    bitmap_ = flags & lifData ? ReadBitmapData(stream, ItemCompressed()) : QImage();
}

void TKitBitmapListItem::WriteItemData(QIODevice& stream)
{
    // The header and, for a non-empty picture, the bitmap record go out in one WriteWhole call,
    // using the item's compression and the colour count of its pixel format.
    WriteWhole(stream, [this](QIODevice& item) {
        WriteHeader(item);
        if (!ItemIsEmpty())
            WriteBitmapData(item, bitmap_, ItemCompressed(), ColoursByPixelFormat(pixelFormat_));
    });
}

std::uint8_t TKitBitmapListItem::ItemFlags() const
{
    std::uint8_t flags = TKitListItem::ItemFlags() | PixelFormatFlag(pixelFormat_);
    if (!ItemIsEmpty())
        flags |= lifData;
    return flags;
}

qint64 TKitBitmapListItem::ItemDataBytes() const
{
    return PictureDataBytes(bitmap_);
}

void TKitBitmapListItem::Assign(const TKitListItem& source)
{
    const auto* item = qobject_cast<const TKitBitmapListItem*>(&source);
    if (!item) {
        TKitListItem::Assign(source);
        return;
    }
    if (item == this)
        return;
    // Fetched first: a picture that can't be fetched leaves the item as it
    // was.
    const QImage bitmap = item->Bitmap();
    CopyBaseFields(*item);
    bitmap_ = bitmap;
    pixelFormat_ = item->pixelFormat_;
}

TKitBitmapList::TKitBitmapList(QObject* owner)
    : TKitCustomImageList(BitmapListKind, owner)
{
}

TKitListItem* TKitBitmapList::CreateItem()
{
    return new TKitBitmapListItem();
}

bool TKitBitmapList::AcceptsItem(const TKitListItem& item) const
{
    // True only for bitmap items; BitmapItem, BitmapAt and Canvas cast items to that type.
    return qobject_cast<const TKitBitmapListItem*>(&item);
}

TKitBitmapListItem* TKitBitmapList::BitmapItem(int index) const
{
    return static_cast<TKitBitmapListItem*>(Item(index));
}

const QImage* TKitBitmapList::BitmapAt(int list) const
{
    const auto* item = static_cast<const TKitBitmapListItem*>(ItemAt(list));
    return item ? &item->Bitmap() : nullptr;
}

QImage* TKitBitmapList::Canvas(int list)
{
    auto* item = static_cast<TKitBitmapListItem*>(ItemAt(list));
    return item ? &item->Bitmap() : nullptr;
}

TRect TKitBitmapList::ImageRect(int list, int /*image*/) const
{
    const QImage* bitmap = BitmapAt(list);
    return bitmap ? Rect(0, 0, bitmap->width(), bitmap->height()) : TRect{};
}

int TKitBitmapList::Dimension(int list, int which) const
{
    const QImage* bitmap = BitmapAt(list);
    if (!bitmap)
        return 0;
    // Which 0 is the width and 1 the height; any other value answers 0.
    return which == 0 ? bitmap->width() : which == 1 ? bitmap->height() : 0;
}

int TKitBitmapList::ImageCount(int list) const
{
    const QImage* bitmap = BitmapAt(list);
    // 1 when the fetched bitmap is not empty, otherwise 0.
    return bitmap && !bitmap->isNull() ? 1 : 0;
}

bool TKitBitmapList::ValidImage(int list, int /*image*/) const
{
    return ImageCount(list) == 1;
}

void TKitBitmapList::GetBitmap(int list, int /*image*/, QImage& dest) const
{
    const QImage* bitmap = BitmapAt(list);
    if (bitmap && !bitmap->isNull())
        dest = *bitmap;
}

bool TKitBitmapList::IsMasked(int /*list*/) const
{
    return false;
}

QList<QRgb> TKitBitmapList::Palette(int list) const
{
    const QImage* bitmap = BitmapAt(list);
    return bitmap ? bitmap->colorTable() : QList<QRgb>();
}

TColor TKitBitmapList::TransparentColor(int list, int /*image*/) const
{
    const QImage* bitmap = BitmapAt(list);
    // No item gives plain white without the mark. Otherwise the answer is the pixel at x 0, y
    // height - 1, with the mark added.
    if (!bitmap)
        return 0xFFFFFF;
    if (bitmap->format() == QImage::Format_Mono || bitmap->format() == QImage::Format_MonoLSB)
        return 0xFFFFFF | TransparentMark;
    return PixelColor(*bitmap, 0, bitmap->height() - 1) | TransparentMark;
}

TColor TKitBitmapList::Pixel(QPoint point, int list, int /*image*/) const
{
    const QImage* bitmap = BitmapAt(list);
    return bitmap ? PixelColor(*bitmap, point.x(), point.y()) : 0xFFFFFF;
}

void TKitBitmapList::Draw(QPainter& canvas, int x, int y, int list, int /*image*/) const
{
    const QImage* bitmap = BitmapAt(list);
    if (!bitmap || bitmap->isNull())
        return;
    // The whole bitmap at X,Y at its own size, with no mask, no transparent colour and no flags.
    DrawSource(canvas, Bounds(x, y, bitmap->width(), bitmap->height()), *bitmap, nullptr, 0, 0,
               Rect(0, 0, bitmap->width(), bitmap->height()));
}

void TKitBitmapList::DrawRect(QPainter& canvas, const TRect& rect, TRect& drawnRect, int image, int list,
                              std::uint16_t flags) const
{
    // Cleared first, so a caller sees an empty rectangle when nothing is drawn.
    drawnRect = {};
    const QImage* bitmap = BitmapAt(list);
    if (!bitmap || bitmap->isNull())
        return;
    // Drawn with the item's transparent colour; the rectangle actually covered comes back in
    // DrawnRect.
    drawnRect = DrawSource(canvas, rect, *bitmap, nullptr, TransparentColor(list, image), flags,
                           Rect(0, 0, bitmap->width(), bitmap->height()));
}

void TKitBitmapList::DrawEffects(QPainter& canvas, const TRect& rect, int /*image*/, int list, TColor a,
                                 std::uint32_t b, std::uint16_t flags) const
{
    const QImage* bitmap = BitmapAt(list);
    if (!bitmap || bitmap->isNull())
        return;
    // A and B pass through unchanged to the clipped drawing of the whole bitmap.
    DrawSourceClipped(canvas, rect, *bitmap, nullptr, a, b, flags, Rect(0, 0, bitmap->width(), bitmap->height()));
}
