// Renders the program's SVG icon as square PNGs for the desktop icon theme:
//   tallyo_icon_render <icon.svg> <output folder> <size>...
// writes <output folder>/<size>x<size>/apps/tallyo.png for each size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // the icon's digits need the font machinery
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() < 4) {
        err << "usage: tallyo_icon_render <icon.svg> <output folder> <size>...\n";
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        err << "cannot read " << args.at(1) << '\n';
        return 1;
    }
    for (const QString &sizeText : args.mid(3)) {
        bool ok = false;
        const int side = sizeText.toInt(&ok);
        if (!ok || side <= 0) {
            err << "not a size: " << sizeText << '\n';
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();

        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(side);
        const QString file = folder + QStringLiteral("/tallyo.png");
        if (!QDir().mkpath(folder) || !image.save(file)) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
