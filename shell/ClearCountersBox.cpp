#include "ClearCountersBox.h"

#include "ufrmMain.h"

#include "MessageBoxFrame.h"
#include "SkinAnnounce.h"

#include <QPointer>

#include <utility>

void confirmClearCounters(QWidget *button, std::function<void()> clear)
{
    const QString yes = QStringLiteral("是");
    auto *box = new TMessageBoxFrame(frmMain);
    box->setTitle(QStringLiteral("请确认"));
    box->setMessage(QStringLiteral("确定要清除练习信息吗?"));
    // It says what stays too: the days of the progress view are cleared there, not here. A
    // sentence a line, so a line never breaks inside a phrase.
    box->setDetail(QStringLiteral("已做题数和解答正确都将清0。\n每天的练习进度会保留。"));
    box->setButtons({yes, QStringLiteral("不要清除")});
    box->showBox(*frmMain, [asker = QPointer<QWidget>(button), yes,
                            clear = std::move(clear)](TMessageBoxFrame *answered) {
        if (!asker)
            return;
        if (answered->modalResult() != yes) {
            announce(asker, QStringLiteral("记录没有清除"));
            return;
        }
        announce(asker, QStringLiteral("记录已清除"));
        clear();
    });
}
