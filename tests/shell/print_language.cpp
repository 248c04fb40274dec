// Prints the language the program would speak with these arguments on this desktop, for
// tst_language to start under each environment.
#include "Language.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << desktopLanguage(QCoreApplication::arguments()) << '\n';
    return 0;
}
