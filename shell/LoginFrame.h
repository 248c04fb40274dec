#pragma once
// The sign-in screen. It checks nothing: half a second after it is created it moves on to
// the home screen by itself, exactly as a tap on "登录" would.

#include <QPointer>
#include <QWidget>

class TSkinButton;
class TSkinEdit;
class TSkinImageList;
class TSkinPanel;
class TSkinPicture;
class TSkinScrollBox;
class TSkinTimer;

class TFrameLogin : public QWidget {
    Q_OBJECT

public:
    explicit TFrameLogin(QWidget *owner);

    TSkinPicture *imgBackground;
    TSkinPanel *pnlVirtualKeyboard;
    TSkinScrollBox *sbClient;
    QWidget *sbcClient;
    TSkinPanel *pnlLogo;
    TSkinPicture *imgHead;
    TSkinEdit *edtUser;
    TSkinEdit *edtPass;
    TSkinButton *btnLogin;
    TSkinButton *SkinFMXButton4;
    TSkinButton *SkinFMXButton5;
    TSkinPanel *pnlLoginType;
    TSkinTimer *Timer1;

public slots:
    void btnLoginClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void Timer1Timer();
    void imgBackgroundResize();

private:
    void FrameResize();
};

extern QPointer<TFrameLogin> FrameLogin;
