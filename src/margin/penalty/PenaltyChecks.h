#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <optional>

namespace velto::margin::penalty {

ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Warning);

// Why a penalty posting may not be dated `date` on `exchange`: the user's
// data lock first, then the exchange's financial year.
std::optional<ui::Message> postingDateRefusal(const Session& s, const QString& exchange, const QDate& date);

// The exchange's penalty control account (CUPARA.SHORTCONTROLCD); empty
// without one.
QString penaltyControlAccount(const Session& s, const QString& exchange);

// The refusal without one names where it is set.
inline const QString kNoControlAccount = QStringLiteral(
    "Penalty Control Code Not defined: set \"ShortFall Control Code\" in \"Master\" > \"Parameters\", "
    "\"Parameter Group3\".");

}  // namespace velto::margin::penalty
