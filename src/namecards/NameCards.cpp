/*
 * Gives how many of a card's six lines each size prints; any value outside the enum gets two.
 */
#include "NameCards.h"

namespace namecards {

int printedLines(CardSize size)
{
    switch (size) {
    case CardSize::Size22x62:
        return 2;
    case CardSize::Size28x62:
        return 3;
    case CardSize::Size41x62:
        return 5;
    case CardSize::Size56x62:
        return 6;
    }
    return 2;
}

} // namespace namecards
