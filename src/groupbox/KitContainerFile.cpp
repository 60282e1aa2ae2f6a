/*
 * Reads the header and single items of container files. The kind is found by matching the
 * signature against a fixed table; the count and, for known kinds, the offset table follow it.
 * LoadItemFromStream then seeks to one item's offset and has the item read itself from there. The
 * file-name forms read the whole file into memory, capped at MaxContainerFileBytes, and work on a
 * buffer over it.
 */
#include "KitContainerFile.h"

#include "KitError.h"
#include "KitFileRead.h"
#include "KitStreamRecords.h"
#include "TKitCustomContainer.h"
#include "TKitListItem.h"

#include <QBuffer>

namespace {

// One length byte holding 8, then the eight signature characters.
constexpr int SignatureSize = 9;

// Both tables are indexed by kind and hold one entry for each kind below UnknownContainerKind.
const char* const Signatures[] = {"KitIML30", "KitBML30", "KitWVL30", "KitSLL30", "KitGLL50", "KitRTL50"};
const char* const Extensions[] = {"iml", "bmp", "wav", "txt", "*", "rtf"};

bool knownKind(int kind)
{
    return kind >= 0 && kind < UnknownContainerKind;
}

} // namespace

QString ContainerSignature(int kind)
{
    return knownKind(kind) ? QString::fromLatin1(Signatures[kind]) : QString();
}

QString FileExtension(int kind, bool withDot)
{
    if (!knownKind(kind))
        return {};
    const QString extension = QString::fromLatin1(Extensions[kind]);
    return withDot ? u'.' + extension : extension;
}

QString ContainerKindError(const QString& name)
{
    // The %s stays in the text as it is; the name is appended after it.
    return QStringLiteral("Cannot open file %s: ") + name;
}

int ReadContainerKind(QIODevice& stream)
{
    const QByteArray signature = ReadBytes(stream, SignatureSize);
    for (int kind = 0; kind < UnknownContainerKind; ++kind) {
        // The first byte must equal 8, the signature's length, and the other eight bytes must
        // match the kind's text exactly.
        if (signature.at(0) == char(SignatureSize - 1) && signature.mid(1) == Signatures[kind])
            return kind;
    }
    return UnknownContainerKind;
}

int ReadContainerHeader(QIODevice& stream, std::int32_t& count, QList<std::int32_t>* offsets)
{
    const int kind = ReadContainerKind(stream);
    // The count is read for every kind, but the offsets only for a known kind with Offsets given;
    // otherwise the stream is left just after the count.
    count = ReadLength(stream);
    if (knownKind(kind) && offsets) {
        offsets->clear();
        // Every offset takes four bytes of the file.
        CheckedCount(count, qMin<qint64>(MaxListItems, BytesLeft(stream) / 4));
        // Reserved only after the count is checked, so a forged count cannot reserve more than the
        // file's bytes allow; 40 bytes left admit at most 10 offsets.
        offsets->reserve(count);
        for (std::int32_t i = 0; i < count; ++i)
            offsets->append(ReadLength(stream));
    }
    return kind;
}

int ReadContainerHeader(const QString& name, std::int32_t& count, QList<std::int32_t>* offsets)
{
    QByteArray bytes = ReadKitFile(name, MaxContainerFileBytes);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return ReadContainerHeader(file, count, offsets);
}

void LoadItemFromStream(QIODevice& stream, const QString& name, int kind, const QList<std::int32_t>* offsets,
                        TKitListItem& item, int index)
{
    QList<std::int32_t> own;
    if (!offsets) {
        std::int32_t count = 0;
        SeekTo(stream, 0);
        // Without offsets the header is reread from the start of the stream; when offsets are
        // given, this kind check does not happen at all.
        if (ReadContainerHeader(stream, count, &own) != kind)
            throw KitError(ContainerKindError(name));
        offsets = &own;
    }
    if (index < 0 || index >= offsets->size())
        throw KitError(ListIndexError(index));
    // Offsets count from the start of the stream.
    SeekTo(stream, offsets->at(index));
    item.ReadItemData(stream);
}

void LoadItemFromFile(const QString& name, int kind, const QList<std::int32_t>* offsets, TKitListItem& item,
                      int index)
{
    QByteArray bytes = ReadKitFile(name, MaxContainerFileBytes);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    LoadItemFromStream(file, name, kind, offsets, item, index);
}
