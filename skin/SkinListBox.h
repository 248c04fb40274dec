#pragma once

#include <QListWidget>

// A list of text lines, one per row, in the kit's font; rows are for reading, so nothing is
// selected. The list is one tab stop: arrows move along its lines, which a screen reader reads.
class TSkinListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TSkinListBox(QWidget *parent = nullptr);

    // Adds `line`; a screen reader says `spoken` instead when it is given.
    void addLine(const QString &line, const QString &spoken = QString());
    QStringList lines() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
};
