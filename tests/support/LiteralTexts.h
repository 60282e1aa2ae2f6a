#pragma once

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

// A place of a window with its text written out as the built-in default,
// the shipped Czech file and the shipped English file give it.
struct LiteralText
{
    const char* key;
    std::function<QString()> place;
    const char* builtIn;
    const char* czech;
    const char* english;
};

// Checks every place against its built-in text, then against the texts of
// each shipped file after `useFile` ("Cesky.lng", then "English.lng").
inline void expectLiteralTexts(std::initializer_list<LiteralText> rows,
                               const std::function<void(const char* file)>& useFile)
{
    for (const LiteralText& r : rows)
        EXPECT_EQ(r.place(), QString::fromUtf8(r.builtIn)) << "built-in " << r.key;
    useFile("Cesky.lng");
    for (const LiteralText& r : rows)
        EXPECT_EQ(r.place(), QString::fromUtf8(r.czech)) << "Cesky.lng " << r.key;
    useFile("English.lng");
    for (const LiteralText& r : rows)
        EXPECT_EQ(r.place(), QString::fromUtf8(r.english)) << "English.lng " << r.key;
}
