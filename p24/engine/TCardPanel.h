#pragma once

#include <string>

// The board's card widget as a card slot sees it. A card panel holds the card
// picture and, over it, the number layer whose caption shows the number and
// whose dark fill marks a picked card.
class TCardPanel {
public:
    virtual ~TCardPanel() = default;

    // Show picture `index` of the card image list (0-3 suit faces, 4 blank, 5-9 backs).
    virtual void setPicture(int index) = 0;
    // Caption of the number layer, UTF-8; empty for a face-down card.
    virtual void setCaption(const std::string& text) = 0;
    // Draw the dark overlay (true) or make the number layer transparent (false).
    virtual void setOverlay(bool drawn) = 0;
    // Whether the card can be picked: a card greyed with the whole hand closed cannot.
    virtual void setAvailable(bool /*available*/) {}
};

// The board as the card set sees it when binding its six slots.
class TCardBoard {
public:
    virtual ~TCardBoard() = default;

    // The board's direct child panel whose name equals `name` exactly
    // (case-sensitive), or nullptr when there is none.
    virtual TCardPanel* findCardPanel(const std::string& name) = 0;
};
