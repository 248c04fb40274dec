#include "ClearCountersBox.h"

#include "ufrmMain.h"

#include "MessageBoxFrame.h"
#include "SkinAnnounce.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace {
struct TWords {
    Q_DECLARE_TR_FUNCTIONS(ClearCountersBox)
};
} // namespace

void confirmClearCounters(QWidget *button, std::function<void()> clear)
{
    auto *box = new TMessageBoxFrame(frmMain);
    box->setTitle(TWords::tr("请确认"));
    box->setMessage(TWords::tr("确定要清除练习信息吗?"));
    // It says what stays too: the days of the progress view are cleared there, not here. A
    // sentence a line, so a line never breaks inside a phrase.
    box->setDetail(TWords::tr("已做题数和解答正确都将清0。\n每天的练习进度会保留。"));
    box->setButtons({TWords::tr("是"), TWords::tr("不要清除")}); // the first one clears
    box->showBox(*frmMain, [asker = QPointer<QWidget>(button),
                            clear = std::move(clear)](TMessageBoxFrame *answered) {
        if (!asker)
            return;
        if (answered->answerIndex() != 0) {
            announce(asker, TWords::tr("记录没有清除"));
            return;
        }
        announce(asker, TWords::tr("记录已清除"));
        clear();
    });
}
