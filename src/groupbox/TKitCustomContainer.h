#pragma once

#include "KitPaths.h"
#include "KitPointerList.h"
#include "TKitBaseController.h"

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TKitListItem;

// The most items a list holds: an item of a container file is fetched by its
// 16-bit Ident, so no entry past 65535 could ever be reached.
inline constexpr int MaxListItems = 65536;
// The most a list's items take in memory together (their ItemDataBytes): a
// 4096 x 4096 picture, or thousands of glyphs, texts and short sounds. A
// list is written only when its items, read back, take no more
// (StoredDataBytes).
inline constexpr qint64 MaxListDataBytes = 64 * 1024 * 1024;

// A resource list: it owns its items in order, stores them in a stream (the
// list framing below) or a container file, and knows where items without
// data fetch them from (ContainerSource, with ContainerPrefix and
// ContainerFileName). The list frees its items itself rather than as their
// QObject parent, which looks for each freed child among all the others.
// Adding, deleting and moving items at or near either end take constant
// time (see KitPointerList); reading, writing, copying and clearing a list
// take time linear in its length.
//
// List framing: a 32-bit count; with the offset table and a count above 0,
// one 32-bit absolute stream position per item, where that item's data
// begins; then the items' data in order.
class TKitCustomContainer : public TKitBaseController
{
    Q_OBJECT
public:
    // Where an item without data takes it from (bitmap lists).
    enum Source : std::uint8_t {
        csStored = 0, // nowhere: it stays as stored
        csContainerFile = 1, // entry Ident of the container file
        csProgram = 2, // the program's bitmap resource Ident
        csLibrary = 3, // a resource library (not read)
        csFolder = 4, // a file per item in a folder
    };

    // ListKind: the index of the list's signature and file extension (see
    // KitContainerFile.h).
    explicit TKitCustomContainer(std::uint8_t listKind, QObject* owner = nullptr);
    ~TKitCustomContainer() override;

    std::uint8_t ListKind() const { return listKind_; }
    bool DefaultCompressed() const { return defaultCompressed_; }
    void SetDefaultCompressed(bool value) { defaultCompressed_ = value; }
    TKitPathPrefix ContainerPrefix() const { return containerPrefix_; }
    void SetContainerPrefix(TKitPathPrefix value) { containerPrefix_ = value; }
    std::uint8_t ContainerSource() const { return containerSource_; }
    void SetContainerSource(std::uint8_t value) { containerSource_ = value; }
    const QString& ContainerFileName() const { return containerFileName_; }
    void SetContainerFileName(const QString& value) { containerFileName_ = value; }

    virtual int Count() const;
    virtual bool IsEmpty() const;
    // The item at Index; out of range throws KitError "List index out of
    // bounds (n)".
    virtual TKitListItem* Item(int index) const;

    // Appends Item (the list takes it over, out of any list or owner that
    // held it; an item of this list moves to its end) or, for nullptr, a new
    // item of the list's kind; returns its index. An item of another kind
    // throws KitError. Out-of-range indexes below throw "List index out of
    // bounds (n)".
    int AddItem(TKitListItem* item = nullptr);
    // Appends a copy of each of Other's items; one notification at the end.
    // An item that can't be copied throws and leaves the list as it was.
    void AddItemsFrom(const TKitCustomContainer& other);
    void DeleteItem(int index);
    // Moves the item at From so that it ends up at To.
    void MoveItem(int from, int to);
    void ClearItems();

    // From a list of the same class: its defaults and copies of its items.
    // Any other list throws KitError; so does an item that can't be copied,
    // and the list stays as it was.
    virtual void Assign(const TKitCustomContainer& source);

    // The list framing. Reading is all or nothing: a stream that fails to
    // read leaves the list as it was. A count above MaxListItems or above
    // what the stream can hold (an item takes at least its flag byte, and
    // four bytes more with the table), or items that take more than
    // MaxListDataBytes, throw KitError "Invalid stream format"; the items'
    // data is checked as each is read. Writing is all or nothing too: it
    // refuses the same, and any item the reader would refuse, with "Stream
    // write error" and leaves the stream as it was.
    virtual void ReadItems(QIODevice& stream, bool withTable);
    virtual void WriteItems(QIODevice& stream, bool withTable);

    // A container file: the list's signature, then the list framing with the
    // offset table. Loading reads a regular file of at most
    // MaxContainerFileBytes (see ReadKitFile); a file of another kind throws
    // "Cannot open file %s: name". Saving refuses a list whose file would be
    // larger ("Stream write error"); a file that can't be written whole
    // throws "Cannot create file "name". reason" ("Disk full"). Either way
    // the old file stays byte for byte (SaveFile).
    void SaveToContainerFile(const QString& name);
    void LoadFromContainerFile(const QString& name);

protected:
    // A new, empty item of the list's kind, in no list yet.
    virtual TKitListItem* CreateItem() = 0;
    virtual bool AcceptsItem(const TKitListItem& item) const = 0;
    virtual void AssignDefaults(const TKitCustomContainer& source);
    // The item at Index, or nullptr when Index is out of range.
    TKitListItem* ItemAt(int index) const;

private:
    friend class TKitListItem;
    void Append(TKitListItem* item);
    // Takes an item that is being freed out of the list, quietly.
    void Unlist(TKitListItem* item);
    // Frees the items, first to last.
    static void FreeItems(const std::vector<TKitListItem*>& items);
    // Copies of Other's items, in no list yet.
    std::vector<std::unique_ptr<TKitListItem>> CopiesOf(const TKitCustomContainer& other);

    std::uint8_t listKind_;
    bool defaultCompressed_ = false;
    TKitPathPrefix containerPrefix_ = TKitPathPrefix::ppProgram;
    std::uint8_t containerSource_ = csStored;
    QString containerFileName_;
    KitPointerList<TKitListItem> items_;
};

// The class library's text for an index outside a list.
QString ListIndexError(qsizetype index);
