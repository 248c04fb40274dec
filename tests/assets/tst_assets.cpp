#include "TallyoPictures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

// The pictures reach the program as compiled-in resources and the sounds as files beside it;
// these tests look at both from a program that only links the assets library.
class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listedPictureHasItsDesignSize_data();
    void listedPictureHasItsDesignSize();
    void everyPictureRendersWithoutWarnings_data();
    void everyPictureRendersWithoutWarnings();
    void soundCueLiesBesideTheProgram_data();
    void soundCueLiesBesideTheProgram();
};

void TestAssets::init()
{
    // QtSvg warns about elements it cannot draw; such a picture would look wrong on screen.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestAssets::listedPictureHasItsDesignSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const auto add = [](const QStringList& paths, QSize size) {
        for (const QString& path : paths)
            QTest::newRow(qPrintable(path)) << path << size;
    };
    add(TallyoPictures::cards(), QSize(71, 96));
    add(TallyoPictures::operators(), QSize(49, 49));
    add(TallyoPictures::successes(), QSize(300, 300));
    add(TallyoPictures::titles(), QSize(300, 100));
    add(TallyoPictures::menuIcons(), QSize(48, 48));
    add(TallyoPictures::tabIcons(), QSize(32, 32));
    add(TallyoPictures::verdicts(), QSize(128, 128));
    add(TallyoPictures::loginHelpIcons(), QSize(24, 24));
    add(TallyoPictures::signInIcons(), QSize(42, 41));
}

void TestAssets::listedPictureHasItsDesignSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), "missing or unreadable picture");
    QCOMPARE(renderer.defaultSize(), size);
}

void TestAssets::everyPictureRendersWithoutWarnings_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(QStringLiteral(":/pictures"));
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QTest::newRow(qPrintable(path)) << path;
        ++count;
    }
    QVERIFY2(count > 0, "no pictures compiled in");
}

void TestAssets::everyPictureRendersWithoutWarnings()
{
    QFETCH(QString, path);
    QVERIFY(path.endsWith(QLatin1String(".svg")));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QVERIFY(!renderer.defaultSize().isEmpty());

    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    qsizetype drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    QVERIFY2(drawn > image.width() * image.height() / 20, "picture is (nearly) empty");
}

void TestAssets::soundCueLiesBesideTheProgram_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"0.mp3", "1.mp3", "2.mp3", "3.mp3", "4.mp3", "OK.mp3", "error.mp3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAssets::soundCueLiesBesideTheProgram()
{
    QFETCH(QString, name);
    const QFileInfo file(QStringLiteral(TALLYO_PROGRAM_DIR "/") + name);
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 1000);
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
