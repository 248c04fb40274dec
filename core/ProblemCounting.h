#pragma once

#include "TDayTally.h"
#include "THistory24.h"

// How both games count their problems: the run's record and the day's tally move together.

// A new problem dealt: counted, its seconds from 0.
constexpr void countDealt(THistory24 &record, TDayTally &day)
{
    growCounter(record.count);
    growCounter(day.dealt);
    record.thisSeconds = 0;
}

// The current problem solved, counted with its seconds.
constexpr void countSolved(THistory24 &record, TDayTally &day)
{
    growCounter(record.right);
    growCounter(record.seconds, record.thisSeconds);
    growCounter(day.solved);
}

// One more second on the current problem; the day counts it only while the child has an open
// problem in front of them (`forDay`).
constexpr void countSecond(THistory24 &record, TDayTally &day, bool forDay)
{
    growCounter(record.thisSeconds);
    if (forDay)
        growCounter(day.seconds);
}

// The record's problems dealt and solved, their seconds and the hints back to 0; the current
// problem's seconds stay.
constexpr void clearTotals(THistory24 &record)
{
    record.count = 0;
    record.right = 0;
    record.seconds = 0;
    record.hints = 0;
}
