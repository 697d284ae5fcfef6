#pragma once

#include "common/DataLock.h"
#include "common/LockedDateRefusal.h"
#include "common/RunResult.h"
#include "platform/db/DbError.h"

namespace velto::commodity {

// A result of the delivery work with the message it shows.
template <typename Result = RunResult>
Result resultWith(Outcome outcome, const QString& title, const QString& text, ui::Icon icon) {
    Result r;
    r.outcome = outcome;
    r.message = {title, text, icon, ui::Buttons::Ok};
    return r;
}

// A refusal, under "Validate".
template <typename Result = RunResult>
Result refusal(const QString& text, ui::Icon icon = ui::Icon::Warning) {
    return resultWith<Result>(Outcome::Refused, QStringLiteral("Validate"), text, icon);
}

// What a run that stopped on `e` answers: a date the books refused as the
// postings say it, any other error under "Error", everything undone.
template <typename Result = RunResult>
Result stoppedBy(const std::exception& e) {
    if (const auto* locked = dynamic_cast<const DateLocked*>(&e))
        return lockedDateRefusal<Result>(*locked);
    return resultWith<Result>(Outcome::Failed, QStringLiteral("Error"), db::errorDescription(e), ui::Icon::Warning);
}

}  // namespace velto::commodity
