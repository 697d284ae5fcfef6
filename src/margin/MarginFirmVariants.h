#pragma once

#include "common/Session.h"

namespace velto::margin {

// The firms whose margin day differs from everyone else's, decided once when
// the margin edit window opens. Some firms are known by their company name,
// some by its three-letter prefix, exactly or by pattern, as each was agreed.
struct MarginFirmVariants {
    // Company name like "EJUX*": the capital-market balance counts by default.
    bool capitalBalanceByDefault = false;
    // Prefix like "YUX*" or "JUV*": uncleared cheques and option MTM ignored by default.
    bool chequesAndOptionMtmByDefault = false;
    // Company name like "DYFRA*" or "COR*": every sibling balance and holding
    // counts by default, on both sides, over all exchanges.
    bool siblingsByDefault = false;
    // Prefix like "COR*" or "JUV*": the initial-margin total adds the special margins.
    bool specialMarginInInitialTotal = false;
    // Prefix "COR" or "TIZ": deposited securities at the rate file's prices of the day.
    bool rateFileSecurityValue = false;
    // Prefix "HBQ": demat stock at the rate file's variance alone.
    bool rateFileVarianceOnly = false;
    // Company name like "Q V J*": holdings of every depository, not only the client's own.
    bool anyDepository = false;
    // Prefix like "KWO*": MCX-SX collateral at the latest price day's prices alone.
    bool pinnedCollateralPrices = false;
    // Prefix "TIZ": the statement with rate-file securities and the total margin.
    bool tizStatement = false;
    // Prefix "COR", "KUF" or "Q V": the dot-matrix printers take the client's
    // statement as well as the lists, where the exchange's rules allow.
    bool statementOnListPrinter = false;

    static MarginFirmVariants of(const ProgramVars& vars);
};

}  // namespace velto::margin
