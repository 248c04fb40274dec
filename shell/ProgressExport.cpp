/*
 * Builds the CSV text of practice rows and asks for a destination, either through a chooser set
 * for tests or through the save dialog. It writes the text through QSaveFile, so an existing file
 * is replaced only once the whole text is in. On failure the error is logged and shown, with
 * advice that depends on whether the file could be made at all.
 */
#include "ProgressExport.h"

#include "ErrorWording.h"
#include "TApplication.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QSaveFile>

namespace {

// Empty until setProgressExportChooser sets it; while empty, the desktop save dialog answers.
std::function<QString(QWidget *)> &exportPathChooser()
{
    static std::function<QString(QWidget *)> chooser;
    return chooser;
}

} // namespace

QString practiceGameCode(TPracticeGame game)
{
    // Any game other than Points24 is written as numbersum.
    return game == TPracticeGame::Points24 ? QStringLiteral("24points")
                                           : QStringLiteral("numbersum");
}

QByteArray progressCsv(const std::vector<TProgressCsvRow> &rows)
{
    // The byte order mark tells spreadsheet programs the text is UTF-8.
    QByteArray text = "\xEF\xBB\xBF" "date,game,dealt,solved,seconds,hints\r\n";
    // Example: a Points24 row with 5 dealt, 4 solved, 300 seconds and 1 hint becomes "<day
    // key>,24points,5,4,300,1" followed by CR LF.
    for (const TProgressCsvRow &row : rows)
        text += QStringLiteral("%1,%2,%3,%4,%5,%6\r\n")
                    .arg(QString::fromStdString(practiceDayKey(row.date)), practiceGameCode(row.game))
                    .arg(row.tally.dealt)
                    .arg(row.tally.solved)
                    .arg(row.tally.seconds)
                    .arg(row.tally.hints)
                    .toUtf8();
    return text;
}

QString chooseProgressExportFile(QWidget *parent)
{
    if (exportPathChooser())
        return exportPathChooser()(parent);
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("ProgressExport", "导出练习进度"),
        //: The file name the save dialog offers.
        QCoreApplication::translate("ProgressExport", "练习进度.csv"),
        //: The save dialog's file type.
        QCoreApplication::translate("ProgressExport", "表格 (*.csv)"));
}

void setProgressExportChooser(std::function<QString(QWidget *)> chooser)
{
    exportPathChooser() = std::move(chooser);
}

bool writeProgressExport(const QString &file, const QByteArray &text)
{
    QSaveFile out(file);
    // Short-circuits: commit runs only after a successful open and a write of every byte; without
    // commit the existing file stays as it was.
    if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit())
        return true;
    qWarning("cannot write %s: %s", qPrintable(file), qPrintable(out.errorString()));
    // A file that cannot be made there, or one that could not be written to its end.
    const bool opened = out.error() != QFileDevice::OpenError
                        && out.error() != QFileDevice::PermissionsError;
    // Open and permission errors get the advice to choose another folder; every other error gets
    // the wording about the write not finishing.
    TApplication::showError(saveFailedText(
        file, opened ? QCoreApplication::translate("ProgressExport", "没有写完，磁盘空间可能不够")
                     : QCoreApplication::translate("ProgressExport",
                                                   "不能在这个文件夹里建立文件，请换一个文件夹")));
    return false;
}
