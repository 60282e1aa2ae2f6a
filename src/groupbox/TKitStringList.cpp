/*
 * A list item that holds lines of text, and the container kind that accepts only such items.
 * ItemFlags sets lifData exactly when there are lines, and WriteItemData writes the strings record
 * only then. ReadItemData reads the record only when the header carries that flag, so an empty
 * item round-trips as a bare header.
 */
#include "TKitStringList.h"

#include "KitStreamRecords.h"
#include "KitStreamUtils.h"

namespace {

constexpr int StringListKind = 3;

} // namespace

TKitStringListItem::TKitStringListItem(QObject* owner)
    : TKitListItem(owner)
{
}

void TKitStringListItem::SetItems(const QStringList& value)
{
    if (value == items_)
        return;
    items_ = value;
    NotifyChange();
}

void TKitStringListItem::ClearItemData()
{
    items_.clear();
}

bool TKitStringListItem::ItemIsEmpty() const
{
    return items_.isEmpty();
}

void TKitStringListItem::ReadItemData(QIODevice& stream)
{
    // The compressed flag just read from the header tells how the record is stored.
    if (ReadHeader(stream) & lifData)
        items_ = ReadStringsData(stream, ItemCompressed());
    else
        items_.clear();
}

void TKitStringListItem::WriteItemData(QIODevice& stream)
{
    WriteWhole(stream, [this](QIODevice& item) {
        WriteHeader(item);
        if (!ItemIsEmpty())
            WriteStringsData(item, items_, ItemCompressed());
    });
}

std::uint8_t TKitStringListItem::ItemFlags() const
{
    // For example, two lines with no description or ident give the header flag 0x08 only.
    return TKitListItem::ItemFlags() | (ItemIsEmpty() ? 0 : lifData);
}

qint64 TKitStringListItem::ItemDataBytes() const
{
    return StringsDataBytes(items_);
}

void TKitStringListItem::Assign(const TKitListItem& source)
{
    const auto* item = qobject_cast<const TKitStringListItem*>(&source);
    if (!item) {
        TKitListItem::Assign(source);
        return;
    }
    if (item == this)
        return;
    CopyBaseFields(*item);
    items_ = item->items_;
}

TKitStringList::TKitStringList(QObject* owner)
    : TKitCustomContainer(StringListKind, owner)
{
}

TKitListItem* TKitStringList::CreateItem()
{
    return new TKitStringListItem();
}

bool TKitStringList::AcceptsItem(const TKitListItem& item) const
{
    return qobject_cast<const TKitStringListItem*>(&item);
}

TKitStringListItem* TKitStringList::StringItem(int index) const
{
    // The cast relies on AcceptsItem letting only string list items into the list.
    return static_cast<TKitStringListItem*>(Item(index));
}
