// Frame time of the slide between screens in full screen on a 1920 x 1080 screen, drawn by
// Qt's software renderer (the offscreen platform's raster backing store): each iteration moves
// the arriving screen one frame further, as the slide's animation does, and paints the surface
// at once. The window itself (359 x 733) is the yardstick.
//
// Run from the release build: ./bench/bench_slide (it sets up its own offscreen screen).

#include "framePlayPinshu.h"
#include "framePlay24.h"
#include "RegisterGames.h"
#include "LoginFrame.h"
#include "MainFrame.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"

#include <benchmark/benchmark.h>

#include <QEasingCurve>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
constexpr int kFramesPerSlide = 11; // 180 ms at 60 frames a second

TfrmMain *gWindow = nullptr;

// One frame after another of a slide of `screen` in from the right, over and over. A frame is
// what the backing store gets: every widget of the surface painted into an image of the
// surface's device pixels. The first slide, with the caches of glyphs and pictures still cold at
// the new pixel ratio, is measured apart (`first_slide_worst_ms`).
void slideFrames(benchmark::State &state, QWidget *screen)
{
    // The arriving screen is hidden until its slide begins, as in the program: its first frame
    // at a new pixel ratio renders its pictures afresh.
    screen->hide();
    gWindow->setFullScreenMode(state.range(0) != 0);
    QCoreApplication::processEvents();
    screen->show();
    QWidget *surface = gWindow->surface();
    const qreal ratio = surface->devicePixelRatio();
    QImage frameImage(surface->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frameImage.setDevicePixelRatio(ratio);
    const QEasingCurve curve(QEasingCurve::OutCubic);
    int frame = 0;
    const auto paintFrame = [&] {
        const qreal progress =
            curve.valueForProgress(qreal(frame % kFramesPerSlide + 1) / kFramesPerSlide);
        screen->move(qRound(surface->width() * (1 - progress)), 0);
        const auto start = std::chrono::steady_clock::now();
        surface->render(&frameImage);
        ++frame;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    double firstSlideWorst = 0;
    for (int i = 0; i < kFramesPerSlide; ++i)
        firstSlideWorst = std::max(firstSlideWorst, paintFrame());
    std::vector<double> frames;
    for (auto _ : state)
        frames.push_back(paintFrame());
    screen->move(0, 0);
    // The slowest frame, and the 95th percentile, which a machine busy with other work
    // disturbs less.
    std::sort(frames.begin(), frames.end());
    state.counters["worst_ms"] = frames.back();
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["first_slide_worst_ms"] = firstSlideWorst;
    state.counters["device_pixels"] = frameImage.width() * frameImage.height();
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
    registerGames();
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
