/*
 * Checks the cp1250 conversions both ways: encode gives one byte per UTF-16 unit and decode turns
 * bytes back, and the two must agree on Czech texts, on all 256 byte values and on characters with
 * no byte. firstUnencodable and trimControlsAndBlanks are checked against tables of edge cases.
 */
#include "platform/Cp1250.h"

#include <QStringList>

#include <optional>
#include <gtest/gtest.h>

TEST(Cp1250, CzechTextsRoundTrip)
{
    const QStringList texts = {
        QStringLiteral("Chyba komunikace"),
        QStringLiteral("Obsah paměti není správný"),
        QStringLiteral("Není připojen VelaDoorPhone !"),
        QStringLiteral("Počet vyzváněnínež opakuje volbu (odchozí hovor) :"),
        QStringLiteral("Language file error / chybí jazykový soubor"),
        QStringLiteral("ěščřžýáíéúůďťňĚŠČŘŽÝÁÍÉÚŮĎŤŇ"),
    };
    for (const QString& t : texts) {
        const QByteArray bytes = cp1250::encode(t);
        // Each unit becomes one byte, so these texts, none of which needs a surrogate pair, keep
        // their length.
        EXPECT_EQ(bytes.size(), t.size()) << t.toStdString();
        EXPECT_EQ(cp1250::decode(bytes), t) << t.toStdString();
    }
}

TEST(Cp1250, KnownBytes)
{
    // "ěščřž" in cp1250
    EXPECT_EQ(cp1250::encode(QStringLiteral("ěščřž")), QByteArray("\xEC\x9A\xE8\xF8\x9E"));
    EXPECT_EQ(cp1250::decode(QByteArray("\x8A\x8E")), QStringLiteral("ŠŽ"));
}

TEST(Cp1250, EveryByteSurvivesRoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // decode must give every byte, even one with no usual letter, a character that encode maps
    // back to that same byte.
    EXPECT_EQ(cp1250::encode(cp1250::decode(all)), all);
}

TEST(Cp1250, CharactersOutsideBecomeQuestionMark)
{
    EXPECT_EQ(cp1250::encode(QStringLiteral("a€ж中")), QByteArray("a\x80??"));
}

// A name or path a file can't keep is refused by its first such character,
// told whole even where it takes two UTF-16 units.
TEST(Cp1250, TheFirstCharacterTheFileCantHold)
{
    const struct
    {
        QString text;
        std::optional<QString> character;
    } cases[] = {
        {QStringLiteral("/home/novák/Obrázky/Žluťoučký kůň.bmp"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("/home/u/Изображения/a.bmp"), QStringLiteral("И")},
        {QStringLiteral("Ελληνικά.lng"), QStringLiteral("Ε")},
        {QStringLiteral("logo\U0001F600x.bmp"), QStringLiteral("\U0001F600")},
        {QStringLiteral("Nova\u0301k.bmp"), QStringLiteral("\u0301")},       // a decomposed á
        {QStringLiteral("a") + QChar(0xD800) + u'b', QString(QChar(0xD800))}, // half a pair
    };
    // nullopt means the whole text encodes, the empty text included. Otherwise the reported
    // character is a whole surrogate pair where there is one, or a lone half on its own.
    for (const auto& c : cases)
        EXPECT_EQ(cp1250::firstUnencodable(c.text), c.character) << c.text.toStdString();
}

TEST(TrimControlsAndBlanks, DropsEverythingUpToBlank)
{
    // Only characters at or below the blank are dropped, and only from the two ends, so the blank
    // between 1 and 2 stays.
    EXPECT_EQ(trimControlsAndBlanks(QStringLiteral(" \t\x01 1 2\r\n\x1F")), QStringLiteral("1 2"));
    EXPECT_EQ(trimControlsAndBlanks(QStringLiteral("\x05\x06")), QString());
    // The no-break space lies above the blank, so it survives at both ends.
    EXPECT_EQ(trimControlsAndBlanks(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
}
