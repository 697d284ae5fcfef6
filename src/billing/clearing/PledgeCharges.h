#pragma once

#include "ChargeWork.h"

namespace velto::billing::clearing {

// The installation's pledge-charge values, from velto.ini:
//     [PledgeCharges]
//     FirmPrefix=ZEK            the firm's rows of the common rate table
//     RepledgeExcluded=C1,C2    clients never charged for re-pledges
struct PledgeSettings {
    QString firmPrefix = QStringLiteral("ZEK");
    QStringList repledgeExcluded;

    static PledgeSettings read(const QString& applicationFolder);
};

// The charge of a period for the pledged holdings (type "PLEDGE") or the
// pledge and re-pledge rows (type "P-RPLG") of the commodity clients'
// securities ledger, into the work table and the grid.
struct PledgeShow {
    enum class Outcome { Done, ChargesNotDefined };
    Outcome outcome = Outcome::Done;
    QStringList undefined;  // clients with holdings but no rate row of the firm
    QList<ChargeGridRow> rows;
    ChargeWork work;
};

// Each date of the period that has holdings is charged into the daily table
// PLEDGE_DATEWISE (the screen's exchange alone: older versions removed every
// exchange's rows of the date), and each client's sum of the period goes to
// the work table. Throws std::runtime_error naming a common table that is
// missing (the closing rates, the clearing rates or the rate table, whose
// charge limit is CHRG_LIMIT: LIMIT is a word both engines keep).
PledgeShow showPledgeCharges(const Session& s, const ChargeRequest& request, const PledgeSettings& settings);

// Two for each pledge or re-pledge row of the period (a row that is one by
// its kind and by its mark counts twice), the excluded clients left out.
PledgeShow showRepledgeCharges(const Session& s, const ChargeRequest& request, const PledgeSettings& settings);

}  // namespace velto::billing::clearing
