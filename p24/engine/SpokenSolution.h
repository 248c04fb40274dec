#pragma once
// An answer line of the solver ("[(8＋3)－5]×4") as a child says it: step by step, without
// brackets, each step with its result ("8加3等于11，11减5等于6，6乘4等于24").

#include <string>

// The steps of `line` in the order they are worked out, joined by "，". A line that is not a
// bracketed sum of whole numbers with ＋－×÷ is only read with its signs as words.
std::string spokenSolution(const std::string &line);
