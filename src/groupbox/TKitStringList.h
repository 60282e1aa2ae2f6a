#pragma once

#include "TKitCustomContainer.h"
#include "TKitListItem.h"

#include <QStringList>

// One text of a string list, as lines. Stored: the header, then the
// string-list record unless there are no lines.
class TKitStringListItem : public TKitListItem
{
    Q_OBJECT
public:
    explicit TKitStringListItem(QObject* owner = nullptr);

    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& value);

    void ClearItemData() override;
    bool ItemIsEmpty() const override;
    void ReadItemData(QIODevice& stream) override;
    void WriteItemData(QIODevice& stream) override;
    std::uint8_t ItemFlags() const override;
    qint64 ItemDataBytes() const override;
    void Assign(const TKitListItem& source) override;

private:
    QStringList items_;
};

// A list of texts (kind 3, "KitSLL30").
class TKitStringList : public TKitCustomContainer
{
    Q_OBJECT
public:
    explicit TKitStringList(QObject* owner = nullptr);

    TKitStringListItem* StringItem(int index) const;

protected:
    TKitListItem* CreateItem() override;
    bool AcceptsItem(const TKitListItem& item) const override;
};
