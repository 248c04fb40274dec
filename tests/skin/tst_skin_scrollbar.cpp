// The skin's scroll bar, as a text too long for its box shows it: a calm thumb on a light
// groove, at the top while the text shows its start and at the bottom at its end.

#include "SkinStyle.h"
#include "SkinTheme.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

class tst_SkinScrollBar : public QObject {
    Q_OBJECT

private slots:
    void thumbShowsWhereTheTextIs_data();
    void thumbShowsWhereTheTextIs();
};

void tst_SkinScrollBar::thumbShowsWhereTheTextIs_data()
{
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("start") << false;
    QTest::newRow("end") << true;
}

void tst_SkinScrollBar::thumbShowsWhereTheTextIs()
{
    QFETCH(bool, atEnd);
    QTextEdit memo;
    memo.setPlainText(QStringLiteral("一行说明\n").repeated(40));
    memo.resize(200, 120);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QScrollBar *bar = memo.verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 3 * bar->pageStep()); // the thumb is shorter than a third
    bar->setValue(atEnd ? bar->maximum() : bar->minimum());

    const QImage image = bar->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const auto colourAt = [&](qreal share) {
        return image.pixelColor(int(bar->width() / 2 * scale), int(bar->height() * share * scale));
    };
    const QColor top = colourAt(0.1), bottom = colourAt(0.9);
    QCOMPARE(atEnd ? bottom : top, TSkinPalette::ScrollThumb);
    QCOMPARE(atEnd ? top : bottom, TSkinPalette::ScrollGroove);
    QCOMPARE(bar->width(), bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installSkinStyle();
    tst_SkinScrollBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skin_scrollbar.moc"
