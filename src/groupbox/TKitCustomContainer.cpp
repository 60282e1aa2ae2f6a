#include "TKitCustomContainer.h"

#include "KitContainerFile.h"
#include "KitError.h"
#include "KitFileRead.h"
#include "KitStreamRecords.h"
#include "TKitListItem.h"
#include "platform/FileMessages.h"
#include "platform/SaveFile.h"

#include <QBuffer>

#include <memory>
#include <utility>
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
    qDeleteAll(items_);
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
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

void TKitCustomContainer::Append(TKitListItem* item)
{
    if (TKitCustomContainer* previous = item->Container())
        previous->items_.removeAll(item);
    item->setParent(this);
    items_.append(item);
}

void TKitCustomContainer::AppendNew()
{
    // A new item is in no list yet: no search, so a long list grows in
    // linear time.
    items_.append(CreateItem());
}

int TKitCustomContainer::AddItem(TKitListItem* item)
{
    if (!item) {
        AppendNew();
        NotifyChange();
        return Count() - 1;
    }
    if (!AcceptsItem(*item)) {
        throw KitError(QStringLiteral("Cannot assign a %1 to a %2")
                           .arg(QLatin1String(item->metaObject()->className()),
                                QLatin1String(metaObject()->className())));
    }
    Append(item);
    NotifyChange();
    return Count() - 1;
}

void TKitCustomContainer::AddItemsFrom(const TKitCustomContainer& other)
{
    const QList<TKitListItem*> sources = other.items_;
    for (const TKitListItem* source : sources) {
        AppendNew();
        items_.back()->Assign(*source);
    }
    NotifyChange();
}

void TKitCustomContainer::DeleteItem(int index)
{
    delete Item(index);
    items_.removeAt(index);
    NotifyChange();
}

void TKitCustomContainer::MoveItem(int from, int to)
{
    Item(from);
    Item(to);
    items_.move(from, to);
    NotifyChange();
}

void TKitCustomContainer::ClearItems()
{
    const QList<TKitListItem*> items = std::exchange(items_, {});
    qDeleteAll(items);
    NotifyChange();
}

void TKitCustomContainer::AssignDefaults(const TKitCustomContainer& source)
{
    defaultCompressed_ = source.defaultCompressed_;
}

void TKitCustomContainer::Assign(const TKitCustomContainer& source)
{
    if (source.metaObject() != metaObject()) {
        throw KitError(QStringLiteral("Cannot assign a %1 to a %2")
                           .arg(QLatin1String(source.metaObject()->className()),
                                QLatin1String(metaObject()->className())));
    }
    if (&source == this)
        return;
    LockChange();
    try {
        ClearItems();
        AssignDefaults(source);
        AddItemsFrom(source);
    } catch (...) {
        UnlockChange(true);
        throw;
    }
    UnlockChange(true);
}

void TKitCustomContainer::ReadItems(QIODevice& stream, bool withTable)
{
    const std::int32_t stored = ReadLength(stream);
    // Every item takes at least its flag byte, and its offset with the table.
    const qint64 smallestItem = withTable ? 5 : 1;
    const qint64 count = CheckedCount(stored, qMin<qint64>(MaxListItems, BytesLeft(stream) / smallestItem));
    if (withTable && count > 0)
        ReadBytes(stream, count * 4);
    std::vector<std::unique_ptr<TKitListItem>> read;
    read.reserve(std::size_t(count));
    qint64 dataBytes = 0;
    for (qint64 i = 0; i < count; ++i) {
        read.emplace_back(CreateItem());
        read.back()->ReadItemData(stream);
        dataBytes += read.back()->ItemDataBytes();
        if (dataBytes > MaxListDataBytes)
            throw KitError(QString::fromLatin1(SInvalidStreamFormat));
    }
    LockChange();
    qDeleteAll(std::exchange(items_, {}));
    for (auto& item : read)
        items_.append(item.release());
    UnlockChange(true);
}

void TKitCustomContainer::WriteItems(QIODevice& stream, bool withTable)
{
    qint64 dataBytes = 0;
    for (const TKitListItem* item : std::as_const(items_))
        dataBytes += item->ItemDataBytes();
    if (Count() > MaxListItems || dataBytes > MaxListDataBytes)
        throw KitError(QString::fromLatin1(SWriteError));
    WriteLength(stream, Count());
    const qint64 tableAt = stream.pos();
    withTable = withTable && Count() > 0;
    if (withTable)
        WriteBytes(stream, QByteArray(Count() * 4, '\0'));
    QList<qint64> positions;
    for (TKitListItem* item : std::as_const(items_)) {
        positions.append(stream.pos());
        item->WriteItemData(stream);
    }
    if (!withTable)
        return;
    const qint64 end = stream.pos();
    if (!stream.seek(tableAt))
        throw KitError(QString::fromLatin1(SWriteError));
    for (const qint64 position : std::as_const(positions))
        WriteLength(stream, std::int32_t(position));
    if (!stream.seek(end))
        throw KitError(QString::fromLatin1(SWriteError));
}

void TKitCustomContainer::SaveToContainerFile(const QString& name)
{
    // Built whole first: a list that can't be stored leaves the file alone.
    QByteArray bytes;
    QBuffer stored(&bytes);
    stored.open(QIODevice::WriteOnly);
    WriteShortText(stored, ContainerSignature(listKind_));
    WriteItems(stored, true);
    if (bytes.size() > MaxContainerFileBytes)
        throw KitError(QString::fromLatin1(SWriteError));
    if (const std::optional<SaveFailure> failure = SaveFile(name, bytes))
        throw KitError(filemessages::cantCreate(name, failure->reason));
}

void TKitCustomContainer::LoadFromContainerFile(const QString& name)
{
    QByteArray bytes = ReadKitFile(name, MaxContainerFileBytes);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    if (ReadContainerKind(file) != listKind_)
        throw KitError(ContainerKindError(name));
    ReadItems(file, true);
}
