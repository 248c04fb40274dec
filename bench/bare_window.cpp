// The yardstick of bench/startup.sh: the least a Qt Widgets program can show, one label in a
// window of the game's size.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tallyo"));
    label.setWindowTitle(QStringLiteral("bare-window"));
    label.setAlignment(Qt::AlignCenter);
    label.setFixedSize(359, 733);
    label.show();
    return QApplication::exec();
}
