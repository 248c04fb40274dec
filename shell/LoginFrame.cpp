/*
 * Builds the login screen: a background picture, an empty panel kept for an on-screen keyboard,
 * and a scroll box holding the logo, two fields, the login button, two links and a row of other
 * sign-in pictures. Positions come from a design 623 pixels wide: resizeEvent lays out the outer
 * parts and FrameResize the fields, while the background's resized signal centres the logo and the
 * sign-in row. A timer armed at construction moves on to the main frame after half a second.
 */
#include "LoginFrame.h"

#include "MainFrame.h"
#include "ufrmMain.h"

#include "TallyoPictures.h"
#include "EntryGuard.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinEdit.h"
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinMake.h"
#include "SkinPanel.h"
#include "SkinScrollBox.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include <QLabel>
#include <QLineEdit>
#include <QtMath>

// A QPointer, so it turns null once the frame is destroyed.
QPointer<TFrameLogin> FrameLogin;

namespace {
// The layout is designed on a surface this wide; controls anchored right keep their margin.
constexpr int kDesignWidth = 623;

TSkinEdit *makeEdit(QWidget *parent, const char *name, const QString &help, TSkinImageList *icons,
                    int icon)
{
    auto *edit = new TSkinEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setHelpText(help);
    edit->setHelpIcon(icons->pixmap(icon, QSize(24, 24), 2.0));
    edit->setFont(skinFont(14));
    edit->setTextStart(70);
    return edit;
}
} // namespace

TFrameLogin::TFrameLogin(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("FrameLogin"));
    nameScreen(this, tr("登录"));

    imgBackground = new TSkinPicture(this);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setBackgroundColor(TSkinPalette::Window);
    imgBackground->setPicture(QStringLiteral(":/pictures/bg-login.svg"));
    connect(imgBackground, &TSkinPicture::resized, this, &TFrameLogin::imgBackgroundResize);

    pnlVirtualKeyboard = new TSkinPanel(this);
    pnlVirtualKeyboard->setObjectName(QStringLiteral("pnlVirtualKeyboard"));
    // At height 0 and placed at the bottom edge by resizeEvent, it leaves the scroll box the whole
    // height; a taller panel would take that much from it.
    pnlVirtualKeyboard->setFixedHeight(0); // room for an on-screen keyboard

    sbClient = new TSkinScrollBox(this);
    sbClient->setObjectName(QStringLiteral("sbClient"));
    sbClient->setScrollBarVisible(false);
    sbClient->setBackgroundColor(TSkinPalette::White);
    sbcClient = sbClient->content();
    sbcClient->setObjectName(QStringLiteral("sbcClient"));

    pnlLogo = new TSkinPanel(sbcClient);
    pnlLogo->setObjectName(QStringLiteral("pnlLogo"));
    pnlLogo->setGeometry(0, 20, 320, 170);
    auto *logo = new TSkinPicture(pnlLogo);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setFit(TSkinPicture::TFit::Fit);
    logo->setPicture(QStringLiteral(":/pictures/login-logo.svg"));
    logo->setAccessibleName(QStringLiteral("Tallyo"));
    logo->setGeometry(pnlLogo->rect());
    imgHead = new TSkinPicture(pnlLogo);
    imgHead->setObjectName(QStringLiteral("imgHead"));
    imgHead->setPicture(QStringLiteral(":/pictures/login-head.svg"));
    imgHead->setGeometry(127, 58, 91, 91);

    auto *helpIcons = new TSkinImageList(this);
    for (const QString &path : TallyoPictures::loginHelpIcons())
        helpIcons->addPicture(path);
    edtUser = makeEdit(sbcClient, "edtUser", tr("请输入用户名"), helpIcons, 0);
    edtUser->setLines(true, true);
    edtPass = makeEdit(sbcClient, "edtPass", tr("请输入密码"), helpIcons, 1);
    edtPass->setEchoMode(QLineEdit::Password);
    edtPass->setLines(false, true);
    // The fields overlap by a pixel: the password field, in front, covers the user field's
    // line below, so none is drawn between them.

    btnLogin = solidButton(sbcClient, "btnLogin", tr("登录"), TSkinPalette::DodgerBlue, 18);
    connect(btnLogin, &TSkinButton::clicked, this, guarded(this, &TFrameLogin::btnLoginClick));

    SkinFMXButton4 = linkButton(sbcClient, "SkinFMXButton4", tr("忘记密码"));
    SkinFMXButton5 = linkButton(sbcClient, "SkinFMXButton5", tr("注册"));

    pnlLoginType = clearPanel(sbcClient, "pnlLoginType");
    pnlLoginType->resize(321, 97);
    auto *lblOtherWay = new QLabel(tr("第三方账号登录"), pnlLoginType);
    lblOtherWay->setObjectName(QStringLiteral("lblOtherWay"));
    lblOtherWay->setFont(skinFont(13));
    setTextColor(lblOtherWay, TSkinPalette::Grey);
    lblOtherWay->setAlignment(Qt::AlignCenter);
    lblOtherWay->setGeometry(100, 0, 121, 20);
    // Two lines one pixel high, from 10 to 90 and from 231 to 311: each is 10 pixels from an edge
    // of the 321-wide row and clear of the label at 100 to 221.
    for (int side = 0; side < 2; ++side) {
        auto *divider = new TSkinPanel(pnlLoginType);
        divider->setFillColor(TSkinPalette::Line);
        divider->setGeometry(side == 0 ? 10 : 231, 10, 80, 1);
    }
    const QStringList signIn = TallyoPictures::signInIcons();
    const int signInLeft[] = {67, 136, 205};
    const QString signInNames[] = {tr("聊天"), tr("手机"), tr("邮箱")};
    // At most three, the size of signInLeft and signInNames; fewer pictures give fewer icons.
    for (int i = 0; i < signIn.size() && i < 3; ++i) {
        auto *way = new TSkinPicture(pnlLoginType);
        way->setObjectName(QStringLiteral("imgThird%1").arg(i + 1));
        way->setAccessibleName(signInNames[i]); // what each picture shows
        way->setPicture(signIn.at(i));
        way->setGeometry(signInLeft[i], 40, 42, 41);
    }

    // Start: no keyboard room, content as tall as the window's longer side, timer armed.
    const QSize window = frmMain ? frmMain->surfaceSize() : QSize(359, 733);
    // With no main window yet, the surface is taken as 359 x 733, so the content starts 733 tall;
    // FrameResize later sets the surface's own height.
    sbClient->setContentHeight(qMax(window.width(), window.height()));

    // Fires every 500 ms until Timer1Timer switches it off.
    Timer1 = new TSkinTimer(500, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &TSkinTimer::timeout, this, &TFrameLogin::Timer1Timer);
    Timer1->setEnabled(true);
}

void TFrameLogin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    imgBackground->setGeometry(rect());
    pnlVirtualKeyboard->setGeometry(0, height(), width(), 0);
    sbClient->setGeometry(0, 0, width(), height() - pnlVirtualKeyboard->height());
    FrameResize();
}

void TFrameLogin::FrameResize()
{
    if (frmMain)
        sbClient->setContentHeight(frmMain->surfaceSize().height());
    // Controls anchored left and right stretch with the width; the rest keep the design place.
    const int stretch = width() - kDesignWidth;
    // stretch is negative on a surface narrower than 623. At 359 it is -264, so the fields are 359
    // wide and the button is 604 - 264 = 340 wide from x 11, keeping its 8-pixel right margin.
    edtUser->setGeometry(0, 210, kDesignWidth + stretch, 48);
    // The user field covers 210 to 257 and the password field starts at 257, the one row of pixels
    // they share.
    edtPass->setGeometry(0, 257, kDesignWidth + stretch, 48);
    btnLogin->setGeometry(11, 320, 604 + stretch, 46);
    SkinFMXButton4->setGeometry(32, 390, 120, 29);
    // Anchored right: at 359 wide it sits at 239 with its right edge at 320, keeping the design's
    // 39-pixel margin.
    SkinFMXButton5->setGeometry(503 + stretch, 390, 81, 29);
    // Only the height is set here; the left comes from imgBackgroundResize.
    pnlLoginType->move(pnlLoginType->x(), 510);
}

// Centres the logo and the other sign-in ways.
void TFrameLogin::imgBackgroundResize()
{
    const auto centredLeft = [this](const QWidget *panel) {
        // qCeil of a whole number changes nothing, and the halving is integer division. At width
        // 359 the logo panel (320 wide) goes to 19, and the sign-in row (321 wide) to 38 / 2 = 19.
        return int(qCeil(double(width() - panel->width())) / 2);
    };
    pnlLogo->move(centredLeft(pnlLogo), pnlLogo->y());
    pnlLoginType->move(centredLeft(pnlLoginType), pnlLoginType->y());
}

void TFrameLogin::btnLoginClick()
{
    // Also reached from Timer1Timer, so the same switch to the main frame happens without a tap.
    frmMain->HideFrame();
    frmMain->ShowFrame(FrameMain);
    FrameMain->Load();
}

void TFrameLogin::Timer1Timer()
{
    // Switched off first, so the timer leads to the login only once.
    Timer1->setEnabled(false);
    btnLoginClick();
}
