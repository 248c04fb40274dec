#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QHBoxLayout;
class TFrameNavigator;

// The confirmation screen: a card with a title line, a message, a second
// text and a row of buttons, over a veil that dims the screen under it.
// It is shown as a screen through the navigation. A tap on a button:
//   1. records the button's caption as `modalResult()` and its place as `answerIndex()`,
//   2. hides the box,
//   3. returns to the screen under it (navigator.returnFrame()),
//   4. calls the answer handler with the box,
// and then the box frees itself (later, so the handler may still read it).
// Leaving the box by the back key calls no handler and frees the box.
// A screen reader meets it as a dialog named after its title; its texts are announced as it
// arrives, and the focus goes to the last button, the safe answer.
class TMessageBoxFrame : public QWidget {
    Q_OBJECT
public:
    using TAnswerHandler = std::function<void(TMessageBoxFrame *)>;

    explicit TMessageBoxFrame(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setMessage(const QString &message);
    QString message() const;
    void setDetail(const QString &detail);
    QString detail() const;
    void setButtons(const QStringList &captions);
    QStringList buttons() const { return FButtons; }

    // Shows the box through `navigator`, which must outlive the box's answer.
    void showBox(TFrameNavigator &navigator, TAnswerHandler onAnswer);
    QString modalResult() const { return FModalResult; }
    // The place of the button tapped among setButtons' captions; -1 before an answer. What the
    // program decides on, whatever language the captions are in.
    int answerIndex() const { return static_cast<int>(FButtons.indexOf(FModalResult)); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(const QString &caption);
    void fillParent();

    QLabel *FTitle;
    QLabel *FMessage;
    QLabel *FDetail;
    QWidget *FCard;
    QHBoxLayout *FButtonRow;
    QStringList FButtons;
    QString FModalResult;
    TFrameNavigator *FNavigator = nullptr;
    TAnswerHandler FOnAnswer;
    QPointer<QWidget> FWatchedParent;
};
