#pragma once

#include "FirmVariants.h"
#include "ImportParams.h"
#include "common/Session.h"

#include <optional>

namespace velto::trades {

// What the trade import proposes for an exchange, from its parameter row:
// the pro account, the member's clearing account, its trading-member id, the
// import basis and the folder of its trade files. All empty without a row.
struct ImportDefaults {
    QString proCode;     // PROCODE
    QString brokerCode;  // COMCMID
    QString memberId;    // NSETRDID
    ImportBasis basis = ImportBasis::ActualCode;
    QString folder;  // FOLDERS

    static ImportDefaults of(const Session& s, const QString& exchange);
};

// The trade file proposed for a run: the exchange's own file of the day in
// its folder ("X_ddmmyyyy_member.TXT", MCX "Trdyyyymmdd.Csv" or
// "TradeCD.txt"), or in the fixed folders of the firm that has them. Where
// the file of the day lies in the folder's sub-folder of the day, or lies
// there or in the folder under NSE's other name "FINAL_X_ddmmyyyy_member.txt",
// that file is proposed (findDayFile).
// Empty text where the folder is not set; nothing where the layout has no
// file of its own to propose, which leaves the name as the user gave it.
std::optional<QString> defaultTradeFile(const QString& folder, const QString& exchange, FileType type,
                                        const QDate& date, const QString& memberId, const FirmVariants& variants);

}  // namespace velto::trades
