#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::billing {

// What the GST split of a day's futures bills needs of the masters, found
// by the first check that fails: its message and the codes at fault, for
// the list window.
struct MasterCheckFinding {
    QString message;    // empty: every check passed
    QStringList codes;  // listed one per row under the message
    bool failed() const { return !message.isEmpty(); }
};

namespace BillMasterChecks {

inline const QString kNoDefaultState = QStringLiteral("Default State Code not Defined in Para");
inline const QString kNoGstState = QStringLiteral("GST State Code not Defined in Client Master");
inline const QString kNoBranch = QStringLiteral("Branch Code is not Defined in Client Master");
inline const QString kBranchNotInMaster = QStringLiteral("Branch Master is not Exist");
inline const QString kNoExchangeSettings = QStringLiteral("CODE is not Exist In Partymst_Fixes");

// The checks in order, stopping at the first that finds something. The
// day's clients are those with trades of the day on the exchange whose
// code is no own clearing-member code of the parameter table; a selective
// client narrows the state and branch checks to him alone. The exchange
// settings check covers every code traded, own codes included.
MasterCheckFinding check(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client = {});

}  // namespace BillMasterChecks

}  // namespace velto::billing
