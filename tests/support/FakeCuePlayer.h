#pragma once
// A cue player that only writes down what it was asked to play: screen tests hear nothing and
// load no sound back end.

#include "CuePlayer.h"

#include <QStringList>

class TFakeCuePlayer final : public TCuePlayer {
public:
    void play(const QString &path) override { FPlayed.append(path); }
    QString source() const override { return FPlayed.isEmpty() ? QString() : FPlayed.last(); }

    // Every file handed to play(), in order.
    const QStringList &played() const { return FPlayed; }

private:
    QStringList FPlayed;
};
