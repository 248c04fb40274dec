#pragma once
// The row of a practice screen's counters and the seconds of its problem: 已做题数 and 解答正确
// from the left, 用时 flush right, words in black and numbers in blue; large numbers shrink the
// row rather than clip. A key drawn around the row (CountersKey.h) lies under it: a tap
// anywhere on the row, or Space on the key, opens the progress view.

struct THistory24;
class QWidget;
class TLabelRow;
class TMultiColorLabel;
class TSkinPanel;

struct TCounterRow {
    TLabelRow *row;
    TMultiColorLabel *counts;
    TMultiColorLabel *seconds;
    TSkinPanel *progressKey;
};

TCounterRow makeCounterRow(QWidget *parent);
void showCounts(TMultiColorLabel *counts, const THistory24 &counters);
void showSeconds(TMultiColorLabel *seconds, const THistory24 &counters);
