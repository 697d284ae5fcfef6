#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QList>
#include <QString>
#include <optional>

namespace velto::billing {

// A brokerage plan (PMT_PLAN): master data the client master offers by code.
struct BrokeragePlan {
    QString code, description;
    QString amountText;                                        // as typed; empty for none
    bool equity = false, currency = false, commodity = false;  // NSE, CURR, COMM: "1" or "0"
};

// Every plan, as the database returns them.
QList<BrokeragePlan> brokeragePlans(const Session& s);
std::optional<BrokeragePlan> findBrokeragePlan(const Session& s, const QString& code);

struct PlanResult {
    ui::Message message;
    bool cleared = false;  // the boxes go back to empty
};

// A new plan needs its code, description and amount; an existing one takes
// what the boxes hold. Throws when the amount is no number or will not fit
// its column (seven digits before the point), writing nothing.
PlanResult saveBrokeragePlan(const Session& s, const BrokeragePlan& plan);
PlanResult deleteBrokeragePlan(const Session& s, const QString& code);

}  // namespace velto::billing
