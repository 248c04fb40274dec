// The language the program speaks: "--lang" first, then the desktop's languages in their order,
// Chinese for the C locale and for every language without translations; and the desktop's
// environment variables as Qt reads them, through a program started under each.

#include "Language.h"

#include <QProcess>
#include <QTest>

// Each private slot is a test that QTest runs, and each *_data slot fills the rows that its
// namesake fetches.
class tst_Language : public QObject {
    Q_OBJECT

private slots:
    void englishIsCompiledIn();
    void choice_data();
    void choice();
    void desktopEnvironment_data();
    void desktopEnvironment();
};

void tst_Language::englishIsCompiledIn()
{
    // Chinese must head the list, and English only has to appear somewhere in it.
    QCOMPARE(availableLanguages().first(), QStringLiteral("zh"));
    QVERIFY(availableLanguages().contains(QStringLiteral("en")));
}

void tst_Language::choice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    // An empty argument list stands for a start without "--lang", while the other rows put the
    // program name first, as argv does.
    const QStringList none;
    QTest::newRow("English desktop") << none << QStringList{"en-US", "en"} << "en";
    QTest::newRow("Chinese desktop") << none << QStringList{"zh-CN", "zh"} << "zh";
    QTest::newRow("Taiwanese desktop") << none << QStringList{"zh-TW"} << "zh";
    QTest::newRow("C locale") << none << QStringList{"C"} << "zh";
    QTest::newRow("nothing known") << none << QStringList{} << "zh";
    QTest::newRow("German only") << none << QStringList{"de-DE", "de"} << "zh";
    // The first desktop language that has translations decides, so "de-DE" is passed over and
    // "en-GB" yields "en" with the region dropped.
    QTest::newRow("German, then English") << none << QStringList{"de-DE", "en-GB"} << "en";
    QTest::newRow("--lang en on a Chinese desktop")
        << QStringList{"tallyo", "--lang", "en"} << QStringList{"zh-CN"} << "en";
    QTest::newRow("--lang zh on an English desktop")
        << QStringList{"tallyo", "--lang", "zh"} << QStringList{"en-US"} << "zh";
    // A "--lang" code without translations is ignored rather than forcing Chinese, so "en-US"
    // still decides, and a trailing "--lang" with no code is ignored too.
    QTest::newRow("--lang unknown keeps the desktop's")
        << QStringList{"tallyo", "--lang", "fr"} << QStringList{"en-US"} << "en";
    QTest::newRow("--lang without a code") << QStringList{"tallyo", "--lang"} << QStringList{"en"} << "en";
}

void tst_Language::choice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(arguments, uiLanguages), language);
}

void tst_Language::desktopEnvironment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("LANG Chinese") << QStringList{"LANG=zh_CN.UTF-8"} << "zh";
    QTest::newRow("LANG C") << QStringList{"LANG=C"} << "zh";
    QTest::newRow("LANG French") << QStringList{"LANG=fr_FR.UTF-8"} << "zh";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=zh_CN.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << "en";
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_MESSAGES=en_US.UTF-8", "LC_ALL=zh_CN.UTF-8"} << "zh";
    QTest::newRow("LANGUAGE over LANG") << QStringList{"LANG=zh_CN.UTF-8", "LANGUAGE=en_GB"} << "en";
    // LANGUAGE is a colon-separated list read in order: "fr" has no translations, so "zh_CN"
    // decides and LANG's English is never reached.
    QTest::newRow("LANGUAGE list") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=fr:zh_CN"} << "zh";
}

void tst_Language::desktopEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    // All four locale variables are removed from the test's own environment, so the host's
    // settings cannot leak into a row and only the row's variables apply.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    for (const QString &variable : variables)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(env);
    // The helper named by PRINT_LANGUAGE gets no arguments, so only the environment can choose its
    // language, and it is expected to print the code.
    program.start(QStringLiteral(PRINT_LANGUAGE), {});
    // The row fails if the helper has not finished within 30 seconds.
    QVERIFY(program.waitForFinished(30000));
    // trimmed() drops the line break after the printed code.
    QCOMPARE(QString::fromLatin1(program.readAllStandardOutput()).trimmed(), language);
}

QTEST_GUILESS_MAIN(tst_Language)
#include "tst_language.moc"
