#pragma once
// A step in the answer lines' notation ("3*4=12"; "3*" while the second number is missing), so
// a table of steps reads at a glance; the screens' words are tested with the screens.

#include "THandInPlay.h"
#include "UntPcards.h"

#include <QString>

inline QString notation(const TStep24 &step)
{
    switch (step.stage) {
    case TStep24::TStage::Empty:
        break;
    case TStep24::TStage::First:
        return QString::number(step.first);
    case TStep24::TStage::Operator:
        return QString::number(step.first) + QString::fromStdString(TCards::ch(step.code));
    case TStep24::TStage::Done:
        return QStringLiteral("%1%2%3=%4")
            .arg(step.first)
            .arg(QString::fromStdString(TCards::ch(step.code)))
            .arg(step.second)
            .arg(step.result);
    }
    return QString();
}
