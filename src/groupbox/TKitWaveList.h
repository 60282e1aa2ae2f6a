#pragma once

#include "TKitCustomContainer.h"
#include "TKitListItem.h"

class TKitWave;

// One sound of a wave list. Stored: the header, then the wave record unless
// the wave is empty.
class TKitWaveListItem : public TKitListItem
{
    Q_OBJECT
public:
    explicit TKitWaveListItem(QObject* owner = nullptr);

    TKitWave& Wave() const { return *wave_; }

    void ClearItemData() override;
    bool ItemIsEmpty() const override;
    void ReadItemData(QIODevice& stream) override;
    void WriteItemData(QIODevice& stream) override;
    std::uint8_t ItemFlags() const override;
    qint64 ItemDataBytes() const override;
    void Assign(const TKitListItem& source) override;

private:
    TKitWave* wave_;
};

// A list of sounds (kind 2, "KitWVL30").
class TKitWaveList : public TKitCustomContainer
{
    Q_OBJECT
public:
    explicit TKitWaveList(QObject* owner = nullptr);

    TKitWaveListItem* WaveItem(int index) const;

protected:
    TKitListItem* CreateItem() override;
    bool AcceptsItem(const TKitListItem& item) const override;
};
