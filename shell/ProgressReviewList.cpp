#include "ProgressReviewList.h"

#include "PhraseLabel.h"
#include "SkinAccessible.h"
#include "SkinButton.h"
#include "SkinFocus.h"
#include "SkinTheme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScroller>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kRemoveWidth = 56;
constexpr int kRemoveHeight = 44; // a touch target at the phone's size

// A row drawn as a line of the day table is: white, a thin divider under it.
class TRowGround : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(TSkinPalette::Line);
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    }
};

QLabel *rowLabel(QWidget *row, const char *name, const QString &text, const QFont &font,
                 const QColor &colour)
{
    auto *label = new QLabel(text, row);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColor(label, colour);
    return label;
}

} // namespace

TProgressReviewList::TProgressReviewList(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, TSkinPalette::White);
    setPalette(look);
    viewport()->setAutoFillBackground(true);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    // Tab reaches only the rows in view: the keyboard scrolls the list to reach the others.
    makeTabStop(this, /*pressable=*/false);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    FColumn = new QVBoxLayout(content);
    FColumn->setContentsMargins(0, 0, 0, 0);
    FColumn->setSpacing(0);
    FEmpty = new QLabel(tr("还没有错题\n没做出来的题会记在这里，过几天再练一练。"), content);
    FEmpty->setObjectName(QStringLiteral("lbReviewEmpty"));
    FEmpty->setTextFormat(Qt::PlainText);
    FEmpty->setFont(skinFont(15));
    FEmpty->setAlignment(Qt::AlignCenter);
    FEmpty->setWordWrap(true);
    FEmpty->setContentsMargins(12, 24, 12, 24);
    setTextColor(FEmpty, TSkinPalette::SoftText);
    FColumn->addWidget(FEmpty);
    FColumn->addStretch(1);
    setWidget(content);
}

void TProgressReviewList::setRows(const std::vector<TReviewRow> &rows)
{
    for (QWidget *old : FRowWidgets) {
        FColumn->removeWidget(old);
        old->hide();
        old->deleteLater(); // the tap that led here may still be inside it
    }
    FRowWidgets.clear();
    FRows = rows;
    int at = 0;
    for (const TReviewRow &row : FRows)
        FColumn->insertWidget(at++, FRowWidgets.emplace_back(makeRow(row)));
    FEmpty->setVisible(FRows.empty());
}

QWidget *TProgressReviewList::makeRow(const TReviewRow &row)
{
    auto *ground = new TRowGround(widget());
    ground->setObjectName(QStringLiteral("pnlReviewRow"));
    auto *grid = new QGridLayout(ground);
    grid->setContentsMargins(10, 6, 8, 7);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);

    QLabel *hand = rowLabel(ground, "lbReviewHand", row.shown, skinFont(17, QFont::Bold),
                            TSkinPalette::Text);
    hand->setWordWrap(true); // a long hand takes a second line rather than losing its end
    hand->setAccessibleName(reviewRowLine(row.spokenHand, row.words));
    // The hand's label reads the whole row; the smaller words only repeat it.
    // A narrow row breaks between the first miss and the count, never inside either.
    auto *missed = new TPhraseLabel(ground);
    missed->setObjectName(QStringLiteral("lbReviewMissed"));
    missed->setFont(skinFont(13));
    setTextColor(missed, TSkinPalette::SoftText);
    //: The first miss of a hand, before how often it was missed (joined as they are: end it
    //: with the space that follows it).
    missed->setPhrases({tr("%1，").arg(row.words.firstMissed), row.words.misses});
    QSizePolicy grows = missed->sizePolicy();
    grows.setHeightForWidth(true);
    missed->setSizePolicy(grows);
    QLabel *due = rowLabel(ground, "lbReviewDue", row.words.due, skinFont(13, QFont::Bold),
                           row.words.dueToday ? TSkinPalette::Coral : TSkinPalette::Blue);
    due->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccessibleDecorative(missed);
    setAccessibleDecorative(due);

    auto *remove = new TSkinButton(tr("移除"), ground);
    remove->setObjectName(QStringLiteral("btnRemove"));
    TSkinButtonLook quiet = TSkinButtonLook::card(14);
    quiet.caption = TSkinPalette::Coral;
    remove->setLook(quiet);
    // As wide as its caption needs in a language of longer words.
    remove->setFixedSize(std::max(kRemoveWidth, remove->sizeHint().width()), kRemoveHeight);
    //: The remove button of a row, as a screen reader names it: the hand follows.
    remove->setAccessibleName(tr("移除 %1").arg(row.spokenHand));
    connect(remove, &TSkinButton::clicked, this,
            [this, hand = row.hand] { emit removeClicked(hand); });

    grid->addWidget(hand, 0, 0, 1, 2);
    grid->addWidget(missed, 1, 0);
    grid->addWidget(due, 1, 1);
    grid->addWidget(remove, 0, 2, 2, 1, Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
    return ground;
}

QStringList TProgressReviewList::lines() const
{
    QStringList sentences;
    for (int index = 0; index < count(); ++index)
        sentences << handLabel(index)->accessibleName();
    return sentences;
}

QLabel *TProgressReviewList::handLabel(int index) const
{
    return FRowWidgets.at(size_t(index))->findChild<QLabel *>(QStringLiteral("lbReviewHand"));
}

TSkinButton *TProgressReviewList::removeButton(int index) const
{
    return FRowWidgets.at(size_t(index))->findChild<TSkinButton *>(QStringLiteral("btnRemove"));
}

void TProgressReviewList::focusRow(int index)
{
    if (FRows.empty()) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    widget()->layout()->activate(); // the new rows' places, to scroll to
    TSkinButton *remove = removeButton(std::clamp(index, 0, count() - 1));
    ensureWidgetVisible(remove);
    remove->setFocus(Qt::OtherFocusReason);
}
