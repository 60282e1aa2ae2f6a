#pragma once

#include <QString>

#include <array>

namespace namecards {

// One size for all four cards; the number is the one the name-card file keeps.
enum class CardSize { Size22x62 = 1, Size28x62 = 2, Size41x62 = 3, Size56x62 = 4 };

constexpr int CardCount = 4;
constexpr int LinesPerCard = 6;

// The lines of a card that a size prints: 2, 3, 5 or 6.
int printedLines(CardSize size);

// Only the two large sizes carry a picture.
inline bool takesPicture(CardSize size)
{
    return size == CardSize::Size41x62 || size == CardSize::Size56x62;
}

// A picture path counts when it is longer than 3 characters.
inline bool hasPicturePath(const QString& path)
{
    return path.size() > 3;
}

// What the name-card window holds and the name-card file keeps.
struct NameCards
{
    std::array<QString, CardCount * LinesPerCard> lines; // card p, line i at (p-1)*6 + i-1
    CardSize size = CardSize::Size22x62;
    std::array<QString, CardCount> pictureFiles;         // full paths; empty when none

    const QString& line(int card, int line) const
    {
        return lines.at(std::size_t((card - 1) * LinesPerCard + line - 1));
    }
};

} // namespace namecards
