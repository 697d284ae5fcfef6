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

    // Stores all sixteen defaults in one transaction: into every row alike
    // (older databases may hold several), or into a new row when there is
    // none.
    void save(const Session& s) const;

    // Whether the logged-in user may change the defaults: an administrator
    // (level "00") who typed his own password.
    static bool maySave(const Session& s, const QString& typedPassword);
};

// What a branch gives a new client of its own: its introducer (INTCODE,
// INTPER) and relationship manager (RMCODE).
struct BranchDefaults {
    std::optional<QString> introCode;
    std::optional<double> introPer;
    std::optional<QString> rmCode;

    // The branch's row; none when the branch master has no such branch.
    static std::optional<BranchDefaults> find(const Session& s, const QString& branchCode);
    // Of the head office "HO", which a new client starts at; empty without it.
    static BranchDefaults headOffice(const Session& s);
};

// RMCODE of the first sub-branch of the code (BRANCHMST_SUB); none without
// one, or when it names none.
std::optional<QString> subBranchRm(const Session& s, const QString& subBranchCode);

}  // namespace velto::clients
