#pragma once
// An answer line of the solver ("[(8+3)-5]*4") as a child works it out: step by step, without
// brackets, each step with its result (8 plus 3 is 11, 11 minus 5 is 6, 6 times 4 is 24). The
// screens say the steps.

#include "THandInPlay.h"

#include <optional>
#include <string>
#include <vector>

// The steps of `line` in the order they are worked out; nothing when the line is not a
// bracketed sum of whole numbers with + - * / or a result leaves the int range.
std::optional<std::vector<TStep24>> solutionSteps(const std::string &line);
