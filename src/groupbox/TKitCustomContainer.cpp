/*
 * Keeps an ordered list of owned items of one kind and stores it. Items join through Append, which
 * takes them from any earlier list, and leave through FreeItems, which unhooks them before
 * deleting them. Each edit ends in NotifyChange; Assign and ReadItems hold the change lock so one
 * notification covers the whole replacement. Copies, reads and saves are built in full before the
 * list or the file is touched, so a thrown KitError leaves both as they were. The stream form is a
 * count, an optional table of 4-byte positions and each item's data; a container file puts the
 * kind's signature first.
 */
#include "TKitCustomContainer.h"

#include "KitContainerFile.h"
#include "KitError.h"
#include "KitFileRead.h"
#include "KitStreamRecords.h"
#include "TKitListItem.h"
#include "platform/FileMessages.h"
#include "platform/SaveFile.h"

#include <QBuffer>

#include <limits>
#include <memory>
#include <vector>

QString ListIndexError(qsizetype index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

TKitCustomContainer::TKitCustomContainer(std::uint8_t listKind, QObject* owner)
    : TKitBaseController(owner)
    , listKind_(listKind)
{
}

TKitCustomContainer::~TKitCustomContainer()
{
    FreeItems(items_.takeAll());
}

void TKitCustomContainer::FreeItems(const std::vector<TKitListItem*>& items)
{
    for (TKitListItem* item : items) {
        // The item no longer points at this list while it is deleted.
        item->list_ = nullptr;
        delete item;
    }
}

int TKitCustomContainer::Count() const
{
    return int(items_.size());
}

bool TKitCustomContainer::IsEmpty() const
{
    return Count() == 0;
}

TKitListItem* TKitCustomContainer::Item(int index) const
{
    TKitListItem* item = ItemAt(index);
    if (!item)
        throw KitError(ListIndexError(index));
    return item;
}

TKitListItem* TKitCustomContainer::ItemAt(int index) const
{
    // A negative or too large index gives nullptr; Item throws instead.
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

void TKitCustomContainer::Append(TKitListItem* item)
{
    // An item already in this list is removed and appended again, so it moves to the end rather
    // than appearing twice.
    if (TKitCustomContainer* previous = item->list_)
        previous->items_.removeOne(item);
    // The list alone frees its items.
    item->setParent(nullptr);
    item->list_ = this;
    items_.append(item);
}

void TKitCustomContainer::Unlist(TKitListItem* item)
{
    items_.removeOne(item);
}

int TKitCustomContainer::AddItem(TKitListItem* item)
{
    // A null item means a new default item from CreateItem; the new item's index, Count() - 1, is
    // returned.
    if (item && !AcceptsItem(*item)) {
        throw KitError(QStringLiteral("Cannot assign a %1 to a %2")
                           .arg(QLatin1String(item->metaObject()->className()),
                                QLatin1String(metaObject()->className())));
    }
    Append(item ? item : CreateItem());
    NotifyChange();
    return Count() - 1;
}

std::vector<std::unique_ptr<TKitListItem>> TKitCustomContainer::CopiesOf(const TKitCustomContainer& other)
{
    std::vector<std::unique_ptr<TKitListItem>> copies;
    copies.reserve(std::size_t(other.Count()));
    // Each copy is made by this list's CreateItem; if an Assign throws, the copies made so far are
    // freed by their unique_ptrs.
    for (const TKitListItem* source : other.items_) {
        copies.emplace_back(CreateItem());
        copies.back()->Assign(*source);
    }
    return copies;
}

void TKitCustomContainer::AddItemsFrom(const TKitCustomContainer& other)
{
    // Copied whole first (Other may be this list): an item that can't be
    // copied leaves the list as it was.
    std::vector<std::unique_ptr<TKitListItem>> copies = CopiesOf(other);
    for (auto& copy : copies)
        Append(copy.release());
    NotifyChange();
}

void TKitCustomContainer::DeleteItem(int index)
{
    // Throws for a bad index before anything is taken.
    Item(index);
    FreeItems({items_.takeAt(index)});
    NotifyChange();
}

void TKitCustomContainer::MoveItem(int from, int to)
{
    // Both indexes must be valid; for example, moving 0 to 2 in [A,B,C] gives [B,C,A].
    Item(from);
    Item(to);
    items_.move(from, to);
    NotifyChange();
}

void TKitCustomContainer::ClearItems()
{
    FreeItems(items_.takeAll());
    NotifyChange();
}

void TKitCustomContainer::AssignDefaults(const TKitCustomContainer& source)
{
    defaultCompressed_ = source.defaultCompressed_;
}

void TKitCustomContainer::Assign(const TKitCustomContainer& source)
{
    // Only the exact same class is accepted; a subclass has another metaObject and is refused too.
    if (source.metaObject() != metaObject()) {
        throw KitError(QStringLiteral("Cannot assign a %1 to a %2")
                           .arg(QLatin1String(source.metaObject()->className()),
                                QLatin1String(metaObject()->className())));
    }
    // Assigning a list to itself changes nothing and sends no notification.
    if (&source == this)
        return;
    // Copied whole first: an item that can't be copied leaves the list, its
    // defaults and items, as it was.
    std::vector<std::unique_ptr<TKitListItem>> copies = CopiesOf(source);
    // One notification at UnlockChange covers the clearing, the defaults and every appended item.
    LockChange();
    FreeItems(items_.takeAll());
    AssignDefaults(source);
    for (auto& copy : copies)
        Append(copy.release());
    UnlockChange(true);
}

void TKitCustomContainer::ReadItems(QIODevice& stream, bool withTable)
{
    const std::int32_t stored = ReadLength(stream);
    // Every item takes at least its flag byte, and its offset with the table.
    const qint64 smallestItem = withTable ? 5 : 1;
    // A count larger than the bytes left could hold is refused: with the table and 100 bytes left
    // at most 20 items are allowed, and never more than MaxListItems.
    const qint64 count = CheckedCount(stored, qMin<qint64>(MaxListItems, BytesLeft(stream) / smallestItem));
    // The position table is skipped, since items are read in order.
    if (withTable && count > 0)
        ReadBytes(stream, count * 4);
    // Items read so far belong to no list: a bad one frees them in time
    // linear in their number.
    std::vector<std::unique_ptr<TKitListItem>> read;
    read.reserve(std::size_t(count));
    qint64 dataBytes = 0;
    for (qint64 i = 0; i < count; ++i) {
        read.emplace_back(CreateItem());
        read.back()->ReadItemData(stream);
        dataBytes += read.back()->ItemDataBytes();
        // The running total of item data is bounded, so many items of allowed size still cannot
        // exceed MaxListDataBytes.
        if (dataBytes > MaxListDataBytes)
            throw KitError(QString::fromLatin1(SInvalidStreamFormat));
    }
    LockChange();
    FreeItems(items_.takeAll());
    for (auto& item : read)
        Append(item.release());
    UnlockChange(true);
}

void TKitCustomContainer::WriteItems(QIODevice& stream, bool withTable)
{
    qint64 dataBytes = 0;
    for (const TKitListItem* item : items_)
        dataBytes += item->StoredDataBytes();
    // Both limits are checked before any byte is written.
    if (Count() > MaxListItems || dataBytes > MaxListDataBytes)
        throw KitError(QString::fromLatin1(SWriteError));
    // The table holds the stream's own positions.
    const qint64 start = stream.pos();
    WriteWhole(stream, [&](QIODevice& list) {
        WriteLength(list, Count());
        const qint64 tableAt = list.pos();
        // An empty list writes no table even when one is asked for, matching ReadItems, which
        // skips the table only when the count is above zero.
        withTable = withTable && Count() > 0;
        if (withTable)
            WriteBytes(list, QByteArray(Count() * 4, '\0'));
        std::vector<qint64> positions;
        positions.reserve(std::size_t(Count()));
        for (TKitListItem* item : items_) {
            positions.push_back(start + list.pos());
            item->WriteItemData(list);
        }
        if (!withTable)
            return;
        // A position past 2 GiB can't be stored.
        if (start + list.size() > std::numeric_limits<std::int32_t>::max())
            throw KitError(QString::fromLatin1(SWriteError));
        // Back to the placeholders, which are overwritten with the item positions in list order.
        list.seek(tableAt);
        for (const qint64 position : positions)
            WriteLength(list, std::int32_t(position));
    });
}

void TKitCustomContainer::SaveToContainerFile(const QString& name)
{
    // Built whole first: a list that can't be stored leaves the file alone.
    QByteArray bytes;
    QBuffer stored(&bytes);
    stored.open(QIODevice::WriteOnly);
    // The list kind's signature comes first; LoadFromContainerFile checks it before reading the
    // items.
    WriteShortText(stored, ContainerSignature(listKind_));
    WriteItems(stored, true);
    if (bytes.size() > MaxContainerFileBytes)
        throw KitError(QString::fromLatin1(SWriteError));
    // SaveFile returns a failure only when the file could not be written; its reason goes into the
    // error text.
    if (const std::optional<SaveFailure> failure = SaveFile(name, bytes))
        throw KitError(filemessages::cantCreate(name, failure->reason));
}

void TKitCustomContainer::LoadFromContainerFile(const QString& name)
{
    // The file is read with the same size limit that saving applies.
    QByteArray bytes = ReadKitFile(name, MaxContainerFileBytes);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    // A file made for another kind of list is refused before any item is read.
    if (ReadContainerKind(file) != listKind_)
        throw KitError(ContainerKindError(name));
    ReadItems(file, true);
}
