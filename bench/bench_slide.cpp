// Frame time of the slide between screens in full screen on a 1920 x 1080 screen, drawn by
// Qt's software renderer (the offscreen platform's raster backing store): each iteration moves
// the arriving screen one frame further, as the slide's animation does, and paints the surface
// at once. The window itself (359 x 733) is the yardstick.
//
// Run from the release build: ./bench/bench_slide (it sets up its own offscreen screen).

#include "numbersum/framePlayPinshu.h"
#include "p24/screens/framePlay24.h"
#include "p24/screens/p24setupFrame.h"
#include "shell/LoginFrame.h"
#include "shell/MainFrame.h"
#include "shell/TApplication.h"
#include "shell/uDM.h"
#include "shell/ufrmMain.h"

#include <benchmark/benchmark.h>

#include <QEasingCurve>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {
constexpr int kFramesPerSlide = 11; // 180 ms at 60 frames a second

TfrmMain *gWindow = nullptr;

// One frame after another of a slide of `screen` in from the right, over and over.
void slideFrames(benchmark::State &state, QWidget *screen)
{
    gWindow->setFullScreenMode(state.range(0) != 0);
    QCoreApplication::processEvents();
    QWidget *surface = gWindow->surface();
    const QEasingCurve curve(QEasingCurve::OutCubic);
    double worst = 0;
    int frame = 0;
    for (auto _ : state) {
        const qreal progress = curve.valueForProgress(qreal(frame % kFramesPerSlide + 1) / kFramesPerSlide);
        screen->move(qRound(surface->width() * (1 - progress)), 0);
        const auto start = std::chrono::steady_clock::now();
        surface->repaint();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
        ++frame;
    }
    screen->move(0, 0);
    state.counters["worst_ms"] = worst;
    state.counters["device_pixels"] = surface->width() * surface->height()
                                      * surface->devicePixelRatio() * surface->devicePixelRatio();
}

void BM_SlideToPractice24(benchmark::State &state)
{
    slideFrames(state, Play24Frame);
}

void BM_SlideToPracticeSum(benchmark::State &state)
{
    slideFrames(state, PlayPinshuFrame);
}

BENCHMARK(BM_SlideToPractice24)->ArgName("fullscreen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlideToPracticeSum)->ArgName("fullscreen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"screens": [{"name": "projector", "width": 1920, "height": 1080}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toUtf8());

    TApplication app(argc, argv);
    setProgramFolder(folder.path().toStdString());
    setStoreFolder(folder.path().toStdString(), false);
    setMatchMenuFactory([](QWidget *owner) { return new TFrameP24setup(owner); });
    TfrmMain::setSwitchDuration(0);
    TfrmMain window;
    gWindow = &window;
    window.show();
    FrameLogin->btnLoginClick();
    // Both practice screens made once, then the 24-point one in front of the home screen.
    window.HideFrame();
    window.ShowFrame(PlayPinshuFrame);
    PlayPinshuFrame->Load();
    window.HideFrame();
    window.ShowFrame(Play24Frame);
    Play24Frame->Load();
    FrameMain->show(); // under the arriving screen, as during a slide

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
