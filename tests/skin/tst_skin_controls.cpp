/*
 * Qt Test cases for the skin widgets: each test builds its widgets on the stack, shows them,
 * drives them with synthetic mouse and key events, and checks the outcome through QSignalSpy,
 * recording lambdas or the control's own getters. Where the result is a look rather than a state,
 * the test grabs the widget into an image and reads its pixels, either exactly or through
 * pixelsNear's colour tolerance. The SVG case paints one picture twice, through the image list and
 * through a plain QSvgRenderer, at several device pixel ratios, and compares the results pixel by
 * pixel.
 */
#include "KeyTaps.h"
#include "MultiColorLabel.h"
#include "SkinButton.h"
#include "TextFit.h"
#include "SkinCheckBox.h"
#include "SkinDoubleTap.h"
#include "SkinImageList.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"
#include "SkinTrackBar.h"

#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

// Counts pixels of `image` inside `area` that are close to `color`.
static int pixelsNear(const QImage &image, const QColor &color, QRect area = {})
{
    // A default-constructed QRect is null, so leaving out `area` scans the whole image.
    if (area.isNull())
        area = image.rect();
    int hits = 0;
    // QRect's bottom() and right() are the last rows and columns inside it, so both loops run up
    // to them inclusively.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A pixel counts when each channel is less than 40 away from the colour's, so
            // antialiased edges near the colour are counted too; for example (20, 20, 20) counts
            // as near black, while (40, 0, 0) does not.
            if (qAbs(pixel.red() - color.red()) < 40 && qAbs(pixel.green() - color.green()) < 40
                && qAbs(pixel.blue() - color.blue()) < 40)
                ++hits;
        }
    }
    return hits;
}

class TestSkinControls : public QObject {
    Q_OBJECT
private slots:
    void pushGroupKeepsExactlyOneButtonPushed();
    void autoPushTogglesBeforeTheClickHandlerRuns();
    void checkBoxHandlerSeesTheOldStateThenItToggles_data();
    void checkBoxHandlerSeesTheOldStateThenItToggles();
    void enablingARunningTimerKeepsItsPeriod();
    void multiColorLabelRewritesOneItem();
    void panelFillCanBeDrawnOrLeftTransparent_data();
    void panelFillCanBeDrawnOrLeftTransparent();
    void disabledPanelDisablesAndGreysItsChildren();
    void disabledButtonIsPaleAndSolid();
    void tapShieldKeepsOnlyAFingersSecondTapOffTheCoveredWidget_data();
    void tapShieldKeepsOnlyAFingersSecondTapOffTheCoveredWidget();
    void multiColorLabelShrinksALongLineDownToItsSmallestSize();
    void captionFitsItsBox_data();
    void captionFitsItsBox();
    void trackBarTapMovesTheThumbThere();
    void svgPictureIsDrawnAtTheDevicesPixels_data();
    void svgPictureIsDrawnAtTheDevicesPixels();
};

// Three buttons share push group 1 and one sits alone in group 2, pushed beforehand, so the test
// can check that pushes inside a group never reach another group.
void TestSkinControls::pushGroupKeepsExactlyOneButtonPushed()
{
    QWidget box;
    box.resize(400, 100);
    TSkinButton easy("很简单", &box), medium("较简单", &box), hard("有点难", &box);
    TSkinButton other("其他组", &box);
    const QList<TSkinButton *> levels{&easy, &medium, &hard};
    for (int i = 0; i < levels.size(); ++i) {
        levels[i]->setPushGroup(1);
        // The buttons start at x 0, 80 and 160 and are 72 wide, leaving 8 px gaps, so a click at
        // each button's centre lands on that button alone.
        levels[i]->setGeometry(i * 80, 0, 72, 46);
    }
    other.setPushGroup(2);
    other.setGeometry(300, 0, 72, 46);
    other.setPushed(true);
    box.show();

    // Snapshot of the three level buttons' pushed states, in the order easy, medium, hard.
    auto pushed = [&] {
        QList<bool> states;
        for (auto *button : levels)
            states << button->isPushed();
        return states;
    };
    QSignalSpy mediumClicks(&medium, &TSkinButton::clicked);

    QTest::mouseClick(&easy, Qt::LeftButton);
    QCOMPARE(pushed(), (QList<bool>{true, false, false}));
    QTest::mouseClick(&medium, Qt::LeftButton);
    QCOMPARE(pushed(), (QList<bool>{false, true, false}));
    // Tapping the pushed one leaves it pushed, and still counts as a tap.
    QTest::mouseClick(&medium, Qt::LeftButton);
    QCOMPARE(pushed(), (QList<bool>{false, true, false}));
    // Both clicks on medium count: the one that pushed it and the one on it while it was already
    // pushed.
    QCOMPARE(mediumClicks.count(), 2);
    // Pushing from code follows the same rule; another group is never touched.
    hard.setPushed(true);
    QCOMPARE(pushed(), (QList<bool>{false, false, true}));
    QVERIFY(other.isPushed());
}

void TestSkinControls::autoPushTogglesBeforeTheClickHandlerRuns()
{
    TSkinButton card("7");
    card.setAutoPush(true);
    card.resize(92, 142);
    card.show();
    QList<bool> seenByHandler;
    // The handler records the pushed state at the moment clicked fires; the expected
    // true-then-false shows the auto-push toggle happens before the handler runs.
    connect(&card, &TSkinButton::clicked, &card, [&] { seenByHandler << card.isPushed(); });

    QTest::mouseClick(&card, Qt::LeftButton);
    QTest::mouseClick(&card, Qt::LeftButton);
    QCOMPARE(seenByHandler, (QList<bool>{true, false}));

    // A plain button (no auto-push, no group) is never pushed by a tap.
    TSkinButton plain("确 定");
    plain.resize(73, 41);
    plain.show();
    QSignalSpy clicks(&plain, &TSkinButton::clicked);
    QTest::mouseClick(&plain, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!plain.isPushed());
}

void TestSkinControls::checkBoxHandlerSeesTheOldStateThenItToggles_data()
{
    QTest::addColumn<bool>("before");
    QTest::newRow("unchecked") << false;
    QTest::newRow("checked") << true;
}

void TestSkinControls::checkBoxHandlerSeesTheOldStateThenItToggles()
{
    QFETCH(bool, before);
    // The two handlers log in the order their signals arrive, so the expected list pins down both
    // the order and the state each one sees: clicked still sees the old state, then toggled
    // carries the new one.
    TSkinCheckBox box("二年级专用");
    box.setChecked(before);
    box.resize(120, 30);
    box.show();

    QStringList events;
    connect(&box, &TSkinCheckBox::clicked, &box,
            [&] { events << QStringLiteral("click sees %1").arg(box.isChecked()); });
    connect(&box, &TSkinCheckBox::toggled, &box,
            [&](bool on) { events << QStringLiteral("toggled to %1").arg(on); });

    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(events, (QStringList{QStringLiteral("click sees %1").arg(before),
                                  QStringLiteral("toggled to %1").arg(!before)}));
    QCOMPARE(box.isChecked(), !before);

    // The keyboard takes the same path.
    events.clear();
    // The box needs keyboard focus for the Space key to reach it.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Space);
    // After the mouse click the box holds !before, so the keyboard round starts from that state
    // and toggles back to before.
    QCOMPARE(events, (QStringList{QStringLiteral("click sees %1").arg(!before),
                                  QStringLiteral("toggled to %1").arg(before)}));
}

void TestSkinControls::enablingARunningTimerKeepsItsPeriod()
{
    // Enabled again part way through its period, the timer keeps the time it had left; one
    // that restarted would have its whole period ahead again. Qt may move a tick by 5% of the
    // period either way, so the wait is well over twice that.
    TSkinTimer timer(4000);
    QSignalSpy ticks(&timer, &TSkinTimer::timeout);
    timer.setEnabled(true);
    // 500 ms is far short of the 4000 ms period, so no tick is expected yet.
    QTest::qWait(500);
    QCOMPARE(ticks.count(), 0); // still in its first period
    // Roughly 3500 ms are left here; a timer that restarted on the second setEnabled(true) would
    // report close to 4000, above this value.
    const int left = timer.remainingTime();
    timer.setEnabled(true);
    QVERIFY(timer.isEnabled());
    QVERIFY2(timer.remainingTime() <= left,
             qPrintable(QStringLiteral("%1 ms left, %2 before").arg(timer.remainingTime()).arg(left)));

    timer.setEnabled(false);
    QVERIFY(!timer.isEnabled());
    // A disabled timer must stay stopped when its interval changes: had it started with a 10 ms
    // period, the 100 ms wait would bring about ten ticks.
    timer.setInterval(10);
    QTest::qWait(100);
    QCOMPARE(ticks.count(), 0);
}

void TestSkinControls::multiColorLabelRewritesOneItem()
{
    // Four pieces in a row: two black captions, each followed by a blue number at items 1 and 3.
    TMultiColorLabel label;
    label.addItem("已做题数：", Qt::black);
    label.addItem("0", TSkinPalette::Blue);
    label.addItem("　解答正确：", Qt::black);
    label.addItem("0", TSkinPalette::Blue);
    label.resize(300, 24);
    label.setAutoFillBackground(true);
    label.show();

    const int narrow = label.sizeHint().width();
    const int blueBefore = pixelsNear(label.grab().toImage(), TSkinPalette::Blue);
    QVERIFY(blueBefore > 0);

    // item() hands back the piece itself, so setting its text rewrites that piece in place, and
    // text() joins all four pieces in order.
    label.item(1).setText("1234");
    QCOMPARE(label.text(), QString("已做题数：1234　解答正确：0"));
    QCOMPARE(label.item(0).text(), QString("已做题数："));
    QVERIFY(label.sizeHint().width() > narrow);
    // The rewritten piece keeps its own colour: more blue on the line now.
    QVERIFY(pixelsNear(label.grab().toImage(), TSkinPalette::Blue) > blueBefore);

    // With item 1 turned black and item 3 emptied, no blue pixel should be left on the line.
    label.item(1).setColor(Qt::black);
    label.item(3).setText("");
    QCOMPARE(pixelsNear(label.grab().toImage(), TSkinPalette::Blue), 0);

    // Only indexes 0 to 3 exist; index 4 must throw std::out_of_range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, label.item(4));
}

void TestSkinControls::panelFillCanBeDrawnOrLeftTransparent_data()
{
    QTest::addColumn<bool>("drawn");
    QTest::newRow("overlay drawn") << true;
    QTest::newRow("overlay transparent") << false;
}

void TestSkinControls::panelFillCanBeDrawnOrLeftTransparent()
{
    QFETCH(bool, drawn);
    QWidget card;
    card.resize(113, 137);
    card.setAutoFillBackground(true);
    card.setPalette(QPalette(Qt::white));
    TSkinPanel overlay(&card);
    overlay.setGeometry(card.rect());
    // The overlay is black at alpha 0x78 (120 of 255); drawn over white it leaves about 255 × 135
    // / 255 = 135 per channel, well under the lightness limit of 200 checked below.
    overlay.setFillColor(QColor(0, 0, 0, 0x78));
    overlay.setCornerRadius(10);
    overlay.setFillDrawn(drawn);
    card.show();

    // (56, 68) is about the centre of the 113 × 137 card, away from the rounded corners.
    const QColor centre = card.grab().toImage().pixelColor(56, 68);
    if (drawn)
        QVERIFY2(centre.lightness() < 200, qPrintable(centre.name()));
    else
        QCOMPARE(centre, QColor(Qt::white));

    // Drawn or not, the overlay is the card's tap target.
    QSignalSpy taps(&overlay, &TSkinPanel::clicked);
    QTest::mouseClick(&overlay, Qt::LeftButton);
    QCOMPARE(taps.count(), 1);
}

void TestSkinControls::disabledPanelDisablesAndGreysItsChildren()
{
    TSkinPanel panel;
    panel.resize(200, 100);
    TSkinButton button("换 牌", &panel);
    button.setGeometry(10, 10, 80, 40);
    TSkinCheckBox check("播放音效", &panel);
    check.setGeometry(100, 10, 90, 30);
    panel.show();
    QSignalSpy clicks(&button, &TSkinButton::clicked);
    // The enabled look is captured first so it can be compared after disabling and after enabling
    // again.
    const QImage enabledLook = button.grab().toImage();

    // Disabling a parent widget disables its children in Qt, so the clicks below must neither
    // reach the button's clicked signal nor check the box.
    panel.setEnabled(false);
    QVERIFY(!button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&check, Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!check.isChecked());
    QVERIFY(button.grab().toImage() != enabledLook);

    panel.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // Once enabled again, the button must look pixel for pixel as it did before.
    QCOMPARE(button.grab().toImage(), enabledLook);
}

void TestSkinControls::tapShieldKeepsOnlyAFingersSecondTapOffTheCoveredWidget_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("onTheSpot"); // where the closing button was
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("taps");
    // Only a finger tap on the spot where the closing button was, while the shield is armed, is
    // kept off the covered panel; a tap elsewhere, a key tap or a tap after disarm reaches it
    // once.
    QTest::newRow("a finger on the spot") << false << true << true << 0;
    QTest::newRow("a finger elsewhere") << false << false << true << 1;
    QTest::newRow("a key on the spot") << true << true << true << 1;
    QTest::newRow("a finger once disarmed") << false << true << false << 1;
}

// A button closed the panel over `covered` a moment ago.
void TestSkinControls::tapShieldKeepsOnlyAFingersSecondTapOffTheCoveredWidget()
{
    QFETCH(bool, byKey);
    QFETCH(bool, onTheSpot);
    QFETCH(bool, armed);
    QFETCH(int, taps);
    QWidget window;
    window.resize(200, 200);
    TSkinPanel covered(&window);
    covered.setGeometry(window.rect());
    const QRect spot(20, 20, 60, 40);
    TSkinButton closer("取 消", &window);
    closer.setGeometry(spot);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy tapped(&covered, &TSkinPanel::clicked);

    // The shield guards `covered`; arming it with the closing button and then hiding that button
    // stands for the panel closing a moment ago.
    TTapShield shield(&covered, nullptr);
    shield.arm(&closer);
    closer.hide();
    if (!armed)
        shield.disarm();
    const QRect target = onTheSpot ? spot : spot.translated(100, 100);
    if (byKey)
        QVERIFY(TKeyTaps::tap(&covered, target));
    else
        QTest::mouseClick(&covered, Qt::LeftButton, {}, target.center());
    QCOMPARE(tapped.count(), taps);
}

// Whatever lies behind a disabled button, it shows the same paler colour of its own.
void TestSkinControls::disabledButtonIsPaleAndSolid()
{
    // The same disabled button is built over a red panel and then over a green one; equal colours
    // at its centre mean nothing behind it shows through.
    QColor seen[2];
    const QColor behind[2] = {Qt::red, Qt::green};
    for (int i = 0; i < 2; ++i) {
        TSkinPanel panel;
        panel.setFillColor(behind[i]);
        panel.resize(120, 60);
        TSkinButton button(&panel);
        button.setGeometry(10, 10, 100, 40);
        button.setEnabled(false);
        panel.show();
        // The button's geometry is in panel coordinates and the panel itself is grabbed, so its
        // centre picks a pixel inside the button.
        seen[i] = panel.grab().toImage().pixelColor(button.geometry().center());
    }
    QCOMPARE(seen[0], seen[1]);
    QCOMPARE(seen[0], TSkinPalette::paled(TSkinPalette::RoyalBlue));
    QVERIFY(seen[0] != TSkinPalette::RoyalBlue);
}

void TestSkinControls::multiColorLabelShrinksALongLineDownToItsSmallestSize()
{
    TMultiColorLabel line;
    line.setFont(skinFont(24));
    // The line starts at 24 px and may shrink to no less than 16 px.
    line.setMinimumPixelSize(16);
    line.addItem("第二步：", Qt::gray);
    TColorTextItem &step = line.addItem("3＋5＝8", Qt::blue);
    const qreal natural = line.naturalWidth();
    // Four pixels wider than its natural width at full size, so the first text fits unshrunk.
    line.resize(int(natural) + 4, 33);
    QCOMPARE(line.shownFont(1).pixelSize(), 24); // fits: full size

    // The longer step no longer fits at 24 px, so the line shrinks until its shown width fits;
    // both pieces must end up at the same size, between 16 and 24.
    step.setText("169×13＝2197");
    QVERIFY(line.shownWidth() <= line.width());
    QVERIFY(line.shownFont(0).pixelSize() < 24);
    QVERIFY(line.shownFont(0).pixelSize() >= 16);
    QCOMPARE(line.shownFont(0).pixelSize(), line.shownFont(1).pixelSize());

    // In 20 px nothing fits at any size, so the size stops at the 16 px minimum instead of going
    // lower.
    line.resize(20, 33); // no room at all: it stops at the smallest size
    QCOMPARE(line.shownFont(1).pixelSize(), 16);
    // Given plenty of room again, the line grows back to its full 24 px.
    line.resize(int(natural) + 400, 33);
    QCOMPARE(line.shownFont(1).pixelSize(), 24);
}

void TestSkinControls::captionFitsItsBox_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSizeF>("box");
    // sameFont false means the font had to shrink; wrapped tells whether the result carries
    // Qt::TextWordWrap.
    QTest::addColumn<bool>("sameFont");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("fits on one line") << "换 牌" << QSizeF(70, 40) << true << false;
    QTest::newRow("two words on two lines") << "Clear record" << QSizeF(70, 44) << true << true;
    QTest::newRow("one long word shrinks") << "Settings" << QSizeF(50, 44) << false << false;
    QTest::newRow("two words, one line high: shrinks") << "Clear record" << QSizeF(70, 20) << false << false;
}

// A caption longer than its box is never clipped while it can fit: it wraps between words, or
// its font shrinks, never below the smallest size.
void TestSkinControls::captionFitsItsBox()
{
    QFETCH(QString, caption);
    QFETCH(QSizeF, box);
    QFETCH(bool, sameFont);
    QFETCH(bool, wrapped);
    QFont font;
    // Every row starts from a 16 px font, so a shrunk result is any font that differs from this
    // one.
    font.setPixelSize(16);
    const TFittedText fitted = fitText(caption, font, box);
    QCOMPARE(fitted.font == font, sameFont);
    QCOMPARE(bool(fitted.flags & Qt::TextWordWrap), wrapped);
    // The caption is measured with exactly the font and flags fitText returned, inside the same
    // box, so the check covers what would really be drawn.
    const QRectF drawn = QFontMetricsF(fitted.font).boundingRect(QRectF(QPointF(), box), fitted.flags, caption);
    QVERIFY2(drawn.width() <= box.width() && drawn.height() <= box.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    QVERIFY(QFontInfo(fitted.font).pixelSize() >= kSmallestCaptionPixels);
}

void TestSkinControls::trackBarTapMovesTheThumbThere()
{
    TSkinTrackBar slider;
    slider.setRange(0, 4);
    // Worked through: the values sit at x 12, 62, 112, 162 and 212; a tap at 220 is nearest 212
    // (value 4), 110 is nearest 112 (value 2), 120 is 8 px from 112 and 42 px from 162, so it
    // stays at 2, and 0 is nearest 12 (value 0). That gives three changes.
    slider.resize(224, 32);  // thumb radius 12: positions 0..4 lie 50 px apart from x 12
    slider.show();
    QSignalSpy changes(&slider, &TSkinTrackBar::valueChanged);

    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(220, 16));
    QCOMPARE(slider.value(), 4);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(110, 16));
    QCOMPARE(slider.value(), 2);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(120, 16));  // still nearest to 2
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(0, 16));
    QCOMPARE(slider.value(), 0);
    QCOMPARE(changes.count(), 3);  // only real moves are reported
}

void TestSkinControls::svgPictureIsDrawnAtTheDevicesPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("window") << 1.0;
    // Fractional ratios, about 1.473 and 2.619, so logical coordinates fall between pixels unless
    // placed with care.
    QTest::newRow("projector") << 1080.0 / 733;
    QTest::newRow("upright tablet") << 1920.0 / 733;
}

// Fine stripes show any picture rendered at one size and stretched to another.
void TestSkinControls::svgPictureIsDrawnAtTheDevicesPixels()
{
    QFETCH(qreal, ratio);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stripes.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A 40 × 40 picture: a red disc crossed by four blue stripes one unit wide, fine enough that
    // any stretching would blur them.
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
        <circle cx="20" cy="20" r="18" fill="#e53935"/>
        <path d="M4 4h1v32h-1zM8 4h1v32h-1zM12 4h1v32h-1zM16 4h1v32h-1z" fill="#1e6fe8"/></svg>)");
    file.close();
    TSkinImageList list;
    list.addPicture(path);
    QSvgRenderer vectors(path);

    // Each place in whole device pixels, so the vectors and the list draw the same pixels. The
    // second size is kept too, the third is too large to keep in the window (traced there), and
    // the last place repeats the first after those paints at other sizes.
    const QRect places[] = {QRect(4, 6, 60, 60), QRect(3, 1, 120, 120), QRect(2, 2, 136, 136),
                            QRect(4, 6, 60, 60)};
    for (const QRect devicePlace : places) {
        // The device-pixel place is divided by the ratio to get logical coordinates that land back
        // on whole device pixels; at ratio 1.473 the first place becomes about (2.72, 4.07) with a
        // side of 40.73.
        const QRectF target(QPointF(devicePlace.topLeft()) / ratio, QSizeF(devicePlace.size()) / ratio);
        // 140 × 140 device pixels; with the ratio set, painters see a smaller logical size.
        // `expected` starts as a white copy of the same image.
        QImage drawn(QSize(140, 140), QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::white);
        QImage expected = drawn;
        {
            QPainter painter(&drawn);
            list.paint(painter, target, 0, Qt::IgnoreAspectRatio);
        }
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            // The reference is the SVG rendered straight into the target with antialiasing, which
            // is what the list's output must match.
            vectors.render(&painter, target);
        }
        // worst ends as the largest difference in any one channel over every pixel; more than 3
        // fails the place and reports its width in device pixels.
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
                worst = std::max({worst, qAbs(a.red() - b.red()), qAbs(a.green() - b.green()),
                                  qAbs(a.blue() - b.blue())});
            }
        }
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("off by %1 at %2 device pixels")
                                            .arg(worst).arg(devicePlace.width())));
    }
}

// QTEST_MAIN builds a QApplication, which the widget tests need before any widget is created.
QTEST_MAIN(TestSkinControls)
#include "tst_skin_controls.moc"
