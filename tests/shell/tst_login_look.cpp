// The sign-in screen as drawn: thin lines above the user field and below the password field,
// none between the two fields.

#include "LoginFrame.h"
#include "SkinEdit.h"
#include "SkinTheme.h"
#include "TApplication.h"
#include "tests/support/TAppFixture.h"

#include <QImage>
#include <QTest>

class tst_LoginLook : public QObject {
    Q_OBJECT

private slots:
    void fieldsHaveLinesAboveAndBelowButNoneBetween();
};

void tst_LoginLook::fieldsHaveLinesAboveAndBelowButNoneBetween()
{
    TAppFixture app(false);
    QVERIFY(FrameLogin);
    const auto *user = FrameLogin->findChild<TSkinEdit *>(QStringLiteral("edtUser"));
    const auto *pass = FrameLogin->findChild<TSkinEdit *>(QStringLiteral("edtPass"));
    QVERIFY(user && pass);
    const QImage screen = FrameLogin->grab().toImage();
    const qreal scale = screen.devicePixelRatio();
    // Down a column right of the help texts, in the screen's own pixels.
    const int x = user->mapTo(FrameLogin, QPoint(user->width() - 20, 0)).x();
    const auto lineRows = [&](int from, int to) {
        QList<int> rows;
        for (int y = from; y <= to; ++y)
            if (screen.pixelColor(int(x * scale), int(y * scale)) == TSkinPalette::Line)
                rows << y;
        return rows;
    };
    const int userTop = user->mapTo(FrameLogin, QPoint()).y();
    const int passBottom = pass->mapTo(FrameLogin, QPoint(0, pass->height() - 1)).y();
    QCOMPARE(lineRows(userTop - 2, userTop + 2), QList<int>{userTop});
    QCOMPARE(lineRows(passBottom - 2, passBottom + 2), QList<int>{passBottom});
    QCOMPARE(lineRows(userTop + 3, passBottom - 3), QList<int>{});
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_LoginLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_login_look.moc"
