#pragma once

#include <QListWidget>

// A list of text lines, one per row, in the kit's font; rows are for
// reading, so nothing is selected or focused.
class TSkinListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TSkinListBox(QWidget *parent = nullptr);

    void addLine(const QString &line);
    QStringList lines() const;
};
