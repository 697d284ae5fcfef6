#pragma once

#include <QString>

namespace velto::trades {

// The firms whose imports differ, told once from the company's name and its
// first three characters, so that the rules below read the variant by name.
struct FirmVariants {
    // Mapping (staged-trade validation): terminals recognised by their CTCL id alone.
    bool ctclOnly = false;
    // Custodial-participant codes checked, and the custodian-code list applied.
    bool custodialCheck = false;
    // Mapping of the BSE files: own-account and client CTCL rules.
    bool bseOwnCtcl = false;
    bool bseClientCtcl = false;
    // Transfer: trades routed to the books by the client's custodian flag.
    bool custodialRouting = false;
    // Transfer: reverse codes and ignored users of the trade-editing tables.
    bool reverseCodes = false;
    // Transfer: mirror rows on the "V" row's counter code.
    bool validCodeMirrors = false;
    // Transfer: the terminal's remark written on the day's trades.
    bool terminalRemarks = false;
    // Speedy import: reverse codes from the terminal master by client code.
    bool reverseByClientCode = false;
    // BSE's speedy import: the same, for its own firms.
    bool bseReverseByClientCode = false;
    // Trade import screen: trade files proposed from the firm's fixed folders.
    bool fixedFolders = false;
    // Trade import screen: MCX files read by the speedy import as well.
    bool speedyMcx = false;
    // Single-terminal file: reverse codes from the terminal master by client code.
    bool reverseFromTerminals = false;
    // NOTIS file: reverse codes from the firm's own table REVERSE.
    bool reverseTable = false;
    // MCX-SX files: own-account trades of CTCL ids no terminal row knows are
    // left out before mapping.
    bool foreignCtclOwnTrades = false;

    // Clearing files: clients by the custodial participant's code and the
    // member ("XUPEN*"), through the participant masters ("QUTAV*"), and the
    // fixed codes of two participants ("QUTAVS*").
    bool cpByMember = false;
    bool cpMasters = false;
    bool cpFixedCodes = false;

    static FirmVariants of(const QString& companyName, const QString& compPrefix);
};

}  // namespace velto::trades
