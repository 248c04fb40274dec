#pragma once
// The box 清除记录 opens on a practice screen, opened and answered as a child would, with the
// texts it asks with checked on the way.

#include "MessageBoxFrame.h"
#include "SkinButton.h"
#include "TPracticeFrame.h"
#include "ufrmMain.h"
#include "tests/support/TAppFixture.h"

#include <QTest>

// Taps 设置 and 清除记录 on `screen`, checks the box that asks first and taps its button
// `button` (0 是, 1 不要清除). The caller checks QTest::currentTestFailed().
inline void answerClearCountersBox(TAppFixture &app, TPracticeFrame *screen, int button)
{
    QTest::mouseClick(screen->btnSetup, Qt::LeftButton);
    QTest::mouseClick(screen->btnClearHistory, Qt::LeftButton);
    auto *box = qobject_cast<TMessageBoxFrame *>(app.window().currentFrame());
    QVERIFY(box);
    QCOMPARE(box->title(), QStringLiteral("请确认"));
    QCOMPARE(box->message(), QStringLiteral("确定要清除练习信息吗?"));
    // What goes and what stays: the days of the progress view are not this box's.
    QCOMPARE(box->detail(), QStringLiteral("已做题数和解答正确都将清0。\n每天的练习进度会保留。"));
    QCOMPARE(box->buttons(), (QStringList{"是", "不要清除"}));
    QTest::mouseClick(box->findChild<TSkinButton *>(QStringLiteral("btnBox%1").arg(button)),
                      Qt::LeftButton);
}
