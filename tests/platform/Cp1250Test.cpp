#include "platform/Cp1250.h"

#include <QStringList>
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
    EXPECT_EQ(cp1250::encode(cp1250::decode(all)), all);
}

TEST(Cp1250, CharactersOutsideBecomeQuestionMark)
{
    EXPECT_EQ(cp1250::encode(QStringLiteral("a€ж中")), QByteArray("a\x80??"));
}

TEST(TrimControlsAndBlanks, DropsEverythingUpToBlank)
{
    EXPECT_EQ(trimControlsAndBlanks(QStringLiteral(" \t\x01 1 2\r\n\x1F")), QStringLiteral("1 2"));
    EXPECT_EQ(trimControlsAndBlanks(QStringLiteral("\x05\x06")), QString());
    EXPECT_EQ(trimControlsAndBlanks(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
}
