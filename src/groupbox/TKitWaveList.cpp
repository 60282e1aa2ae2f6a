/*
 * Each list item owns one TKitWave as a child object and maps the container's item hooks onto it:
 * emptiness, clearing and byte count come from the wave. The lifData bit in the item header says
 * whether a wave record follows the header. The list creates only these items and accepts no other
 * kind, and WaveItem casts without checking on that basis.
 */
#include "TKitWaveList.h"

#include "KitStreamUtils.h"
#include "TKitWave.h"

namespace {

constexpr int WaveListKind = 2;

} // namespace

TKitWaveListItem::TKitWaveListItem(QObject* owner)
    : TKitListItem(owner)
    , wave_(new TKitWave(this))
{
}

void TKitWaveListItem::ClearItemData()
{
    wave_->Clear();
}

bool TKitWaveListItem::ItemIsEmpty() const
{
    return wave_->IsEmpty();
}

void TKitWaveListItem::ReadItemData(QIODevice& stream)
{
    // Without lifData no record follows, so the wave is cleared and no sound from before the read
    // remains.
    if (ReadHeader(stream) & lifData)
        ReadWaveItem(stream, *wave_, ItemCompressed());
    else
        wave_->Clear();
}

void TKitWaveListItem::WriteItemData(QIODevice& stream)
{
    WriteHeader(stream);
    // ItemFlags sets lifData under the same test, so the header and the record that follows it
    // agree.
    if (!ItemIsEmpty())
        WriteWaveItem(stream, *wave_, ItemCompressed());
}

std::uint8_t TKitWaveListItem::ItemFlags() const
{
    return TKitListItem::ItemFlags() | (ItemIsEmpty() ? 0 : lifData);
}

qint64 TKitWaveListItem::ItemDataBytes() const
{
    return wave_->Size();
}

void TKitWaveListItem::Assign(const TKitListItem& source)
{
    const auto* item = qobject_cast<const TKitWaveListItem*>(&source);
    // An item of another kind goes to the base class, which copies only what it knows.
    if (!item) {
        TKitListItem::Assign(source);
        return;
    }
    if (item == this)
        return;
    CopyBaseFields(*item);
    wave_->Assign(*item->wave_);
}

TKitWaveList::TKitWaveList(QObject* owner)
    : TKitCustomContainer(WaveListKind, owner)
{
}

TKitListItem* TKitWaveList::CreateItem()
{
    return new TKitWaveListItem();
}

bool TKitWaveList::AcceptsItem(const TKitListItem& item) const
{
    return qobject_cast<const TKitWaveListItem*>(&item);
}

TKitWaveListItem* TKitWaveList::WaveItem(int index) const
{
    return static_cast<TKitWaveListItem*>(Item(index));
}
