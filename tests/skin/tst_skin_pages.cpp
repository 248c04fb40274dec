/*
 * Tests the skin's page control, image and image list. THomeTabs builds a page control with some
 * tabs hidden and taps its tabs where a finger would land. The tests measure tab rectangles, watch
 * the changing and changed signals while tabs are tapped or pages are set from code, and count
 * yellow pixels in grabbed images to find the active caption. The last two tests give a TSkinImage
 * indexes inside and outside a two-picture list, then free the list under it.
 */
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinPageControl.h"
#include "SkinTheme.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A page control shaped like the home screen: five pages, tabs of pages 1, 3
// and 4 hidden, 360 wide with a 72 high bar.
struct THomeTabs {
    TSkinPageControl control;
    QList<TSkinTabSheet *> pages;

    // The default shows only tabs 0 and 2, as the home screen does. Any other list makes one page
    // per entry, so its length sets the page count.
    explicit THomeTabs(const QList<bool> &tabShown = {true, false, true, false, false})
    {
        // The control is 635 high with a 72 high bar, and the tests find the bar's bottom row at
        // 634, the control's last row.
        control.resize(360, 635);
        control.setTabBarHeight(72);
        for (int i = 0; i < tabShown.size(); ++i) {
            auto *page = control.addPage(new TSkinTabSheet(QStringLiteral("Tab%1").arg(i)));
            page->setTabVisible(tabShown[i]);
            pages << page;
        }
        control.show();
    }

    // Taps the middle of a tab, on whatever widget lies there.
    void tapTab(int index)
    {
        // The click goes to the child under the tab's middle rather than to the control, so it
        // travels the path a real tap would take; a null child fails the test.
        const QPoint point = control.tabRect(index).center();
        QWidget *target = control.childAt(point);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&control, point));
    }
};

// Counts pixels in a yellow band (red above 200, green above 170, blue below 90) inside area, with
// both edges included; area must lie inside image.
static int yellowPixels(const QImage &image, const QRect &area)
{
    int hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() > 170 && pixel.blue() < 90)
                ++hits;
        }
    }
    return hits;
}

// A 16 by 16 square of one colour, so any pixel of a drawn picture has that colour.
static QPixmap filledSquare(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

class TestSkinPages : public QObject {
    Q_OBJECT
private slots:
    void visibleTabsShareTheBarEqually_data();
    void visibleTabsShareTheBarEqually();
    void changingHandlerCanRefuseATap();
    void settingThePageInCodeRaisesOnlyTheChangeEvent();
    void pressedTabCaptionIsYellow();
    void imageIndexOutsideTheListShowsNothing_data();
    void imageIndexOutsideTheListShowsNothing();
    void imageSurvivesItsListBeingFreed();
};

void TestSkinPages::visibleTabsShareTheBarEqually_data()
{
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("home: two of five") << QList<bool>{true, false, true, false, false}
                                       << QList<int>{180, 0, 180, 0, 0};
    QTest::newRow("all five") << QList<bool>{true, true, true, true, true}
                              << QList<int>{72, 72, 72, 72, 72};
    // Four visible tabs share 360 as 90 each; the hidden first tab has width 0, so the second tab
    // starts at x 0.
    QTest::newRow("uneven split") << QList<bool>{false, true, true, true, true}
                                  << QList<int>{0, 90, 90, 90, 90};
    // 360 / 7 is 51 with 3 left over, so the first three tabs take one pixel more: 3 × 52 + 4 × 51
    // = 360.
    QTest::newRow("seven do not divide 360") << QList<bool>(7, true)
                                             << QList<int>{52, 52, 52, 51, 51, 51, 51};
}

void TestSkinPages::visibleTabsShareTheBarEqually()
{
    QFETCH(QList<bool>, shown);
    QFETCH(QList<int>, widths);
    THomeTabs tabs(shown);
    int right = 0;
    // right tracks where the next visible tab must start. Hidden tabs have empty rectangles and
    // are skipped, so each visible tab must begin just past the one before it.
    for (int i = 0; i < widths.size(); ++i) {
        const QRect tab = tabs.control.tabRect(i);
        QCOMPARE(tab.width(), widths[i]);
        if (tab.isEmpty())
            continue;
        QCOMPARE(tab.left(), right);  // no gap where a hidden tab would be
        QCOMPARE(tab.bottom(), 634);
        right = tab.right() + 1;
    }
    // The visible tabs together span the full 360, leaving no pixels over at the right.
    QCOMPARE(right, 360);
}

void TestSkinPages::changingHandlerCanRefuseATap()
{
    THomeTabs tabs;
    bool refuse = true;
    QList<int> askedWhileOn;
    // The handler logs the active index at the moment it is asked and the target index, then
    // allows the change only when refuse is false. The first tap therefore logs 0 and 2, leaves
    // page 0 active and emits no changed signal.
    connect(&tabs.control, &TSkinPageControl::changing, &tabs.control, [&](int to, bool *allow) {
        askedWhileOn << tabs.control.activePageIndex() << to;
        *allow = !refuse;
    });
    QSignalSpy changed(&tabs.control, &TSkinPageControl::changed);

    tabs.tapTab(2);
    QCOMPARE(askedWhileOn, (QList<int>{0, 2}));
    QCOMPARE(tabs.control.activePageIndex(), 0);
    QCOMPARE(changed.count(), 0);

    refuse = false;
    // This tap is accepted: page 2 becomes active and visible, page 0 is hidden, and changed
    // carries the new index 2 once.
    tabs.tapTab(2);
    QCOMPARE(tabs.control.activePage(), tabs.pages[2]);
    QVERIFY(tabs.pages[2]->isVisible());
    QVERIFY(!tabs.pages[0]->isVisible());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);

    // Tapping the active tab again changes nothing and asks nothing.
    askedWhileOn.clear();
    tabs.tapTab(2);
    QVERIFY(askedWhileOn.isEmpty());
    QCOMPARE(changed.count(), 1);
}

void TestSkinPages::settingThePageInCodeRaisesOnlyTheChangeEvent()
{
    THomeTabs tabs;
    QSignalSpy changing(&tabs.control, &TSkinPageControl::changing);
    QSignalSpy changed(&tabs.control, &TSkinPageControl::changed);

    // Setting a page from code skips changing, so no handler can refuse it, but changed is still
    // emitted.
    tabs.control.setActivePage(tabs.pages[2]);
    QCOMPARE(tabs.control.activePageIndex(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changing.count(), 0);

    // Neither call changes anything: the first names the page already active, the second an index
    // past the five pages, so changed stays at one.
    tabs.control.setActivePage(tabs.pages[2]);  // already there
    tabs.control.setActivePageIndex(9);         // no such page
    QCOMPARE(tabs.control.activePageIndex(), 2);
    QCOMPARE(changed.count(), 1);

    // A page whose tab is hidden can still be shown from code.
    tabs.control.setActivePageIndex(3);
    QCOMPARE(tabs.control.activePage(), tabs.pages[3]);
}

void TestSkinPages::pressedTabCaptionIsYellow()
{
    THomeTabs tabs;
    // The caption colour defaults to this fixed grey, so the yellow found in the active tab is not
    // the caption colour.
    QCOMPARE(tabs.control.captionColor(), QColor(0xFF323232));

    // Page 0 is active at first, so only its tab holds yellow pixels; after the tap the yellow
    // moves to tab 2.
    QImage look = tabs.control.grab().toImage();
    QVERIFY(yellowPixels(look, tabs.control.tabRect(0)) > 0);
    QCOMPARE(yellowPixels(look, tabs.control.tabRect(2)), 0);

    tabs.tapTab(2);
    look = tabs.control.grab().toImage();
    QCOMPARE(yellowPixels(look, tabs.control.tabRect(0)), 0);
    QVERIFY(yellowPixels(look, tabs.control.tabRect(2)) > 0);
}

void TestSkinPages::imageIndexOutsideTheListShowsNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shows");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 1 << true;
    // Only 0 and 1 index the two pictures. -1, 2, 1000 and -7 all fall outside the list and must
    // show no picture.
    QTest::newRow("none (-1)") << -1 << false;
    QTest::newRow("one past the end") << 2 << false;
    QTest::newRow("far outside") << 1000 << false;
    QTest::newRow("negative") << -7 << false;
}

void TestSkinPages::imageIndexOutsideTheListShowsNothing()
{
    QFETCH(int, index);
    QFETCH(bool, shows);
    TSkinImageList list;
    list.addPixmap(filledSquare(Qt::green));
    list.addPixmap(filledSquare(Qt::red));
    TSkinImage image;
    image.resize(64, 64);
    image.setBackgroundColor(Qt::white);
    image.setImageList(&list);
    image.setImageIndex(index);
    image.show();

    // The centre pixel is the white background exactly when no picture is drawn, and the list
    // returns a null pixmap for those same indexes.
    QCOMPARE(image.showsPicture(), shows);
    const QColor centre = image.grab().toImage().pixelColor(32, 32);
    QCOMPARE(centre == QColor(Qt::white), !shows);
    QCOMPARE(list.pixmap(index, QSize(8, 8)).isNull(), !shows);
}

void TestSkinPages::imageSurvivesItsListBeingFreed()
{
    auto list = std::make_unique<TSkinImageList>();
    list->addPixmap(filledSquare(Qt::blue));
    TSkinImage image;
    image.resize(32, 32);
    image.setBackgroundColor(Qt::white);
    image.setImageList(list.get());
    image.setImageIndex(0);
    image.show();
    QVERIFY(image.showsPicture());

    // Once the list is freed, the image must report no picture and draw only its white background.
    list.reset();
    QVERIFY(!image.showsPicture());
    QCOMPARE(image.grab().toImage().pixelColor(16, 16), QColor(Qt::white));
}

QTEST_MAIN(TestSkinPages)
#include "tst_skin_pages.moc"
