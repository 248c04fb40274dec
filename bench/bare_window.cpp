// The yardstick of bench/startup.sh: the least a Qt Widgets program can show, one label in a
// window of the game's size. The label reads "Tallyo", or the text given as the argument (a
// Chinese text makes the label load a CJK font, as the game's first screen must).

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Tallyo"));
    label.setWindowTitle(QStringLiteral("bare-window"));
    label.setAlignment(Qt::AlignCenter);
    label.setFixedSize(359, 733);
    label.show();
    return QApplication::exec();
}
