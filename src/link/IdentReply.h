#pragma once

#include <QString>

// The identification reply of both devices: 8 bytes, four pairs of a tag
// character and its value byte.
inline constexpr int IdentReplySize = 8;

// The firmware version of a 'V' pair from its value's decimal text: the
// first digit, a point, the rest ("12" gives "1.2", "105" "1.05", "7" "7.").
inline QString FirmwareTextOf(const QString& valueText)
{
    return valueText.left(1) + u'.' + valueText.mid(1);
}
