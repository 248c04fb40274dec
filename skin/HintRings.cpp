/*
 * Keeps rings in tap order as pairs of a guarded control and its guarded ring. mark appends and
 * places them, follow pops the front pair on a match, and a mismatch or clear deletes every ring
 * still alive. The guards let a control or ring deleted elsewhere be skipped.
 */
#include "HintRings.h"

#include "SkinAccessible.h"
#include "SkinPanel.h"
#include "SkinTheme.h"

QColor THintRings::colour() { return TSkinPalette::HintTeal; }

THintRings::THintRings(QWidget *host, int outset) : QObject(host), FHost(host), FOutset(outset) {}

void THintRings::mark(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        auto *ring = new TSkinPanel(FHost);
        ring->setObjectName(QStringLiteral("hintMark"));
        ring->setFillDrawn(false);
        ring->setCornerRadius(TSkinMetrics::CornerRadius);
        ring->setBorder(colour(), RingWidth);
        ring->setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleDecorative(ring);
        FRings.append({control, ring});
    }
    place();
}

bool THintRings::follow(const QWidget *control)
{
    if (FRings.isEmpty() || FRings.first().first != control) {
        clear();
        return false;
    }
    // data() is null for a ring already gone, and deleting null does nothing.
    delete FRings.takeFirst().second.data();
    return true;
}

void THintRings::clear()
{
    for (const auto &ring : std::as_const(FRings))
        delete ring.second.data();
    FRings.clear();
}

void THintRings::place()
{
    for (const auto &[control, ring] : std::as_const(FRings)) {
        if (!control || !ring)
            continue;
        const QRect around(control->mapTo(FHost, QPoint(0, 0)), control->size());
        // With outset 6, a 40x40 control at (10,10) in the host gets a 52x52 ring at (4,4).
        ring->setGeometry(around.adjusted(-FOutset, -FOutset, FOutset, FOutset));
        ring->show();
        ring->raise();
    }
}
