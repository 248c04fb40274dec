/*
 * Derives the deal rule from the three option boxes, once on entering the screen and once on
 * confirming, where grade two also resets and locks the other boxes.
 */
#include "TDealOptions.h"

#include "UntPcards.h"

namespace {
constexpr TDealRule kGradeTwo{3, 9};
} // namespace

TDealRule entryRule(const TOptionBoxes& stored)
{
    if (stored.cardJQK)
        return {4, 13};
    if (stored.grade2)
        return kGradeTwo;
    return {stored.card3 ? 3 : 4, 10};
}

TConfirmedOptions confirmRule(const TOptionBoxes& checked)
{
    if (checked.grade2)
        return {kGradeTwo, {true, true, false}, true};
    return {{checked.card3 ? 3 : 4, checked.cardJQK ? 13 : 10}, checked, false};
}

bool isDealRule(const TDealRule& rule)
{
    // Tries all eight box settings through both paths. Three cards up to 13 comes only from
    // confirming with the three-card and JQK boxes checked and grade two unchecked.
    for (int boxes = 0; boxes < 8; ++boxes) {
        const TOptionBoxes set{(boxes & 1) != 0, (boxes & 2) != 0, (boxes & 4) != 0};
        if (entryRule(set) == rule || confirmRule(set).deal == rule)
            return true;
    }
    return false;
}

void applyDealRule(TCards& cards, const TDealRule& rule)
{
    cards.cardcount = rule.cardcount;
    cards.maxCardNumber = rule.maxCardNumber;
}
