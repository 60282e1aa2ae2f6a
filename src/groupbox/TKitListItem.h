#pragma once

#include "TKitCustomComponent.h"

#include <QIODevice>
#include <QString>

#include <cstdint>

class TKitCustomContainer;

// The first byte of every stored list item.
enum ListItemFlag : std::uint8_t {
    lifCompressed = 0x01, // the resource data is block-compressed
    lifDescription = 0x02, // a description follows
    lifIdent = 0x04, // an ident follows
    lifData = 0x08, // the resource data follows
    lifMono = 0x10, // pixel formats of bitmap and image items
    lif4Bit = 0x20,
    lif8Bit = 0x40,
};

// One resource of a list (a bitmap, an image strip, a sound, a text). Stored
// as a header (flags, then the description and the ident when set) and the
// kind's own data.
class TKitListItem : public TKitCustomComponent
{
    Q_OBJECT
public:
    explicit TKitListItem(QObject* owner = nullptr);
    // An item freed by anyone but its list leaves the list first.
    ~TKitListItem() override;

    // Only the first 255 characters are stored.
    const QString& Description() const { return description_; }
    void SetDescription(const QString& value);
    std::uint16_t Ident() const { return ident_; }
    void SetIdent(std::uint16_t value);
    bool ItemCompressed() const { return compressed_; }
    void SetItemCompressed(bool value);

    // The list that holds the item, or nullptr.
    TKitCustomContainer* Container() const { return list_; }

    virtual void ClearItemData();
    virtual bool ItemIsEmpty() const;
    // The item's whole stored form, header included.
    virtual void ReadItemData(QIODevice& stream);
    // Whole or not at all: an item the reader would refuse throws KitError
    // "Stream write error" and leaves the stream as it was.
    virtual void WriteItemData(QIODevice& stream);
    virtual std::uint8_t ItemFlags() const;
    // What the item's resource takes in memory (see MaxListDataBytes); none
    // in the base class.
    virtual qint64 ItemDataBytes() const;
    // What it takes once written and read back: ItemDataBytes, unless the
    // write leaves something out (an image strip's spare pixels).
    virtual qint64 StoredDataBytes() const;

    // Copies an item of the same kind, quietly: the list that asks tells of
    // the change. Any other kind throws KitError.
    virtual void Assign(const TKitListItem& source);

    // Also tells the list's OnChange, with the item as sender; the item's
    // change lock holds both back, the list's its own.
    void NotifyChange() override;

protected:
    // Reads the header into the base fields and returns the flags.
    std::uint8_t ReadHeader(QIODevice& stream);
    void WriteHeader(QIODevice& stream);
    void CopyBaseFields(const TKitListItem& source);

private:
    friend class TKitCustomContainer;

    TKitCustomContainer* list_ = nullptr;
    QString description_;
    std::uint16_t ident_ = 0;
    bool compressed_ = false;
};
