#pragma once
// One card slot of the 24-point board (pnlCard1..pnlCard6): the card picture with the number
// layer laid over it. The number layer shows the number, draws the dark "picked" veil, takes
// the taps and carries the card's spoken name. The card set draws on it through TCardPanel.

#include "SkinPanel.h"
#include "SpokenBoard.h"
#include "TCardPanel.h"

class TSkinImage;
class TSkinImageList;

class TCardSlot : public TSkinPanel, public TCardPanel {
    Q_OBJECT

public:
    // Slot `slot` (0-5) of a board, showing pictures of `pictures`.
    TCardSlot(int slot, TSkinImageList *pictures, QWidget *parent);

    void setPicture(int index) override;
    void setCaption(const std::string &text) override;
    void setOverlay(bool drawn) override;
    void setAvailable(bool available) override;
    using TSkinPanel::setCaption;
    // The card as it is on show: its picture and number.
    TShownCard shown() const;
    // How the card is read aloud in a sentence: suit and number ("黑桃5"), the number alone on a
    // result card; empty for a card face down or empty.
    QString spokenName() const { return spokenCard(shown()); }

    TSkinImage *imgCard;
    TSkinPanel *pnlSub;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void pnlSubResize();

private:
    void updateAccessibleName();

    bool FAvailable = true;
};
