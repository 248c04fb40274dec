#pragma once
// The CSV copy of the practice days for a teacher: its text, where it goes and the write.

#include "TProgressReport.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// The game as the CSV file names it, the same in every language: "24points" or "numbersum".
QString practiceGameCode(TPracticeGame game);

// The rows as CSV text: a byte order mark, the header "date,game,dealt,solved,seconds,hints",
// then one line per row, the game by its code; every line ends in CR LF. Nothing in it depends
// on the player's language, so a teacher's sheet reads every child's file alike.
QByteArray progressCsv(const std::vector<TProgressCsvRow> &rows);

// Asks where the CSV file goes; empty when the player cancels.
QString chooseProgressExportFile(QWidget *parent);
// Sets who answers chooseProgressExportFile; the desktop's save dialog when empty (tests set
// one).
void setProgressExportChooser(std::function<QString(QWidget *)> chooser);

// Writes `text` to `file` in one replacement; false, with the error shown, when it cannot.
bool writeProgressExport(const QString &file, const QByteArray &text);
