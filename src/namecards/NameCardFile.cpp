#include "NameCardFile.h"

#include "platform/Cp1250.h"
#include "platform/ErrorEdge.h"
#include "platform/FileMessages.h"
#include "platform/IniFile.h"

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
        throw AppError(filemessages::cantOpen(path, ini.readProblem()));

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
    // An existing file that can't be read is never replaced, or its other
    // sections would be lost: saving it fails with the reason it was refused.
    IniFile ini(path);
    for (std::size_t k = 1; k <= cards.lines.size(); ++k)
        ini.write(LinesSection, QString::number(k), cards.lines[k - 1]);
    ini.write(SizeSection, SizeKey, QString::number(int(cards.size)));
    for (std::size_t p = 1; p <= cards.pictureFiles.size(); ++p)
        ini.write(PicturesSection, QString::number(p), cards.pictureFiles[p - 1]);
    QString problem;
    if (!ini.save(&problem))
        throw AppError(filemessages::cantWrite(path, problem));
}

} // namespace namecards
