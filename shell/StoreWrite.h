#pragma once
// A write to the store runs where the game calls it, never unwinding through Qt's event
// handling: a refused write (a full disk, a read-only Config.ini) is shown in the error box and
// the game goes on with what it has on the screen. A store unreadable since start-up was
// reported then; its refused writes pass without a box.

#include "StoreFile.h"
#include "TApplication.h"

#include <QString>

#include <exception>
#include <utility>

// Runs `write`; returns false when it throws, after showing the error's text unless the run
// refuses the store's writes.
template <class TWrite>
bool guardedStoreWrite(TWrite &&write)
{
    try {
        std::forward<TWrite>(write)();
        return true;
    } catch (const TStoreWriteRefused &) {
        // Said once at start-up.
    } catch (const std::exception &error) {
        TApplication::showError(QString::fromUtf8(error.what()));
    }
    return false;
}
