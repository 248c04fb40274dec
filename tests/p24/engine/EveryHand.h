#pragma once
// Every hand a mode can deal, for the tests that walk all of them.

#include <QList>

// Calls visit(hand) for every multiset of `size` ranks from 1 to maxRank, in ascending order.
template <class Visit>
void forEachRankCombination(int size, int maxRank, Visit &&visit)
{
    QList<int> hand(size, 1);
    while (true) {
        visit(hand);
        int p = size - 1;
        while (p >= 0 && hand[p] == maxRank)
            --p;
        if (p < 0)
            return;
        ++hand[p];
        for (int r = p + 1; r < size; ++r)
            hand[r] = hand[p];
    }
}
