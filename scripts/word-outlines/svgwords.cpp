// Prints SVG path data for words drawn in an installed font, one line per piece of the text.
//   svgwords <family> <pixel size> <centre x> <baseline y> <max ink width> <piece>...
// The pieces are laid out one after the other on the baseline and centred together on their ink
// (so a piece can take a colour of its own); the size shrinks in half pixels until the ink fits
// the width. The size used and the ink's extent go to stderr.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>

static QString num(qreal v)
{
    v = std::round(v * 10) / 10;
    if (v == 0) v = 0;
    return QString::number(v, 'g', 6);
}

static QString svgData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            if (!d.isEmpty()) d += QLatin1Char('Z');
            d += QStringLiteral("M%1,%2").arg(num(e.x), num(e.y));
        } else if (e.type == QPainterPath::LineToElement) {
            d += QStringLiteral("L%1,%2").arg(num(e.x), num(e.y));
        } else if (e.type == QPainterPath::CurveToElement) {
            const auto c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += QStringLiteral("C%1,%2 %3,%4 %5,%6").arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(end.x), num(end.y));
            i += 2;
        }
    }
    if (!d.isEmpty()) d += QLatin1Char('Z');
    return d;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString family = a.at(1);
    qreal px = a.at(2).toDouble();
    const qreal cx = a.at(3).toDouble(), baseline = a.at(4).toDouble(), maxWidth = a.at(5).toDouble();
    const QStringList pieces = a.mid(6);
    for (;;) {
        QFont font(family);
        font.setBold(true);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QString whole = pieces.join(QString());
        // With a pixel size that is not whole, scale a path of the next whole size.
        const int whole_px = int(std::ceil(px));
        font.setPixelSize(whole_px);
        const qreal scale = px / whole_px;
        const QFontMetricsF metrics(font);
        QPainterPath all;
        all.addText(0, 0, font, whole);
        const QRectF ink = QTransform::fromScale(scale, scale).map(all).boundingRect();
        if (ink.width() > maxWidth && px > 6) { px -= 0.5; continue; }
        const qreal dx = cx - ink.center().x();
        QTextStream out(stdout);
        qreal x = 0;
        for (const QString &piece : pieces) {
            QPainterPath p;
            p.addText(x, 0, font, piece);
            x += metrics.horizontalAdvance(piece);
            QTransform t;
            t.translate(dx, baseline);
            t.scale(scale, scale);
            out << svgData(t.map(p)) << "\n";
        }
        QTextStream(stderr) << "size " << px << " ink " << ink.width() << "x" << ink.height()
                            << " top " << baseline + ink.top() << " bottom " << baseline + ink.bottom() << "\n";
        return 0;
    }
}
