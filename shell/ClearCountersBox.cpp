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
    box->setDetail(QStringLiteral("已做总数和解答正确数都将清0"));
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
