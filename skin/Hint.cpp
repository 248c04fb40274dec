/*
 * Builds the floating hint and fades it. showHint deletes the parent's direct-child hints before
 * it makes a new one, so only the newest fades there. The constructor places, shows and announces
 * the hint, then arms a single-shot timer for the opaque spell. Each timeout runs fadeStep, which
 * drops one tenth of opacity, repaints and rearms the timer for one step. On the tenth step the
 * widget hides and deletes itself.
 */
#include "Hint.h"

#include "SkinAccessible.h"
#include "SkinAnnounce.h"
#include "SkinTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

THint *THint::showHint(QWidget *parent, const QString &text, int bottomMargin, int stepMs)
{
    if (!parent)
        return nullptr;
    const auto running = parent->findChildren<THint *>(QString(), Qt::FindDirectChildrenOnly);
    for (THint *old : running) {
        // Hiding first stops the old hint drawing before its deferred delete runs.
        old->hide();
        old->deleteLater();
    }
    return new THint(parent, text, bottomMargin, stepMs);
}

THint::THint(QWidget *parent, const QString &text, int bottomMargin, int stepMs)
    : QWidget(parent), FText(text), FBottomMargin(bottomMargin), FTimer(new QTimer(this))
{
    installSkinAccessibility();
    const int stepOverride = skinDurations().hintStepMs;
    // A non-negative skin override beats the caller's step, and a negative step from the caller
    // becomes 0.
    FStepMs = stepOverride >= 0 ? stepOverride : qMax(0, stepMs);
    setObjectName(QStringLiteral("hint"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(skinFont(TSkinMetrics::HintFontSize));
    placeInParent();
    show();
    raise();
    announce(this, FText);

    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &THint::fadeStep);
    FTimer->start(qMax(0, skinDurations().hintOpaqueMs));
}

void THint::placeInParent()
{
    const QFontMetrics metrics(font());
    const QWidget *host = parentWidget();
    const int width = qMin(metrics.horizontalAdvance(FText) + TSkinMetrics::HintPadding, host->width());
    const int height = metrics.height() + 16;
    setGeometry((host->width() - width) / 2, host->height() - FBottomMargin - height, width, height);
}

void THint::fadeStep()
{
    --FOpacitySteps;
    if (FOpacitySteps <= 0) {
        hide();
        deleteLater();
        return;
    }
    update();
    FTimer->start(FStepMs);
}

void THint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), TSkinMetrics::SmallRadius, TSkinMetrics::SmallRadius);
    painter.fillPath(shape, TSkinPalette::HintFill);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, FText);
}
