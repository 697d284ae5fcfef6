#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::clients {

// The firm's defaults of a new client's exchange settings: the one row of
// ACFIXES, its columns NULL where the row leaves them so.
struct AccountFixes {
    std::optional<QString> brokMethod, brokDec, staxMethod, trnFee, stampDtApp, contNote, margPostApp, intCal,
        staxStamp;
    // "N": a new client gets no cash-margin (daily-margin) companion account.
    std::optional<QString> cmAccount, dmAccount;
    std::optional<QString> staxTrnFee, splMgn, regMgn, delvMgn, email;

    // The first row; none when the table holds none.
    static std::optional<AccountFixes> read(const Session& s);
};

// The head office's introducer, which a new client starts with: INTCODE and
// INTPER of branch "HO" (none when there is no such branch).
struct HeadOffice {
    std::optional<QString> introCode;
    std::optional<double> introPer;

    static HeadOffice read(const Session& s);
};

}  // namespace velto::clients
