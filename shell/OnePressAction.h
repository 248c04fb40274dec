#pragma once
// One physical press of a key (the back key, the full-screen key) is one action, taken on its
// release. While the key is held the platform repeats releases and presses; a repeated release
// does nothing, and when an unmarked repeat (see TKeyRepeat) was taken as the action, the final
// release does nothing.

#include "KeyRepeat.h"

class TOnePressAction {
public:
    // Every press of the key, as often as it is seen.
    void pressed(const QKeyEvent &press)
    {
        if (!FRepeat.isRepeat(press)) {
            FActed = false;
            FHeldAfterAction = false;
        } else if (FActed) {
            FHeldAfterAction = true;
        }
    }

    // Whether this release of the key is the one action of its press.
    bool acts(const QKeyEvent &release)
    {
        FRepeat.released(release);
        if (release.isAutoRepeat() || (FActed && FHeldAfterAction))
            return false;
        FActed = true;
        FHeldAfterAction = false;
        return true;
    }

private:
    TKeyRepeat FRepeat;
    bool FActed = false;
    bool FHeldAfterAction = false;
};
