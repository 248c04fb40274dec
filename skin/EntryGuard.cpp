#include "EntryGuard.h"

#include <QtGlobal>

namespace {
TEntryErrorHandler &errorHandler()
{
    static TEntryErrorHandler handler;
    return handler;
}
} // namespace

void setEntryErrorHandler(TEntryErrorHandler handler) { errorHandler() = std::move(handler); }

void reportEntryError(const QString &text)
{
    if (errorHandler())
        errorHandler()(text);
    else
        qWarning("%s", qPrintable(text));
}
