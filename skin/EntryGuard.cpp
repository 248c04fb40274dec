/*
 * Keeps one process-wide handler, made on first use, and sends each caught entry exception to it,
 * else logs its text as a warning.
 */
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

void reportEntryError(std::exception_ptr error)
{
    if (errorHandler())
        errorHandler()(error);
    else
        qWarning("%s", qPrintable(exceptionText(error)));
}

QString exceptionText(std::exception_ptr error)
{
    // Rethrowing is the only way to learn an exception_ptr's type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &caught) {
        return QString::fromUtf8(caught.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
