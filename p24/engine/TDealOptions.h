#pragma once

class TCards;

// The three options of the practice screen ("二年级专用", "三张牌", "包含JQK"), as stored or as
// the check boxes stand.
struct TOptionBoxes {
    bool grade2 = false;
    bool card3 = false;
    bool cardJQK = false;

    bool operator==(const TOptionBoxes&) const = default;
};

// What a deal is shaped by: cards per hand and the highest rank.
struct TDealRule {
    int cardcount = 4;
    int maxCardNumber = 10;

    bool operator==(const TDealRule&) const = default;
};

// Entering the practice screen: J, Q and K come four at a time whatever "三张牌" says; grade
// two means three cards up to 9.
TDealRule entryRule(const TOptionBoxes& stored);

// Confirming the setup. Grade two forces "三张牌" on and "包含JQK" off and disables both;
// otherwise the boxes stay as they are and three cards up to 13 is possible.
struct TConfirmedOptions {
    TDealRule deal;
    TOptionBoxes boxes;              // the boxes as they are to stand afterwards
    bool disableCardOptions = false; // false leaves their enabled state alone
};
TConfirmedOptions confirmRule(const TOptionBoxes& checked);

// Whether some setting of the boxes, on entering or on confirming, deals by `rule`.
bool isDealRule(const TDealRule& rule);

// Gives the card set the rule's card count and highest rank; the caller binds the result
// slots again with cardinit.
void applyDealRule(TCards& cards, const TDealRule& rule);
