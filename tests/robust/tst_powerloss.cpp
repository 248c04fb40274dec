// A process saving counters in a loop is killed at random moments; the file it leaves must
// parse and hold, for each game, the complete counters of one save: never a mix of two.

#include "uDM.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <random>

class tst_PowerLoss : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesWholeCounters();
};

void tst_PowerLoss::killedWriterLeavesWholeCounters()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    setProgramFolder(folder.path().toStdString());
    const QString writer = QCoreApplication::applicationDirPath() + "/counter_writer";
    std::mt19937 random(std::random_device{}());

    std::int32_t last = 0; // the count of the last save before the kill
    for (int round = 0; round < 40; ++round) {
        QProcess process;
        process.start(writer, {folder.path()});
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        // Killed at a random moment after its first save, while it goes on saving.
        QVERIFY(process.waitForReadyRead(10000));
        QTest::qWait(std::uniform_int_distribution<int>(0, 30)(random));
        process.kill(); // SIGKILL: no clean-up of any kind
        QVERIFY(process.waitForFinished());

        // Each game holds one whole save, at least the first of this run (count last + 1).
        THistory24 games[2];
        loadHistory(storePath(), "24", games[0]);
        loadHistory(storePath(), "ps", games[1]);
        for (const THistory24 &stored : games) {
            const QString seen = QStringLiteral("round %1: %2/%3/%4 after %5")
                                     .arg(round)
                                     .arg(stored.count).arg(stored.right).arg(stored.seconds)
                                     .arg(last);
            QVERIFY2(stored.count > last, qPrintable(seen + ": a save was lost"));
            QVERIFY2(stored.right == 2 * stored.count && stored.seconds == 3 * stored.count,
                     qPrintable(seen + ": not one save"));
        }
        // "ps" is saved after "24" of the same count.
        QVERIFY(games[1].count == games[0].count || games[1].count == games[0].count - 1);
        last = games[0].count;

        // Every line a whole line: the section, seven entries (the 24-point hints among them),
        // CRLF ends.
        QFile file(folder.filePath("Config.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.front(), QByteArray("[History]\r"));
        QCOMPARE(lines.back(), QByteArray());
    }
}

QTEST_GUILESS_MAIN(tst_PowerLoss)

#include "tst_powerloss.moc"
