// Plays a cue through the sound module a few times, as the game does, and ends.
//   play_cues <module folder> <sound file> <cues>
// Before the first cue it writes one message that is not about sound, which must still show.

#include "CuePlayer.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    std::unique_ptr<TCuePlayer> player = loadCuePlayer(arguments.at(1));
    if (!player)
        return 3;
    qWarning("not about sound");
    // A real pause after each cue: the sound back end reports its failures while it plays.
    int cuesLeft = arguments.at(3).toInt();
    QTimer pause;
    QObject::connect(&pause, &QTimer::timeout, &app, [&] {
        if (cuesLeft-- == 0) {
            QCoreApplication::quit();
            return;
        }
        player->play(arguments.at(2));
    });
    pause.start(300);
    return QCoreApplication::exec();
}
