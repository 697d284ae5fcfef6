#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::billing {

// What the GST split of a day's futures bills needs of the masters, found
// by the first check that fails: its message and the codes at fault, for
// the list window.
struct MasterCheckFinding {
    QString message;           // empty: every check passed
    QStringList codes;         // listed one per row under the message
    QStringList details = {};  // beside each code where the check gives more (the state code the sibling holds)
    bool failed() const { return !message.isEmpty(); }
};

namespace BillMasterChecks {

inline const QString kNoDefaultState = QStringLiteral("Default State Code not Defined in Para");
inline const QString kNoGstState = QStringLiteral("GST State Code not Defined in Client Master");
inline const QString kNoBranch = QStringLiteral("Branch Code is not Defined in Client Master");
inline const QString kBranchNotInMaster = QStringLiteral("Branch Master is not Exist");
inline const QString kNoExchangeSettings = QStringLiteral("CODE is not Exist In Partymst_Fixes");
inline const QString kDealingStateDiffers =
    QStringLiteral("There is Some Diff in Dealing ST Code In CAP AND CURR!Pls Check BranchMaster");

// The checks in order, stopping at the first that finds something. The
// day's clients are those with trades of the day on the exchange whose
// code is no own clearing-member code of the parameter table; a selective
// client narrows the state and branch checks to him alone. The exchange
// settings check covers every code traded, own codes included. For a
// "XUPE*" company whose installation registers the capital-market
// database (of "NSE"), each traded client's dealing state (his branch's
// state code) must be the same there as here; a registry row that names
// no valid owner refuses, by its reason, rather than skip the comparison.
MasterCheckFinding check(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client = {});

// Opens what the checks read before the bill run's transaction begins (an
// embedded company attaches the capital market's owner only outside one).
void prepare(Session& s);

}  // namespace BillMasterChecks

}  // namespace velto::billing
