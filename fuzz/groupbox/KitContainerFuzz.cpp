#include "groupbox/KitContainerFile.h"
#include "groupbox/KitError.h"
#include "groupbox/TKitBitmapList.h"
#include "groupbox/TKitImageList.h"
#include "groupbox/TKitStringList.h"
#include "groupbox/TKitWaveList.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<TKitCustomContainer> listOfKind(int kind)
{
    switch (kind) {
    case 0:
        return std::make_unique<TKitImageList>();
    case 1:
        return std::make_unique<TKitBitmapList>();
    case 2:
        return std::make_unique<TKitWaveList>();
    default:
        return std::make_unique<TKitStringList>();
    }
}

// A list that read must write out and read back the same way.
void roundTrip(TKitCustomContainer& list, bool withTable)
{
    QByteArray once;
    QBuffer first(&once);
    first.open(QIODevice::WriteOnly);
    list.WriteItems(first, withTable);
    first.close();
    auto again = listOfKind(list.ListKind());
    first.open(QIODevice::ReadOnly);
    again->ReadItems(first, withTable);
    if (again->Count() != list.Count())
        std::abort();
}

} // namespace

// The first byte picks the list kind, the table and an entry; the rest is read
// as a container file, as a stored list and as one entry of the file. Only
// the kit's errors may come out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int kind = data[0] & 3;
    const bool withTable = data[0] & 4;
    const int index = data[0] >> 3;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    try {
        std::int32_t count = 0;
        QList<std::int32_t> offsets;
        ReadContainerHeader(stream, count, &offsets);
    } catch (const KitError&) {
    }
    auto list = listOfKind(kind);
    try {
        stream.seek(0);
        list->ReadItems(stream, withTable);
    } catch (const KitError&) {
        list.reset();
    }
    if (list)
        roundTrip(*list, withTable);
    try {
        auto holder = listOfKind(kind);
        holder->AddItem();
        LoadItemFromStream(stream, QStringLiteral("fuzz"), kind, nullptr,
                           *holder->Item(0), index);
    } catch (const KitError&) {
    }
    return 0;
}
