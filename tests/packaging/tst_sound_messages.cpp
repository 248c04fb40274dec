// With no sound server the game plays in silence, and says so on the terminal once: the sound
// module, loaded by a small player program, plays cues while the messages are counted.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_SoundMessages : public QObject {
    Q_OBJECT

private slots:
    void noSoundServerIsReportedOnceAndOtherMessagesStay();
};

void tst_SoundMessages::noSoundServerIsReportedOnceAndOtherMessagesStay()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No server to be found: an empty runtime folder and a server address that does not exist.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("PULSE_SERVER"), home.filePath(QStringLiteral("no-server")));
    env.remove(QStringLiteral("QT_MEDIA_BACKEND"));
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    QProcess player;
    player.setProcessEnvironment(env);
    player.start(QStringLiteral(TALLYO_PLAY_CUES),
                 {QStringLiteral(TALLYO_BUILD_DIR "/modules"), QStringLiteral(TALLYO_BUILD_DIR "/OK.mp3"),
                  QStringLiteral("4")});
    QVERIFY(player.waitForFinished(30000));
    const QString errors = QString::fromUtf8(player.readAllStandardError());
    QVERIFY2(player.exitStatus() == QProcess::NormalExit && player.exitCode() == 0, qPrintable(errors));

    QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.removeAll(QStringLiteral("not about sound")) == 1, qPrintable(errors));
    QVERIFY2(lines.size() <= 1, qPrintable(errors));
}

QTEST_GUILESS_MAIN(tst_SoundMessages)
#include "tst_sound_messages.moc"
