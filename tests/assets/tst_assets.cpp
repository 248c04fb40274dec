/*
 * Checks the SVG pictures served from the :/pictures resources, and the sound files in
 * TALLYO_PROGRAM_DIR, by size, rendering, locale and translation. Each _data function builds rows
 * from the TallyoPictures lists, from a walk of the resource folder or from fixed names, and the
 * matching test reads or renders the file for its row. The default locale is state that the tests
 * share, because it decides which picture a path serves. So initTestCase and cleanup set it back
 * to Chinese around tests that change it, while init makes any logged warning fail the test.
 */
#include "TallyoPictures.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QTranslator>

namespace {

// Fixed locales that the tests switch between; setDefault takes them by value.
const QLocale kChinese(QLocale::Chinese, QLocale::China);
const QLocale kEnglish(QLocale::English);

// Renders the SVG at its own default size onto a transparent image, so two pictures can be
// compared pixel by pixel.
QImage rendered(const QString &path)
{
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Gives an empty array when the file cannot be opened, so a missing picture makes the comparisons
// fail rather than the test crash.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool hasChinese(const QString &text)
{
    // Covers CJK punctuation, the main ideograph ranges including extension A, and full-width
    // forms, so full-width punctuation alone also counts as Chinese.
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}

} // namespace

// The pictures reach the program as compiled-in resources and the sounds as files beside it;
// these tests look at both from a program that only links the assets library.
class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listedPictureHasItsDesignSize_data();
    void listedPictureHasItsDesignSize();
    void everyPictureRendersWithoutWarnings_data();
    void everyPictureRendersWithoutWarnings();
    void soundCueLiesBesideTheProgram_data();
    void soundCueLiesBesideTheProgram();
    void pictureWithWordsHasAnEnglishTwin_data();
    void pictureWithWordsHasAnEnglishTwin();
    void cardBackNamesFollowTheLanguage();
};

// The program always sets its language (shell/Language.cpp), which makes it the default locale
// and so picks the pictures; these tests start from Chinese whatever the machine's locale.
void TestAssets::initTestCase()
{
    QLocale::setDefault(kChinese);
}

void TestAssets::init()
{
    // QtSvg warns about elements it cannot draw; such a picture would look wrong on screen.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestAssets::cleanup()
{
    // Restores Chinese even after a test fails midway with English set, so later rows start from
    // Chinese.
    QLocale::setDefault(kChinese);
}

void TestAssets::listedPictureHasItsDesignSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const auto add = [](const QStringList& paths, QSize size) {
        for (const QString& path : paths)
            QTest::newRow(qPrintable(path)) << path << size;
    };
    // The sizes are the design sizes the screens lay out for, checked against each SVG's default
    // size.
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
    // Without the Subdirectories flag only files directly in :/pictures are listed.
    QDirIterator it(QStringLiteral(":/pictures"));
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QTest::newRow(qPrintable(path)) << path;
        ++count;
    }
    // Fails when nothing is found, so the test cannot pass with no rows.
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

    // Counts pixels with any opacity. More than one twentieth of the area must be drawn, so a 71
    // by 96 card needs more than 340 pixels.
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
    // The program folder comes from the build through TALLYO_PROGRAM_DIR.
    const QFileInfo file(QStringLiteral(TALLYO_PROGRAM_DIR "/") + name);
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    // Anything of 1000 bytes or less is taken to be too small to be a real sound.
    QVERIFY(file.size() > 1000);
}

void TestAssets::pictureWithWordsHasAnEnglishTwin_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : TallyoPictures::successes() + TallyoPictures::titles())
        QTest::newRow(qPrintable(path)) << path;
    // Two practice titles are added by path because neither picture list holds them.
    for (const char *name : {"title-practice-24point.svg", "title-practice-numbersum.svg"})
        QTest::newRow(name) << QStringLiteral(":/pictures/") + QLatin1String(name);
}

// An English twin is served under the same path while the default locale is English, keeps the
// Chinese picture's size and view box so screens lay it out alike, and shows other words.
void TestAssets::pictureWithWordsHasAnEnglishTwin()
{
    QFETCH(QString, path);
    const QByteArray chineseFile = contents(path);
    const QSvgRenderer chinese(path);
    const QImage chineseImage = rendered(path);
    QVERIFY(hasChinese(QString::fromUtf8(chineseFile)));

    // The same resource path must now serve another file, with no Chinese in it, the same size and
    // view box, and a different look.
    QLocale::setDefault(kEnglish);
    const QByteArray englishFile = contents(path);
    QVERIFY2(englishFile != chineseFile, "the English locale still gets the Chinese picture");
    QVERIFY2(!hasChinese(QString::fromUtf8(englishFile)), "the English picture names Chinese words");
    const QSvgRenderer english(path);
    QVERIFY(english.isValid());
    QCOMPARE(english.defaultSize(), chinese.defaultSize());
    QCOMPARE(english.viewBoxF(), chinese.viewBoxF());
    QVERIFY2(rendered(path) != chineseImage, "the English picture looks like the Chinese one");

    // Switching back to Chinese, or to the C locale, must serve the Chinese file byte for byte
    // again.
    for (const QLocale &locale : {kChinese, QLocale::c()}) {
        QLocale::setDefault(locale);
        QVERIFY2(contents(path) == chineseFile, qPrintable(locale.name()));
    }
}

void TestAssets::cardBackNamesFollowTheLanguage()
{
    const QStringList chinese = TallyoPictures::cardBackNames();
    // The Chinese names are kept as the reference that the English list is compared with.
    QCOMPARE(chinese.first(), QStringLiteral("星星"));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("assets_en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&translator);
    const QStringList english = TallyoPictures::cardBackNames();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(english.size(), chinese.size());
    // Putting the names in a set drops duplicates, so an equal size means each English name is
    // distinct.
    QCOMPARE(QSet<QString>(english.begin(), english.end()).size(), english.size());
    for (const QString &name : english)
        QVERIFY2(!name.isEmpty() && !hasChinese(name), qPrintable(name));
    // Once the translator is removed, the names must be the Chinese ones again.
    QCOMPARE(TallyoPictures::cardBackNames(), chinese);
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
