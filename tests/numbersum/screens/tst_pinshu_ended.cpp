// A solve the child saw ticked is in the store however the program is ended inside the
// verdict's 800 ms display: a running program is sent a signal right after the tick.

#include "uDM.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestPinshuEnded : public QObject {
    Q_OBJECT

private slots:
    void aTickedSolveSurvivesTheProgramsEnd_data();
    void aTickedSolveSurvivesTheProgramsEnd();
};

void TestPinshuEnded::aTickedSolveSurvivesTheProgramsEnd_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("SIGTERM, as at a logout") << false;
    QTest::newRow("SIGKILL") << true;
}

void TestPinshuEnded::aTickedSolveSurvivesTheProgramsEnd()
{
    QFETCH(bool, killed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/solve_then_wait", {folder.path()});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QVERIFY(program.waitForReadyRead(60000));
    QCOMPARE(program.readAllStandardOutput().trimmed(), QByteArray("ticked"));
    if (killed)
        program.kill();
    else
        program.terminate();
    QVERIFY(program.waitForFinished());

    THistory24 stored;
    loadHistory(folder.filePath("Config.ini").toStdString(), "ps", stored);
    QCOMPARE(stored.count, 1);
    QCOMPARE(stored.right, 1);
    QCOMPARE(stored.seconds, 3);
}

QTEST_GUILESS_MAIN(TestPinshuEnded)
#include "tst_pinshu_ended.moc"
