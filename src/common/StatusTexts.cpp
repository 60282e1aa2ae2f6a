/*
 * Formats the status bar's date as day.month.year and its time as hour:minute:second, with each
 * number passed through arg() unpadded.
 */
#include "StatusTexts.h"

QString statusDateText(const QDate& date)
{
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString statusTimeText(const QTime& time)
{
    return QStringLiteral("%1:%2:%3").arg(time.hour()).arg(time.minute()).arg(time.second());
}
