// The screens' background pictures as a child sees them: each shape drawn on a background (a
// sign, a cloud, the sun) shows whole or not at all, in every state of the home screen and of
// both practice screens. Half a sign peeking out beside a control reads as a stray letter, and a
// sun cut by a band looks broken.

#include "framePlay24.h"
#include "MainFrame.h"
#include "TApplication.h"
#include "TPracticeFrame.h"
#include "ufrmMain.h"
#include "SkinImage.h"
#include "SkinPageControl.h"
#include "tests/robust/Autoplay.h"
#include "tests/support/TAppFixture.h"

#include <QHash>
#include <QImage>
#include <QTest>

#include <algorithm>

namespace {
void tap(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

int colourDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

struct TShape {
    QList<QPoint> pixels;
    QRect bounds;
};

// The shapes of a bare background: the pixels that differ from their row's most common colour
// (the sky or the plain ground there), one shape for pixels within a few of each other, so the
// dots of a ÷ belong to its bar. A shape that runs off a side, like the hills, is the ground
// itself and is left out.
QList<TShape> shapesOf(const QImage &bare)
{
    constexpr int kJoin = 8;
    const int w = bare.width(), h = bare.height();
    QList<bool> shape(w * h, false);
    for (int y = 0; y < h; ++y) {
        QHash<QRgb, int> counts;
        for (int x = 0; x < w; ++x)
            ++counts[bare.pixel(x, y)];
        const QRgb ground = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                             [](auto a, auto b) { return a.second < b.second; })
                                ->first;
        for (int x = 0; x < w; ++x)
            shape[y * w + x] = colourDistance(bare.pixel(x, y), ground) > 6;
    }
    // Grown by kJoin each way, then gathered into connected areas.
    QList<bool> grown(w * h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (shape[y * w + x])
                for (int dy = -kJoin; dy <= kJoin; ++dy)
                    for (int dx = -kJoin; dx <= kJoin; ++dx)
                        if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                            grown[(y + dy) * w + x + dx] = true;
    QList<int> area(w * h, -1);
    QList<TShape> shapes;
    QList<bool> offSide;
    for (int start = 0; start < w * h; ++start) {
        if (!grown[start] || area[start] >= 0)
            continue;
        TShape found;
        bool touchesSide = false;
        QList<int> open{start};
        area[start] = int(shapes.size());
        while (!open.isEmpty()) {
            const int at = open.takeLast();
            const int x = at % w, y = at / w;
            if (shape[at]) {
                found.pixels.append({x, y});
                found.bounds |= QRect(x, y, 1, 1);
                touchesSide = touchesSide || x == 0 || x == w - 1;
            }
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int nx = x + step.x(), ny = y + step.y();
                if (nx >= 0 && nx < w && ny >= 0 && ny < h && grown[ny * w + nx]
                    && area[ny * w + nx] < 0) {
                    area[ny * w + nx] = int(shapes.size());
                    open.append(ny * w + nx);
                }
            }
        }
        shapes.append(found);
        offSide.append(touchesSide);
    }
    QList<TShape> decorations;
    for (qsizetype i = 0; i < shapes.size(); ++i)
        if (!offSide[i])
            decorations.append(shapes[i]);
    return decorations;
}

void chooseTab(TSkinTabSheet *sheet)
{
    TSkinPageControl *pages = FrameMain->pcMain;
    const QPoint centre = pages->tabRect(pages->indexOf(sheet)).center();
    QWidget *bar = pages->childAt(centre);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(pages, centre));
}
} // namespace

class tst_BackgroundLook : public QObject {
    Q_OBJECT

private slots:
    void shapesShowWholeOrNotAtAll_data();
    void shapesShowWholeOrNotAtAll();
};

void tst_BackgroundLook::shapesShowWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("state");
    for (const char *game : {"24rar", "dada"})
        for (const char *state : {"home", "board", "answers", "settings"})
            QTest::addRow("%s %s", game, state) << QString::fromLatin1(game)
                                                << QString::fromLatin1(state);
}

void tst_BackgroundLook::shapesShowWholeOrNotAtAll()
{
    QFETCH(QString, game);
    QFETCH(QString, state);
    TAppFixture app;
    TfrmMain &window = app.window();
    const bool sum = game == QLatin1String("dada");
    if (sum)
        chooseTab(FrameMain->tsPingshu);
    TSkinPicture *background = FrameMain->imgBG;
    if (state != QLatin1String("home")) {
        tap(FrameMain->matchMenu()->findChild<QWidget *>(QStringLiteral("btnPlay")));
        auto *practice = qobject_cast<TPracticeFrame *>(window.currentFrame());
        QVERIFY(practice);
        background = practice->imgBG;
        if (state == QLatin1String("answers"))
            tap(practice->btnShowAnswer);
        if (state == QLatin1String("settings"))
            tap(practice->btnSetup);
        // A first step on the 24-point board fills its strip of steps.
        if (state == QLatin1String("board") && !sum) {
            const std::optional<autoplay::TStep> step = autoplay::nextStep24(*Play24Frame->cards());
            QVERIFY(step);
            for (QWidget *control : autoplay::stepTaps(*Play24Frame->board(), *step))
                tap(control);
        }
    }
    QWidget *screen = window.currentFrame();
    QCOMPARE(background->parentWidget(), screen);
    const auto picture = [&] {
        return screen->grab(background->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage bare = background->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = picture();
    background->hide();
    const QImage without = picture();
    background->show();
    QCOMPARE(shown.size(), bare.size());

    // Each pixel of a shape is seen as drawn, covered by a control, or seen through a veil; a
    // pixel that a control paints in the shape's own colour could be either of the first two.
    for (const TShape &shape : shapesOf(bare)) {
        qsizetype seen = 0, covered = 0, veiled = 0;
        for (const QPoint p : shape.pixels) {
            const bool asDrawn = colourDistance(shown.pixel(p), bare.pixel(p)) <= 3;
            const bool opaque = colourDistance(shown.pixel(p), without.pixel(p)) <= 1;
            seen += asDrawn && !opaque;
            covered += opaque && !asDrawn;
            veiled += !asDrawn && !opaque;
        }
        const qsizetype most = std::max({seen, covered, veiled});
        const qsizetype all = seen + covered + veiled;
        const QRect b = shape.bounds;
        // A control's soft border may graze a shape by a pixel or two.
        QVERIFY2(most >= 0.9 * double(all),
                 qPrintable(QStringLiteral("the shape at %1,%2 (%3 x %4): %5 pixels seen, %6 "
                                           "covered, %7 under a veil")
                                .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())
                                .arg(seen).arg(covered).arg(veiled)));
    }
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_BackgroundLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_background_look.moc"
