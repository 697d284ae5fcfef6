#pragma once

#include "platform/db/DbError.h"

#include <QString>
#include <exception>
#include <functional>

namespace velto {

// What the central error reporter shows for an error description.
struct ErrorMessage {
    QString text;
    QString title;
    bool duplicates = false;  // the duplicate-entry window follows the message
};
ErrorMessage errorMessageFor(const QString& description);
// The same for an error: a database error is told by its code, which its
// description, in words, no longer carries.
ErrorMessage errorMessageFor(const std::exception& error);

// The description of an error as the user sees it (see DbError.h).
using db::errorDescription;

// Reports an error the common way: normal pointer, then the message with the
// information icon; after a duplicate-entry error, the duplicate-entry window.
// A date the books refused (DateLocked) is said as the postings say it.
void ShowError(const std::exception& error);
void ShowError(const QString& description);

// The plainer report: the error number followed at once by the description,
// under the application's title. A database error's number is that of its code.
void ShowErrNumber(long number, const QString& description);
void ShowErrNumber(const std::exception& error);

// The window ShowError opens after a duplicate-entry error.
void setDuplicateWindow(std::function<void()> open);

}  // namespace velto
