#pragma once
// A write to the store runs where the game calls it, never unwinding through Qt's event
// handling: a refused write (a full disk, a read-only Config.ini) is shown in the error box and
// the game goes on with what it has on the screen. A store unreadable since start-up was
// reported then; its refused writes pass without a box.

#include "TApplication.h"

#include <exception>
#include <utility>

// Runs `write`; returns false when it throws, after showing the error in the player's words
// unless the run refuses the store's writes.
template <class TWrite>
bool guardedStoreWrite(TWrite &&write)
{
    try {
        std::forward<TWrite>(write)();
        return true;
    } catch (...) {
        TApplication::showError(std::current_exception());
    }
    return false;
}
