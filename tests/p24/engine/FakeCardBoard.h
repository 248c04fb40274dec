#pragma once

#include "TCardPanel.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A card panel that remembers what it was last told to show.
class TRecordingPanel final : public TCardPanel {
public:
    void setPicture(int index) override
    {
        picture = index;
        ++calls;
    }
    void setCaption(const std::string& text) override
    {
        caption = text;
        ++calls;
    }
    void setOverlay(bool drawn) override
    {
        overlay = drawn;
        ++calls;
    }

    int picture = -1;
    std::string caption = "untouched";
    bool overlay = false;
    int calls = 0;
};

// A board holding named panels; by default the six card panels pnlCard1..6.
class TFakeCardBoard final : public TCardBoard {
public:
    explicit TFakeCardBoard(const std::vector<std::string>& names = cardPanelNames())
    {
        for (const std::string& name : names)
            addPanel(name);
    }

    static std::vector<std::string> cardPanelNames()
    {
        return {"pnlCard1", "pnlCard2", "pnlCard3", "pnlCard4", "pnlCard5", "pnlCard6"};
    }

    void addPanel(const std::string& name) { FPanels[name] = std::make_unique<TRecordingPanel>(); }

    TCardPanel* findCardPanel(const std::string& name) override
    {
        ++lookups;
        const auto it = FPanels.find(name);
        return it == FPanels.end() ? nullptr : it->second.get();
    }

    // The panel that slot `slot` (0 to 5) is meant to be bound to.
    TRecordingPanel& slotPanel(int slot) { return *FPanels.at("pnlCard" + std::to_string(slot + 1)); }

    int lookups = 0;

private:
    std::map<std::string, std::unique_ptr<TRecordingPanel>> FPanels;
};
