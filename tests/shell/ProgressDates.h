#pragma once
// A day as the progress view shows it, in Chinese and in English, for the progress tests.

#include "TPracticeDays.h"

#include <QDate>
#include <QLocale>
#include <QString>

inline QString monthDay(TDate date)
{
    return QStringLiteral("%1月%2日").arg(unsigned(date.month())).arg(unsigned(date.day()));
}

inline QString englishMonthDay(TDate date)
{
    const QDate day(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
    return QLocale(QLocale::English).toString(day, QStringLiteral("MMM d"));
}
