#include "NameCardFile.h"

#include "common/InOutError.h"
#include "platform/Cp1250.h"
#include "platform/IniFile.h"

#include <QFileInfo>

namespace namecards {

namespace {

const QString LinesSection = QStringLiteral("N");
const QString SizeSection = QStringLiteral("R");
const QString PicturesSection = QStringLiteral("F");
const QString SizeKey = QStringLiteral("1");

} // namespace

std::optional<CardSize> CardSizeFromText(const QString& text)
{
    // The file is cp1250, and its bytes are what the comparison orders.
    const QByteArray bytes = cp1250::encode(text);
    if (bytes <= QByteArrayLiteral("1"))
        return CardSize::Size22x62;
    if (bytes == QByteArrayLiteral("2"))
        return CardSize::Size28x62;
    if (bytes == QByteArrayLiteral("3"))
        return CardSize::Size41x62;
    if (bytes >= QByteArrayLiteral("4"))
        return CardSize::Size56x62;
    return std::nullopt;
}

QString CardFileExtension(const QString& fileName)
{
    return trimControlsAndBlanks(fileName.mid(fileName.lastIndexOf(u'.') + 1)).toUpper();
}

NameCards readNameCardFile(const QString& path, CardSize currentSize)
{
    // A missing file would read as empty and wipe the window: it is an error.
    const IniFile ini(path);
    if (!ini.existed())
        throw InOutError(ini.refused() ? InOutError::AccessDenied : InOutError::FileNotFound);

    NameCards cards;
    for (std::size_t k = 1; k <= cards.lines.size(); ++k)
        cards.lines[k - 1] = ini.read(LinesSection, QString::number(k), QString());
    cards.size = CardSizeFromText(ini.read(SizeSection, SizeKey, QStringLiteral("1"))).value_or(currentSize);
    for (std::size_t p = 1; p <= cards.pictureFiles.size(); ++p)
        cards.pictureFiles[p - 1] = ini.read(PicturesSection, QString::number(p), QString());
    return cards;
}

void writeNameCardFile(const QString& path, const NameCards& cards)
{
    const QString failure = QStringLiteral("Unable to write to ") + path;
    const QFileInfo info(path);
    IniFile ini(path);
    // An existing file must be read first, or its other sections would be lost.
    if (info.exists() && (!info.isFile() || !ini.existed()))
        throw AppError(failure);
    for (std::size_t k = 1; k <= cards.lines.size(); ++k)
        ini.write(LinesSection, QString::number(k), cards.lines[k - 1]);
    ini.write(SizeSection, SizeKey, QString::number(int(cards.size)));
    for (std::size_t p = 1; p <= cards.pictureFiles.size(); ++p)
        ini.write(PicturesSection, QString::number(p), cards.pictureFiles[p - 1]);
    if (!ini.save())
        throw AppError(failure);
}

} // namespace namecards
