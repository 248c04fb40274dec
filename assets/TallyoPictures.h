#pragma once

#include <QStringList>

// Resource paths of the program's pictures, in the order of the image lists that show them.
// A list's position is the picture index the screens and the card model use, so the order
// here is part of the program's behaviour. Single pictures are reached by their file name
// under ":/pictures/". A picture with words has an English twin that the resource system picks
// when the default locale is English (QLocale::setDefault), under the same path.
namespace TallyoPictures {

// Card pictures: spade, heart, club and diamond faces (0-3), the blank result face (4) and
// the five card backs (5-9).
QStringList cards();
// What the five card backs show, in the order of cards(), in the program's language: said for a
// back when it is chosen.
QStringList cardBackNames();
// Operator pictures: plus, minus, times, division.
QStringList operators();
// Celebrations for a solved 24-point hand; the sound "<index>.mp3" belongs to each.
QStringList successes();
// Match menu titles: 24-point game (0), number-sum game (1).
QStringList titles();
// Match menu buttons: practise alone, two-player, team match, create a team.
QStringList menuIcons();
// Tab icons, each followed by its pressed form: 24-point (0/1), number sum (2/3),
// photo marking (4/5), my info (6/7), oral arithmetic (8/9).
QStringList tabIcons();
// Number-sum verdicts: right (0), wrong (1).
QStringList verdicts();
// Help icons of the sign-in edits: user name (0), password (1).
QStringList loginHelpIcons();
// The three other sign-in ways, left to right.
QStringList signInIcons();

} // namespace TallyoPictures
