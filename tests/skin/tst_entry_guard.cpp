// The guard at our code's entries: what a slot, a kit timer's handler or an event handler
// throws is handed to the error sink, no exception reaches Qt's event handling, and the
// program goes on taking events.

#include "EntryGuard.h"
#include "SkinTimer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {
// Counts the exceptions that unwound through Qt to the application object; behind a guarded
// entry there are none.
class TCountingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            ++unwound;
            return false;
        }
    }

    int unwound = 0;
};

TCountingApplication &application() { return *static_cast<TCountingApplication *>(qApp); }

// Throws from a slot, with or without the signal's argument, and from its key handler.
class TFailing : public QWidget {
public:
    void fail() { throw std::runtime_error("slot failed"); }
    void failWith(bool checked) { throw std::runtime_error(checked ? "checked" : "not checked"); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        guardEntry([event] { throw std::runtime_error("key " + event->text().toStdString()); });
    }
};

enum class TEntry { Slot, SlotWithArgument, Lambda, SingleShot };
} // namespace

Q_DECLARE_METATYPE(TEntry)

class TestEntryGuard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aThrowingSlotIsReportedAndTheProgramGoesOn_data();
    void aThrowingSlotIsReportedAndTheProgramGoesOn();
    void aThrowingKitTimerHandlerIsReportedAndTheTimerTicksOn();
    void aThrowingEventHandlerIsReportedAndTheNextEventArrives();
    void withoutASinkTheErrorGoesToTheLog();

private:
    QStringList FReported;
};

void TestEntryGuard::init()
{
    FReported.clear();
    application().unwound = 0;
    setEntryErrorHandler([this](std::exception_ptr error) { FReported << exceptionText(error); });
}

void TestEntryGuard::cleanup()
{
    setEntryErrorHandler({});
    QCOMPARE(application().unwound, 0);
}

void TestEntryGuard::aThrowingSlotIsReportedAndTheProgramGoesOn_data()
{
    QTest::addColumn<TEntry>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("slot without the signal's argument") << TEntry::Slot << "slot failed";
    QTest::newRow("slot taking the signal's argument") << TEntry::SlotWithArgument << "checked";
    QTest::newRow("lambda throwing what is no std::exception") << TEntry::Lambda << "Unknown error";
    QTest::newRow("single shot") << TEntry::SingleShot << "slot failed";
}

void TestEntryGuard::aThrowingSlotIsReportedAndTheProgramGoesOn()
{
    QFETCH(TEntry, entry);
    QFETCH(QString, text);
    TFailing receiver;
    QPushButton button; // clicked(bool checked)
    button.setCheckable(true);
    switch (entry) {
    case TEntry::Slot:
        connect(&button, &QPushButton::clicked, &receiver, guarded(&receiver, &TFailing::fail));
        break;
    case TEntry::SlotWithArgument:
        connect(&button, &QPushButton::clicked, &receiver, guarded(&receiver, &TFailing::failWith));
        break;
    case TEntry::Lambda:
        connect(&button, &QPushButton::clicked, &receiver, guarded([] { throw 7; }));
        break;
    case TEntry::SingleShot:
        QTimer::singleShot(0, &receiver, guarded(&receiver, &TFailing::fail));
        QTRY_COMPARE(FReported, QStringList{text});
        return;
    }
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(FReported, QStringList{text});
    QVERIFY(button.isChecked()); // the click went through to its end
    button.setChecked(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(FReported, QStringList({text, text}));
}

// The kit's timers guard their ticks: a handler connected as it is throws, and the timer ticks
// on until the handler stops it.
void TestEntryGuard::aThrowingKitTimerHandlerIsReportedAndTheTimerTicksOn()
{
    TSkinTimer timer(0);
    int ticks = 0;
    connect(&timer, &TSkinTimer::timeout, &timer, [&] {
        if (++ticks == 2)
            timer.setEnabled(false);
        throw std::runtime_error("tick " + std::to_string(ticks));
    });
    timer.setEnabled(true);
    QTRY_VERIFY(!timer.isEnabled());
    QCOMPARE(FReported, QStringList({"tick 1", "tick 2"}));
}

void TestEntryGuard::aThrowingEventHandlerIsReportedAndTheNextEventArrives()
{
    TFailing widget;
    widget.show();
    QTest::keyClick(&widget, Qt::Key_A);
    QTest::keyClick(&widget, Qt::Key_B);
    QCOMPARE(FReported, QStringList({"key a", "key b"}));
}

void TestEntryGuard::withoutASinkTheErrorGoesToTheLog()
{
    setEntryErrorHandler({});
    TFailing receiver;
    QPushButton button;
    connect(&button, &QPushButton::clicked, &receiver, guarded(&receiver, &TFailing::fail));
    QTest::ignoreMessage(QtWarningMsg, "slot failed");
    QTest::mouseClick(&button, Qt::LeftButton);
}

int main(int argc, char **argv)
{
    TCountingApplication app(argc, argv);
    TestEntryGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_entry_guard.moc"
