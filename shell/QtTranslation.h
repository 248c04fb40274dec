#pragma once
// Qt's own texts (the buttons of message and file dialogs, the file dialog's labels, its
// question before replacing a file) in the program's language (Language.h installs it).

#include <QLocale>

// Replaces the Qt translation loaded before with Qt's own for `language`, from Qt's
// translations folder. False when Qt has none installed for it: its texts stay English.
bool installQtTranslation(const QLocale &language = QLocale(QLocale::Chinese, QLocale::China));
