#pragma once
// The bars of the progress view: the chart module's chart of problems dealt and solved per day,
// drawn in the program's look. The module is loaded the first time a view asks for it; without
// it there are no bars and the view shows its days as text only.

#include "TPracticeDays.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class TProgressChartFactory;

class TProgressBars {
public:
    // Makes the chart in `panel`; none when the module is missing or broken.
    QWidget *make(QWidget *panel);
    QWidget *chart() const { return FChart; }
    // Shows `days`, oldest first, each captioned with its day of the month ("18日", "18").
    void showDays(const std::vector<TPracticeDay> &days);

    // Where the module lies: "modules" beside the program unless set.
    static void setModuleFolder(const QString &folder);

private:
    TProgressChartFactory *FCharts = nullptr;
    QPointer<QWidget> FChart;
};
