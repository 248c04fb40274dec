#pragma once

#include "SkinImageList.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPointer>

// How a push button is drawn, normal and pushed.
struct TSkinButtonLook {
    QColor fill;
    QColor border;
    qreal borderWidth = 0;
    QColor caption;
    QFont font;
    QColor pushedFill;
    QColor pushedBorder;
    QColor pushedCaption;
    qreal radius = 0;

    // A bright filled button with a white caption (the kit's usual command button).
    static TSkinButtonLook solid(const QColor &fill, int fontPixelSize = 16);
    // A white card with a grey border that turns blue when pushed.
    static TSkinButtonLook card(int fontPixelSize = 16);
};

// One look shared by several buttons (the cards of a board): changing it
// (say, the caption size on a resize) redraws every button that uses it.
class TSkinButtonMaterial : public QObject {
    Q_OBJECT
public:
    explicit TSkinButtonMaterial(const TSkinButtonLook &look, QObject *parent = nullptr);
    const TSkinButtonLook &look() const { return FLook; }
    void setLook(const TSkinButtonLook &look);
    void setCaptionPixelSize(int pixelSize);

signals:
    void changed();

private:
    TSkinButtonLook FLook;
};

// A push button with a pushed state.
//  - auto-push: a tap toggles the pushed state before `clicked` is emitted,
//    so the handler already sees the new state;
//  - push group: buttons with the same non-zero group under the same parent
//    are exclusive; pushing one releases the others, and tapping the pushed
//    one leaves it pushed.
// Without either, a tap only emits `clicked`. `setPushed` works in every mode.
// The icon (an image list picture, or a QIcon) is drawn above the caption.
class TSkinButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSkinButton(QWidget *parent = nullptr);
    TSkinButton(const QString &caption, QWidget *parent = nullptr);

    void setAutoPush(bool autoPush) { FAutoPush = autoPush; }
    bool isAutoPush() const { return FAutoPush; }
    void setPushGroup(int group);
    int pushGroup() const { return FPushGroup; }
    void setPushed(bool pushed) { setChecked(pushed); }
    bool isPushed() const { return isChecked(); }

    void setLook(const TSkinButtonLook &look);
    TSkinButtonLook look() const;
    void setMaterial(TSkinButtonMaterial *material);
    void setCaptionFont(const QFont &font);

    void setIconList(TSkinImageList *list, int index);
    void setIconIndex(int index);
    int iconIndex() const { return FIconIndex; }

    void setTag(int tag) { FTag = tag; }
    int tag() const { return FTag; }

    QSize sizeHint() const override;

public:
    // Whether a picture sits over the caption, which then has one line below it.
    bool hasIcon() const;

signals:
    void resized();

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void releaseGroupSiblings();

    bool FAutoPush = false;
    int FPushGroup = 0;
    TSkinButtonLook FLook;
    QPointer<TSkinButtonMaterial> FMaterial;
    QMetaObject::Connection FMaterialChanged;
    QPointer<TSkinImageList> FIconList;
    int FIconIndex = -1;
    int FTag = 0;
};
