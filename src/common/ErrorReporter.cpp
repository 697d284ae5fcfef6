/*
 * Translates errors into the messages users see and shows them. ShowError first looks for
 * exceptions that bring their own message, then falls back to errorMessageFor, which recognises
 * certain texts and database codes and otherwise passes the description through. The
 * duplicate-entry window is reached through a stored callback, so this code does not depend on the
 * window itself.
 */
#include "ErrorReporter.h"

#include "DataLock.h"
#include "MailRun.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Report.h"

#include <optional>

namespace velto {

namespace {
// A function-local static is built on first use, so the callback can be registered at any point of
// start-up.
std::function<void()>& duplicateWindow() {
    static std::function<void()> open;
    return open;
}
}  // namespace

ErrorMessage errorMessageFor(const QString& description) {
    const QString upper = description.toUpper();
    // These words count anywhere in the text and in any case, and are tested before the database
    // codes, which must stand at the start.
    if (upper.contains(QLatin1String("CRYSTAL")) || upper.contains(QLatin1String("DATA NECESSARY")) ||
        upper.contains(QLatin1String(report::kErrorMarker)))
        return {QStringLiteral("Error occured while collecting data!"), QStringLiteral("Error")};
    if (description.startsWith(QLatin1String(db::ora::ServiceNotStarted)))
        return {QStringLiteral("Database Service Not Started!"), QStringLiteral("Validate")};
    if (description.startsWith(QLatin1String(db::ora::SubqueryManyRows)))
        return {QStringLiteral("Duplicate Entry Exist in Data!"), QStringLiteral("Validate"), true};
    return {description, QStringLiteral("Error")};
}

ErrorMessage errorMessageFor(const std::exception& error) {
    if (const auto* e = dynamic_cast<const db::DbError*>(&error)) {
        // Only these two codes have wording of their own; the code is passed as the description so
        // that the prefix tests above recognise it.
        if (e->is(db::ora::ServiceNotStarted) || e->is(db::ora::SubqueryManyRows))
            return errorMessageFor(e->code());
    }
    return errorMessageFor(errorDescription(error));
}

namespace {

void show(const ErrorMessage& message) {
    ui::dialogs().resetPointer();
    ui::inform(message.title, message.text);
    // Without a registered window the message stands alone; calling an empty std::function would
    // throw.
    if (message.duplicates && duplicateWindow())
        duplicateWindow()();
}

}  // namespace

void ShowError(const std::exception& error) {
    // Refusals in their own words: a date the door into the books refused,
    // as the postings say it; a batch of mails that runs elsewhere.
    std::optional<ui::Message> own;
    if (const auto* locked = dynamic_cast<const DateLocked*>(&error))
        own = locked->message();
    else if (const auto* running = dynamic_cast<const MailRunRefused*>(&error))
        own = running->message();
    // A refusal keeps its own title and icon and never opens the duplicate-entry window.
    if (own) {
        ui::dialogs().resetPointer();
        ui::messageBox(own->title, own->text, own->icon);
        return;
    }
    show(errorMessageFor(error));
}

void ShowError(const QString& description) { show(errorMessageFor(description)); }

void ShowErrNumber(long number, const QString& description) {
    ui::messageBox(ui::applicationTitle(), QString::number(number) + description, ui::Icon::None);
}

void ShowErrNumber(const std::exception& error) {
    const auto* e = dynamic_cast<const db::DbError*>(&error);
    // Skips the four characters of "ORA-": ORA-01403 gives 1403. An error that is not a database
    // error is reported as 0.
    ShowErrNumber(e ? e->code().mid(4).toLong() : 0, errorDescription(error));
}

void setDuplicateWindow(std::function<void()> open) { duplicateWindow() = std::move(open); }

}  // namespace velto
