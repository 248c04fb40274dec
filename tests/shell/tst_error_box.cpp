// The error box and its words: Qt's own texts in Chinese once its translation is loaded, a
// refused write told in Chinese, the box modal to the window and centred on it, and one box at
// a time.

#include "ErrorBox.h"
#include "tests/support/ErrorBoxes.h"
#include "ProgressExport.h"
#include "QtTranslation.h"
#include "StoreFile.h"
#include "StoreWrite.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <system_error>

namespace {

// These are the words expected for a fault that is not a store failure, such as the
// std::out_of_range thrown in the last data row.
const QString kApology = QStringLiteral("程序出了点问题，刚才的操作没有完成。游戏可以接着玩。");

} // namespace

// The metatype lets each data row carry the throwing write as a std::function.
Q_DECLARE_METATYPE(std::function<void()>)

class tst_ErrorBox : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void qtOwnTextsReadChinese();
    void failureIsToldInChinese_data();
    void failureIsToldInChinese();
    void refusedExportIsToldInChinese();
    void boxIsModalToTheWindowAndCentredOnIt();
    void laterErrorJoinsTheOpenBox();
};

// This runs after every test function. Closing alone can leave a box not yet freed, as
// laterErrorJoinsTheOpenBox relies on, so posted deferred deletions are delivered too; then the
// next test's errorBoxes() and shownErrors() start from no box.
void tst_ErrorBox::cleanup()
{
    for (QMessageBox *box : errorBoxes())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// scripts/setup.sh installs Qt's translations, so the test needs them; the program does not.
void tst_ErrorBox::qtOwnTextsReadChinese()
{
    // installQtTranslation returns false when Qt's Chinese catalogue cannot be loaded, and the
    // message names the package that supplies it.
    QVERIFY2(installQtTranslation(), "Qt's Chinese translation is missing (qt6-translations-l10n)");
    // A second load must succeed as well, not fail because the catalogue is already installed.
    QVERIFY(installQtTranslation()); // loaded again, as a language switch would

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallyo"), QStringLiteral("x"),
                    QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));

    QFileDialog dialog;
    // With the non-native dialog, Qt's own widgets exist as children, so buttonBox and lookInLabel
    // can be found by object name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The save mode makes the accept button read Save, whose translated text, including its
    // shortcut marker, is checked below.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QStringLiteral("保存(&S)"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text(),
             QStringLiteral("查找范围："));
    // The question before a file is replaced.
    QCOMPARE(QFileDialog::tr("%1 already exists.\nDo you want to replace it?"),
             QStringLiteral("%1 已存在。\n您想要替换它吗？"));
}

void tst_ErrorBox::failureIsToldInChinese_data()
{
    using TKind = TStoreError::TKind;
    // The write throws as a failing store write would. The shown column lists the texts of the
    // error boxes open afterwards, empty when none should appear.
    QTest::addColumn<std::function<void()>>("write");
    QTest::addColumn<QStringList>("shown");

    // refusal builds a write that throws TStoreError with the given kind and reason for a fixed
    // path.
    const auto refusal = [](TKind kind, std::error_code reason) {
        return std::function<void()>([kind, reason] {
            throw TStoreError(kind, "/home/a/Config.ini", reason);
        });
    };
    // said("磁盘空间不够") gives the one expected box text "无法保存到 /home/a/Config.ini：磁盘空间不够。", with the
    // path followed by the reason.
    const auto said = [](const char *reason) {
        return QStringList{QStringLiteral("无法保存到 /home/a/Config.ini：%1。").arg(QString::fromUtf8(reason))};
    };
    const auto errc = [](std::errc e) { return std::make_error_code(e); };
    // The platform's own error numbers, as the atomic write reports them.
    const auto os = [](int e) { return std::error_code(e, std::generic_category()); };
    QTest::newRow("disk full") << refusal(TKind::Unwritable, os(ENOSPC)) << said("磁盘空间不够");
    // Being over the quota is told with the same words as a full disk.
    QTest::newRow("over the quota") << refusal(TKind::Unwritable, os(EDQUOT)) << said("磁盘空间不够");
    QTest::newRow("read-only file")
        << refusal(TKind::Unwritable, os(EACCES)) << said("没有写入的权限");
    QTest::newRow("read-only disk") << refusal(TKind::Unwritable, os(EROFS)) << said("磁盘是只读的");
    QTest::newRow("no folder")
        << refusal(TKind::Unwritable, errc(std::errc::no_such_file_or_directory))
        << said("找不到它所在的文件夹");
    // A folder in the file's place is reported as Unreadable and still gets words of its own,
    // apart from a missing folder.
    QTest::newRow("a folder in its place")
        << refusal(TKind::Unreadable, errc(std::errc::is_a_directory)) << said("那里有一个同名的文件夹");
    // An Unreadable failure with an empty error code carries no system reason and still gets its
    // own words.
    QTest::newRow("unreadable") << refusal(TKind::Unreadable, {}) << said("读不出原来的内容");
    QTest::newRow("another reason") << refusal(TKind::Unwritable, os(EIO)) << said("系统不允许写入");
    // A write refused for the whole run raises no box here, so the expected list is empty.
    QTest::newRow("refused all run, told at start-up")
        << std::function<void()>([] { throw TStoreWriteRefused("/home/a/Config.ini"); })
        << QStringList();
    QTest::newRow("a fault of ours")
        << std::function<void()>([] { throw std::out_of_range("vector::at"); })
        << QStringList{kApology};
}

void tst_ErrorBox::failureIsToldInChinese()
{
    QFETCH(std::function<void()>, write);
    QFETCH(QStringList, shown);
    // Every row makes the guarded write return false, whatever it throws.
    QVERIFY(!guardedStoreWrite(write));
    QCOMPARE(shownErrors(), shown);
}

void tst_ErrorBox::refusedExportIsToldInChinese()
{
    QTemporaryDir dir;
    // The file lies in a subfolder that does not exist, so the export cannot create it and the
    // folder-specific words are expected.
    const QString file = dir.filePath(QStringLiteral("missing/练习进度.csv"));
    QVERIFY(!writeProgressExport(file, "date\r\n"));
    QCOMPARE(shownErrors(), QStringList{QStringLiteral("无法保存到 %1：不能在这个文件夹里建立文件，请换一个文件夹。")
                                            .arg(file)});
}

void tst_ErrorBox::boxIsModalToTheWindowAndCentredOnIt()
{
    QWidget window;
    // The window takes the surface's 359 x 733 size, so the box is centred on a window of the
    // program's size.
    window.setGeometry(100, 80, 359, 733);
    auto *button = new QPushButton(QStringLiteral("换 牌"), &window);
    int taps = 0;
    connect(button, &QPushButton::clicked, [&taps] { ++taps; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The click goes through the QWindow rather than straight to the button, so it passes the
    // application's modal blocking as a real tap would.
    const auto tapThroughTheScreen = [&] {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    };

    TErrorBox::showText(QStringLiteral("无法保存"), &window);
    const QList<QMessageBox *> boxes = errorBoxes();
    QCOMPARE(boxes.size(), 1);
    QMessageBox *box = boxes[0];
    QCOMPARE(box->parentWidget(), &window);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Centres may differ by two pixels in Manhattan distance, which allows for rounding of the
    // frame sizes.
    QVERIFY((box->frameGeometry().center() - window.frameGeometry().center()).manhattanLength() <= 2);
    tapThroughTheScreen();
    QCOMPARE(taps, 0); // the window takes no tap while the box is open

    window.move(300, 40); // the box stays centred on the window
    // QTRY waits while the box follows the moved window, which happens only once the move has been
    // processed.
    QTRY_VERIFY((box->frameGeometry().center() - window.frameGeometry().center()).manhattanLength() <= 2);

    // Pressing OK closes the box and leaves no open error box, so the window takes taps again.
    box->button(QMessageBox::Ok)->click();
    QVERIFY(errorBoxes().isEmpty());
    tapThroughTheScreen();
    QCOMPARE(taps, 1);
}

void tst_ErrorBox::laterErrorJoinsTheOpenBox()
{
    QWidget window;
    window.show();
    TErrorBox::showText(QStringLiteral("无法保存到 a"), &window);
    TErrorBox::showText(QStringLiteral("无法保存到 b"), &window);
    // A text already in the open box is not added again, so the box holds a and b once each,
    // joined by a line break.
    TErrorBox::showText(QStringLiteral("无法保存到 a"), &window); // told already
    QCOMPARE(shownErrors(), QStringList{QStringLiteral("无法保存到 a\n无法保存到 b")});

    // A box that is closed but not yet freed no longer takes errors, so c opens a fresh box that
    // shows c alone.
    errorBoxes()[0]->close(); // not yet freed: the next error gets a box of its own
    TErrorBox::showText(QStringLiteral("无法保存到 c"), &window);
    QCOMPARE(shownErrors(), QStringList{QStringLiteral("无法保存到 c")});
}

QTEST_MAIN(tst_ErrorBox)
#include "tst_error_box.moc"
