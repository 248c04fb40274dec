#pragma once
// 清除记录's confirmation: a box over the window asks whether the counters go to 0, and says
// that the days of the progress view stay. On 是, `clear` runs; either answer is announced from
// `button`, the button that asked. Nothing happens when the button is gone by the time the box
// is answered.

#include <functional>

class QWidget;

void confirmClearCounters(QWidget *button, std::function<void()> clear);
