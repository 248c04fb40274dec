#pragma once
// The program's own message box on show in `window`, or null.

#include "MessageBoxFrame.h"

#include <QWidget>

inline TMessageBoxFrame *shownMessageBox(const QWidget &window)
{
    for (TMessageBoxFrame *box : window.findChildren<TMessageBoxFrame *>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}
