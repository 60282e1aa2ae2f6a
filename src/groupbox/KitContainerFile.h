#pragma once

#include "TKitCustomContainer.h"

#include <QIODevice>
#include <QList>
#include <QString>

#include <cstdint>

class TKitListItem;

// Container files: a 9-byte signature (a short text of 8 characters naming
// the list kind), a 32-bit count, the count's 32-bit offsets of the items'
// data, then the items (the list framing of TKitCustomContainer).
//
// Kinds, with their signature and file extension: 0 image list "KitIML30"
// "iml", 1 bitmap list "KitBML30" "bmp", 2 wave list "KitWVL30" "wav",
// 3 string list "KitSLL30" "txt", 4 "KitGLL50" "*", 5 "KitRTL50" "rtf".

inline constexpr int UnknownContainerKind = 6;

// The largest container file the kit reads or writes: as many bytes as the
// one list it holds may take in memory.
inline constexpr qint64 MaxContainerFileBytes = MaxListDataBytes;

// Empty for a kind outside 0..5.
QString ContainerSignature(int kind);
// With WithDot a non-empty extension gets its dot.
QString FileExtension(int kind, bool withDot);

// The message of a container file of the wrong kind: the class library's
// text as it stands, then the name ("Cannot open file %s: name").
QString ContainerKindError(const QString& name);

// Reads the 9-byte signature and gives its kind, UnknownContainerKind when it
// matches none.
int ReadContainerKind(QIODevice& stream);

// Reads the signature and the count; for a known kind with Offsets given, the
// offsets too (replacing Offsets' content). A count that can't be then
// (negative, more offsets than the file holds or more than MaxListItems)
// throws KitError "Invalid stream format".
int ReadContainerHeader(QIODevice& stream, std::int32_t& count, QList<std::int32_t>* offsets);
// The files are read as ReadKitFile does, up to MaxContainerFileBytes.
int ReadContainerHeader(const QString& name, std::int32_t& count, QList<std::int32_t>* offsets);

// Reads entry Index of a container file into Item. Without Offsets the file's
// own are read, and a file of a kind other than Kind throws
// ContainerKindError. An index outside the offsets throws "List index out of
// bounds (n)", an offset outside the file "Invalid stream format".
void LoadItemFromFile(const QString& name, int kind, const QList<std::int32_t>* offsets, TKitListItem& item,
                      int index);
// The same on an open container stream; Name is for the messages.
void LoadItemFromStream(QIODevice& stream, const QString& name, int kind, const QList<std::int32_t>* offsets,
                        TKitListItem& item, int index);
