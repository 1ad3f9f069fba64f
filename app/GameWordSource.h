#pragma once
// Where a game's words come from in the program: the shipped texts of the set's language,
// the keys the learner's drill has introduced, or a text the learner chooses from the
// catalogue. The typing field's mode follows the set's language.
#include <QString>
#include <vector>

#include "game/GameWords.h"

/// The set's words; none when there are none (the learner is told why) or no text was chosen.
std::vector<QString> WordsForGame(EGameSet set);
