#pragma once

// The four-card answer list computed the plain way, as a yardstick for the
// solver: every order of the positions, every operator triple and every shape
// evaluated afresh through tryit, each line written by answer and looked up
// in the list before it is added.

#include "UntPcards.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

inline void literalFourCardAnswers(const TCards& cards, std::vector<std::string>& lines)
{
    const auto add = [&lines](std::string line) {
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(std::move(line));
    };
    std::array<int, 4> order{1, 2, 3, 4}; // next_permutation visits the orders lexicographically
    do {
        const auto [i, j, k, l] = order;
        const auto& n = cards.CardTempNum;
        const int a = n[static_cast<std::size_t>(i)];
        const int b = n[static_cast<std::size_t>(j)];
        const int c = n[static_cast<std::size_t>(k)];
        const int d = n[static_cast<std::size_t>(l)];
        for (int o = OpAdd; o <= OpDivide; ++o)
            for (int p = OpAdd; p <= OpDivide; ++p)
                for (int q = OpAdd; q <= OpDivide; ++q) {
                    if (cards.chkright(cards.tryit(cards.tryit(cards.tryit(a, o, b), p, c), q, d)))
                        add(cards.answer(i, j, k, l, o, p, q, 1));
                    else if (cards.chkright(cards.tryit(cards.tryit(a, o, b), p, cards.tryit(c, q, d))))
                        add(cards.answer(i, j, k, l, o, p, q, 2));
                    else if (cards.chkright(cards.tryit(cards.tryit(a, o, cards.tryit(b, p, c)), q, d)))
                        add(cards.answer(i, j, k, l, o, p, q, 3));
                }
    } while (std::next_permutation(order.begin(), order.end()));
}
