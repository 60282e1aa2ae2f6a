#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The status bar's date and time panels: numbers without leading zeros
// ("8.12.2026", "9:5:7").
QString statusDateText(const QDate& date);
QString statusTimeText(const QTime& time);
