// The Debian package, made from this build by CPack: its files, its dependencies, the program
// started from the unpacked tree (it keeps its store, and the lock beside it, in the
// configuration folder and nothing beside itself), its licence, and the package, menu entry
// and AppStream metadata as their validators see them.

#include "tests/packaging/SoundModule.h"
#include "tests/support/Leftovers.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>


namespace {
// Reverse-domain id that names both the menu entry and the metainfo file, and that the metainfo
// XML must repeat in its id and launchable tags.
const QString kAppId = QStringLiteral("org.tallyo.tallyo");

// Result of one finished command; the defaults are what run() returns when the command hangs,
// crashes or cannot start, so a check for exit code 0 fails and the output shown with it is empty.
struct TRun {
    int exitCode = -1;
    QString output; // standard output and error together
};

// Waits up to two minutes, far longer than cpack, lintian or apt-cache normally take. Anything
// other than a normal exit within that time gives a default TRun, not a partial result.
TRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// Asks for files only, so the folders of the unpacked tree never enter the comparisons made
// against the expected layout.
QSet<QString> filesBelow(const QString &root) { return leftovers::pathsBelow(root, QDir::Files); }

// The package names of a relationship field ("a (>= 1), b | c"), alternatives included.
QStringList packageNames(const QString &field)
{
    // Splitting on both ',' and '|' counts alternatives as names of their own. Each item is
    // trimmed, which also drops the newline that ends dpkg-deb's output, and cut at its first
    // space to drop the version: "a (>= 1), b | c" gives a, b, c.
    QStringList names;
    for (const QString &item : field.split(QRegularExpression(QStringLiteral("[,|]"))))
        names << item.trimmed().section(QLatin1Char(' '), 0, 0);
    return names;
}

} // namespace

// initTestCase builds and unpacks the package once. Every other slot reads FPackage or the tree
// under "root", and one of them adds a stray file to that tree.
class tst_Deb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void packageHoldsTheSystemLayout();
    void packageDependsOnWhatTheProgramLoads();
    void packageRecommendsNoTransitionalPackage();
    void packageStatesItsLicence();
    void unpackedProgramKeepsItsStoreInTheConfigFolder();
    void packageMenuEntryAndMetadataPassTheirValidators();

private:
    // Where a path inside the package lies in the unpacked tree; an empty path gives the tree's
    // root.
    QString unpacked(const QString &path) const { return FRoot.filePath("root/" + path); }

    QTemporaryDir FRoot;
    // Path of the built package, set by initTestCase and handed to dpkg-deb and lintian.
    QString FPackage;
};

void tst_Deb::initTestCase()
{
    QVERIFY(FRoot.isValid());
    // Builds only the DEB generator from this build's CPack configuration, writing into the
    // temporary folder rather than the build tree.
    const TRun cpack = run(QStringLiteral(TALLYO_CPACK_COMMAND),
                           {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                            QStringLiteral(TALLYO_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
                            FRoot.path()});
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
    // The file name is checked apart from the exit code, so a package named after another version
    // or architecture fails with cpack's output shown.
    FPackage = FRoot.filePath(QStringLiteral("tallyo_" TALLYO_VERSION "_amd64.deb"));
    QVERIFY2(QFileInfo::exists(FPackage), qPrintable(cpack.output));
    // Extracts the package's files without installing it, so no root rights are needed and the
    // system is left untouched.
    const TRun unpack = run(QStringLiteral("dpkg-deb"),
                            {QStringLiteral("-x"), FPackage, FRoot.filePath(QStringLiteral("root"))});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
}

void tst_Deb::packageHoldsTheSystemLayout()
{
    // Compared as an exact set: a file added to or dropped from the install rules fails here until
    // it is listed.
    QSet<QString> expected = {
        QStringLiteral("usr/lib/tallyo/tallyo"),
        QStringLiteral("usr/lib/tallyo/store-in-home"),
        QStringLiteral("usr/lib/tallyo/modules/libtallyo-sound.so"),
        QStringLiteral("usr/lib/tallyo/modules/libtallyo-progress.so"),
        QStringLiteral("usr/bin/tallyo"),
        "usr/share/applications/" + kAppId + ".desktop",
        "usr/share/metainfo/" + kAppId + ".metainfo.xml",
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/tallyo.svg"),
        QStringLiteral("usr/share/man/man6/tallyo.6.gz"),
        QStringLiteral("usr/share/doc/tallyo/copyright"),
        QStringLiteral("usr/share/doc/tallyo/changelog.gz"),
    };
    for (const char *sound : {"0", "1", "2", "3", "4", "OK", "error"})
        expected.insert(QStringLiteral("usr/lib/tallyo/%1.mp3").arg(QLatin1String(sound)));
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        expected.insert(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/tallyo.png").arg(side));
    QCOMPARE(filesBelow(unpacked(QString())), expected);

    // The command is a relative link to the program, which finds its sounds beside itself.
    const QFileInfo command(unpacked(QStringLiteral("usr/bin/tallyo")));
    QVERIFY(command.isSymLink());
    // symLinkTarget gives the resolved absolute path, so a relative link compares equal to the
    // program's place in the unpacked tree.
    QCOMPARE(command.symLinkTarget(), unpacked(QStringLiteral("usr/lib/tallyo/tallyo")));
    QVERIFY(QFileInfo(unpacked(QStringLiteral("usr/lib/tallyo/tallyo"))).isExecutable());
    QVERIFY(loadsAsSoundModule(unpacked(QStringLiteral("usr/lib/tallyo/modules/libtallyo-sound.so"))));
    QVERIFY(loadsAsProgressModule(
        unpacked(QStringLiteral("usr/lib/tallyo/modules/libtallyo-progress.so"))));
    // The module folder derived from the program's folder must lead to the module that is shipped,
    // so the installed program finds its sound module.
    QCOMPARE(cuePlayerModulePath(cuePlayerModuleFolder(unpacked(QStringLiteral("usr/lib/tallyo")))),
             unpacked(QStringLiteral("usr/lib/tallyo/modules/libtallyo-sound.so")));
}

void tst_Deb::packageDependsOnWhatTheProgramLoads()
{
    // dpkg-deb -f prints each named control field as a "Name: value" line.
    const TRun fields = run(QStringLiteral("dpkg-deb"),
                            {QStringLiteral("-f"), FPackage, QStringLiteral("Package"),
                             QStringLiteral("Version"), QStringLiteral("Architecture"),
                             QStringLiteral("Depends")});
    QCOMPARE(fields.exitCode, 0);
    QVERIFY(fields.output.contains(QStringLiteral("Package: tallyo\n")));
    QVERIFY(fields.output.contains(QStringLiteral("Version: " TALLYO_VERSION "\n")));
    QVERIFY(fields.output.contains(QStringLiteral("Architecture: amd64\n")));
    // Everything after "Depends: " is taken as that field's value.
    const QString depends = fields.output.section(QStringLiteral("Depends: "), 1);
    const QStringList names = packageNames(depends);
    // A name listed twice, even once as an alternative, makes the set smaller than the list.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size()); // each named once
    // From the program's own libraries, and what Qt loads at run time: the xcb platform
    // plug-in (libqt6gui6), the SVG icon engine, the GStreamer back end and mp3 decoding, the
    // CJK font, Qt's own texts in Chinese.
    for (const char *name : {"libc6", "libstdc++6", "libqt6widgets6", "libqt6multimedia6",
                             "libqt6svg6", "libqt6gui6", "libqt6charts6",
                             "gstreamer1.0-plugins-base", "gstreamer1.0-plugins-good",
                             "fonts-noto-cjk", "qt6-translations-l10n"})
        QVERIFY2(names.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + " in " + depends));
}

void tst_Deb::packageRecommendsNoTransitionalPackage()
{
    const TRun recommends = run(QStringLiteral("dpkg-deb"),
                                {QStringLiteral("-f"), FPackage, QStringLiteral("Recommends")});
    QCOMPARE(recommends.exitCode, 0);
    const QStringList names = packageNames(recommends.output.section(QStringLiteral("Recommends: "), 1));
    // An empty Recommends field would make this test pass with nothing checked.
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        const TRun known = run(QStringLiteral("apt-cache"),
                               {QStringLiteral("show"), QStringLiteral("--no-all-versions"), name});
        // The first name apt-cache cannot show skips the whole test, because the package lists are
        // missing rather than the package being wrong.
        if (known.exitCode != 0)
            QSKIP("the package lists are not at hand (apt-get update)");
        // Keeps the rest of the first Description line, e.g. ": transitional package" from
        // "Description: transitional package", which is the summary the check scans.
        const QString summary = known.output.section(QStringLiteral("\nDescription"), 1).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(!summary.contains(QLatin1String("transitional")), qPrintable(name + summary));
    }
}

void tst_Deb::packageStatesItsLicence()
{
    // A machine-readable copyright file: every file under the GPL, version 3 or later, whose
    // text the system keeps.
    QFile copyright(unpacked(QStringLiteral("usr/share/doc/tallyo/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly | QIODevice::Text));
    // Blank lines divide the machine-readable file into a header, one Files paragraph and one
    // stand-alone License paragraph, and exactly three are allowed.
    const QStringList paragraphs = QString::fromUtf8(copyright.readAll()).split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs[0].startsWith(
        QLatin1String("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    QVERIFY(paragraphs[1].startsWith(QLatin1String("Files: *\n")));
    QVERIFY(paragraphs[1].contains(QLatin1String("\nLicense: GPL-3+\n")));
    QVERIFY(paragraphs[2].startsWith(QLatin1String("License: GPL-3+\n")));
    QVERIFY(paragraphs[2].contains(QLatin1String("\"/usr/share/common-licenses/GPL-3\"")));

    QFile metainfo(unpacked("usr/share/metainfo/" + kAppId + ".metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QVERIFY(metainfo.readAll().contains("<project_license>GPL-3.0-or-later</project_license>"));
}

void tst_Deb::unpackedProgramKeepsItsStoreInTheConfigFolder()
{
    const QString config = FRoot.filePath(QStringLiteral("config"));
    const QString home = FRoot.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(config + "/tallyo"));
    QVERIFY(QDir().mkpath(home));
    // Temporary files of a killed write: the program removes those of its store at start.
    const QString stale = QStringLiteral(".Config.ini.%1.0.tmp").arg(leftovers::deadPid());
    QFile(config + "/tallyo/" + stale).open(QIODevice::WriteOnly);
    QFile(unpacked("usr/lib/tallyo/" + stale)).open(QIODevice::WriteOnly);
    // Taken after the stale file beside the program is made, so that file must still be there at
    // the end.
    const QSet<QString> shipped = filesBelow(unpacked(QString()));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    // Points the program's configuration folder into the temporary tree, so the store's place can
    // be inspected.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(unpacked(QStringLiteral("usr/bin/tallyo")), {});
    QVERIFY(program.waitForStarted(5000));
    // Still running after two and a half seconds, so it did not stop at start-up; it is then
    // killed.
    QVERIFY2(!program.waitForFinished(2500), "the program ended by itself");
    program.kill();
    QVERIFY(program.waitForFinished(5000));

    // Hidden entries are listed too, because the lock's name starts with a dot and would otherwise
    // be missed.
    QCOMPARE(QDir(config + "/tallyo").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral(".config.ini.lock")});
    QCOMPARE(filesBelow(unpacked(QString())), shipped); // nothing made, nothing removed
}

void tst_Deb::packageMenuEntryAndMetadataPassTheirValidators()
{
    const QString entry = unpacked("usr/share/applications/" + kAppId + ".desktop");
    const TRun desktop = run(QStringLiteral("desktop-file-validate"), {entry});
    QCOMPARE(desktop.exitCode, 0);
    // desktop-file-validate exits 0 on hints as well, so any output at all fails the test.
    QCOMPARE(desktop.output, QString()); // not even a hint

    const QString metainfo = unpacked("usr/share/metainfo/" + kAppId + ".metainfo.xml");
    // The --no-net flag keeps the check offline, and --pedantic adds stricter findings to the
    // report.
    const TRun appstream = run(QStringLiteral("appstreamcli"),
                               {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                QStringLiteral("--pedantic"), metainfo});
    QVERIFY2(appstream.exitCode == 0, qPrintable(appstream.output));
    // Lines starting with "E:" or "W:" are looked for on top of the exit code, so a warning fails
    // the test even when the exit code is 0.
    for (const QString &line : appstream.output.split(QLatin1Char('\n')))
        QVERIFY2(!line.startsWith(QLatin1String("E:")) && !line.startsWith(QLatin1String("W:")),
                 qPrintable(appstream.output));

    // The --fail-on flag sets lintian's exit code for errors and warnings. The lines are still
    // scanned as well, in the same way as the appstream report.
    const TRun lintian = run(QStringLiteral("lintian"), {QStringLiteral("--fail-on"),
                                                         QStringLiteral("error,warning"), FPackage});
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output));
    for (const QString &line : lintian.output.split(QLatin1Char('\n')))
        QVERIFY2(!line.startsWith(QLatin1String("E:")) && !line.startsWith(QLatin1String("W:")),
                 qPrintable(lintian.output));

    QFile file(metainfo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    QVERIFY(xml.contains("<id>" + kAppId.toUtf8() + "</id>"));
    QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + kAppId.toUtf8() + ".desktop</launchable>"));
    // An empty OARS rating: the metainfo states content rating type oars-1.1 with no tags.
    QVERIFY(xml.contains("<content_rating type=\"oars-1.1\"/>"));
}

QTEST_GUILESS_MAIN(tst_Deb)
#include "tst_deb.moc"
