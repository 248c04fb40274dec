#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tallyo"));
    window.setFixedSize(359, 733);
    window.show();
    return QApplication::exec();
}
