/*
 * Turns the ending signals into an ordinary event. The handler writes the signal's number as one
 * byte into a non-blocking pipe, and a socket notifier on the read end wakes the event loop. end()
 * then drains the pipe, closes the window and quits.
 */
#include "EndOnSignal.h"

#include "EntryGuard.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t gWriteEnd = -1;

extern "C" void onEndingSignal(int signal)
{
    // The handler may run between a call and its errno check, so errno is put back as it was.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    if (gWriteEnd >= 0) {
        // A full pipe already holds a byte that ends the program.
        const ssize_t written = ::write(gWriteEnd, &byte, 1);
        static_cast<void>(written);
    }
    errno = savedErrno;
}
} // namespace

TEndOnSignal::TEndOnSignal(QWidget *window) : QObject(window), FWindow(window)
{
    // Non-blocking, so a handler never waits on a full pipe and end() never waits on an empty one.
    // On failure FPipe stays -1, the signals keep their default action and the destructor does
    // nothing.
    if (::pipe2(FPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("no pipe for the ending signals: they end the program at once");
        return;
    }
    gWriteEnd = FPipe[1];
    FNotifier = new QSocketNotifier(FPipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, guarded(this, &TEndOnSignal::end));
    struct sigaction action{};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
}

TEndOnSignal::~TEndOnSignal()
{
    if (FPipe[0] < 0)
        return;
    // The default actions come back before the write end is cleared and closed, so no handler
    // writes to a closed descriptor.
    for (int signal : kEndingSignals)
        std::signal(signal, SIG_DFL);
    gWriteEnd = -1;
    ::close(FPipe[0]);
    ::close(FPipe[1]);
}

void TEndOnSignal::end()
{
    char bytes[16];
    while (::read(FPipe[0], bytes, sizeof bytes) > 0) {
    }
    FWindow->close();
    QCoreApplication::quit();
}
