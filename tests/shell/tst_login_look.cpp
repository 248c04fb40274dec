// The sign-in screen as drawn: thin lines above the user field and below the password field,
// none between the two fields. And by keys alone: Tab goes round in reading order, Space signs in.

#include "LoginFrame.h"
#include "MainFrame.h"
#include "SkinButton.h"
#include "SkinEdit.h"
#include "SkinTimer.h"
#include "SkinTheme.h"
#include "TApplication.h"
#include "ufrmMain.h"
#include "tests/support/TAppFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

class tst_LoginLook : public QObject {
    Q_OBJECT

private slots:
    void fieldsHaveLinesAboveAndBelowButNoneBetween();
    void tabGoesRoundTheFieldsAndButtonsAndSpaceSignsIn();
};

void tst_LoginLook::fieldsHaveLinesAboveAndBelowButNoneBetween()
{
    // The false argument starts the program on the sign-in screen rather than already signed in.
    TAppFixture app(false);
    QVERIFY(FrameLogin);
    const auto *user = FrameLogin->findChild<TSkinEdit *>(QStringLiteral("edtUser"));
    const auto *pass = FrameLogin->findChild<TSkinEdit *>(QStringLiteral("edtPass"));
    QVERIFY(user && pass);
    const QImage screen = FrameLogin->grab().toImage();
    // The grab holds device pixels: with a ratio of 2, logical row 100 is image row 200, so every
    // lookup below scales both coordinates.
    const qreal scale = screen.devicePixelRatio();
    // Down a column right of the help texts, in the screen's own pixels.
    const int x = user->mapTo(FrameLogin, QPoint(user->width() - 20, 0)).x();
    // This lists the logical rows from `from` to `to`, both included, whose pixel in column x is
    // exactly the skin's line colour.
    const auto lineRows = [&](int from, int to) {
        QList<int> rows;
        for (int y = from; y <= to; ++y)
            if (screen.pixelColor(int(x * scale), int(y * scale)) == TSkinPalette::Line)
                rows << y;
        return rows;
    };
    const int userTop = user->mapTo(FrameLogin, QPoint()).y();
    const int passBottom = pass->mapTo(FrameLogin, QPoint(0, pass->height() - 1)).y();
    // Within two rows of the user field's top, exactly one line is drawn, on that top row itself;
    // the same holds at the password field's last row.
    QCOMPARE(lineRows(userTop - 2, userTop + 2), QList<int>{userTop});
    QCOMPARE(lineRows(passBottom - 2, passBottom + 2), QList<int>{passBottom});
    // Starting three rows in from each end, past the windows checked above, no row between the
    // fields may carry the line colour.
    QCOMPARE(lineRows(userTop + 3, passBottom - 3), QList<int>{});
}

void tst_LoginLook::tabGoesRoundTheFieldsAndButtonsAndSpaceSignsIn()
{
    TAppFixture app(false);
    FrameLogin->Timer1->setEnabled(false); // it would sign in by itself in half a second
    app.window().activateWindow();
    // Keys reach the focus widget only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&app.window()));
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto spoken = [&] {
        // This reads the name a screen reader would speak for the focused control, through its
        // accessible interface.
        return QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Name);
    };
    // Focus reaches the sign-in screen only some time after the window shows, which is why the
    // check retries.
    QTRY_VERIFY(focused() && FrameLogin->isAncestorOf(focused()));

    QStringList visited{spoken()};
    for (int press = 0; press < 5; ++press) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        visited << spoken();
    }
    const QStringList order{QStringLiteral("请输入用户名"), QStringLiteral("请输入密码"),
                            QStringLiteral("登录"), QStringLiteral("忘记密码"),
                            QStringLiteral("注册")};
    // Five Tabs from the user field visit all five controls and wrap round to the first, so six
    // names are collected.
    QCOMPARE(visited, order + order.mid(0, 1));
    // Shift+Tab from the first control wraps back to the last one, 注册.
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(spoken(), order.last());

    while (focused() != FrameLogin->btnLogin)
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(focused(), Qt::Key_Space);
    // Space on 登录 switches to the home screen at once, but focus reaches it later, which is why
    // QTRY_VERIFY follows.
    QCOMPARE(app.window().currentFrame(), FrameMain.data());
    QTRY_VERIFY(focused() && FrameMain->isAncestorOf(focused()));
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_LoginLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_login_look.moc"
