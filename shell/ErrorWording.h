#pragma once
// The error box's words, for a parent: what could not be saved and why, in one line. The
// English text of an exception goes to the log only.

#include <QString>

#include <exception>

class TStoreError;

// "无法保存到 <file>：<reason>。"
QString saveFailedText(const QString &file, const QString &reason);

// The store `file` could not be read at start: nothing of this run will be saved.
QString storeUnreadableText(const QString &file);

// A store file that could not be read or replaced: the file, and the system's reason said simply.
QString storeErrorText(const TStoreError &error);

// What the error box says for an exception caught at an entry or around a store write: a store
// failure as storeErrorText says it, anything else a short apology, its own text logged. Empty
// for a write the run refuses, which start-up has told once.
QString errorBoxText(std::exception_ptr error);
