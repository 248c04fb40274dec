/*
 * Installs a message handler in front of the previous one. Messages with a category starting
 * "qt.multimedia", or written on a thread while a TMakingPlayer lives, count as sound messages,
 * and only the first of them passes on, reworded.
 */
#include "SoundMessages.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstring>

namespace {
QtMessageHandler previousHandler = nullptr;
std::atomic<bool> reported{false};
thread_local bool makingPlayer = false;

bool isSoundMessage(const QMessageLogContext &context)
{
    return makingPlayer
           || (context.category && std::strncmp(context.category, "qt.multimedia", 13) == 0);
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isSoundMessage(context) || type == QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    // The exchange lets exactly one sound message through, even when several threads report at
    // once.
    if (reported.exchange(true))
        return;
    previousHandler(type, context,
                    QStringLiteral("Sound cues: %1 (the game plays on; further sound messages are not shown)")
                        .arg(message));
}
} // namespace

void filterSoundMessages()
{
    previousHandler = qInstallMessageHandler(handleMessage);
}

TMakingPlayer::TMakingPlayer() { makingPlayer = true; }
TMakingPlayer::~TMakingPlayer() { makingPlayer = false; }
