/*
 * Gives every list resource change notification that reaches its list, and the header each stored
 * item starts with. ItemFlags decides the header, WriteHeader writes the flags and then the
 * description and ident when flagged, and ReadHeader reads them in that same order, so the two
 * must change together. Each kind overrides the data methods and calls these header methods around
 * its own data.
 */
#include "TKitListItem.h"

#include "KitError.h"
#include "KitStreamRecords.h"
#include "TKitCustomContainer.h"

TKitListItem::TKitListItem(QObject* owner)
    : TKitCustomComponent(owner)
{
}

TKitListItem::~TKitListItem()
{
    // Keeps the list from holding a pointer to a freed item.
    if (list_)
        list_->Unlist(this);
}

void TKitListItem::SetDescription(const QString& value)
{
    if (value == description_)
        return;
    description_ = value;
    NotifyChange();
}

void TKitListItem::SetIdent(std::uint16_t value)
{
    if (value == ident_)
        return;
    ident_ = value;
    NotifyChange();
}

void TKitListItem::SetItemCompressed(bool value)
{
    if (value == compressed_)
        return;
    compressed_ = value;
    NotifyChange();
}

void TKitListItem::ClearItemData()
{
}

bool TKitListItem::ItemIsEmpty() const
{
    return false;
}

void TKitListItem::ReadItemData(QIODevice& /*stream*/)
{
}

void TKitListItem::WriteItemData(QIODevice& /*stream*/)
{
}

std::uint8_t TKitListItem::ItemFlags() const
{
    // For example, compressed with description "Logo" and ident 0 gives 0x01 | 0x02 = 0x03, and no
    // ident follows.
    std::uint8_t flags = 0;
    if (compressed_)
        flags |= lifCompressed;
    if (!description_.isEmpty())
        flags |= lifDescription;
    if (ident_ != 0)
        flags |= lifIdent;
    return flags;
}

qint64 TKitListItem::ItemDataBytes() const
{
    return 0;
}

qint64 TKitListItem::StoredDataBytes() const
{
    return ItemDataBytes();
}

void TKitListItem::Assign(const TKitListItem& source)
{
    throw KitError(QStringLiteral("Cannot assign a %1 to a %2")
                       .arg(QLatin1String(source.metaObject()->className()),
                            QLatin1String(metaObject()->className())));
}

void TKitListItem::NotifyChange()
{
    if (ChangeLocked())
        return;
    TKitCustomComponent::NotifyChange();
    TKitCustomContainer* list = Container();
    if (list && !list->ChangeLocked())
        emit list->OnChange(this);
}

std::uint8_t TKitListItem::ReadHeader(QIODevice& stream)
{
    const std::uint8_t flags = ReadByteValue(stream);
    compressed_ = flags & lifCompressed;
    // A field whose flag is clear is reset, so no value from before the read survives it.
    description_ = flags & lifDescription ? ReadShortText(stream) : QString();
    // The ident is read as a length record and cut to 16 bits.
    ident_ = flags & lifIdent ? std::uint16_t(ReadLength(stream)) : 0;
    return flags;
}

void TKitListItem::WriteHeader(QIODevice& stream)
{
    const std::uint8_t flags = ItemFlags();
    WriteByteValue(stream, flags);
    if (flags & lifDescription)
        WriteShortText(stream, description_);
    if (flags & lifIdent)
        WriteLength(stream, ident_);
}

void TKitListItem::CopyBaseFields(const TKitListItem& source)
{
    // Copies without NotifyChange and leaves the notice to the caller.
    compressed_ = source.compressed_;
    description_ = source.description_;
    ident_ = source.ident_;
}
