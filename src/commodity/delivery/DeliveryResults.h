#pragma once

#include "common/RunResult.h"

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

}  // namespace velto::commodity
