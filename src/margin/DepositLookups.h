#pragma once

#include "DepositRequest.h"
#include "common/Session.h"

#include <QHash>
#include <optional>

namespace velto::margin {

// One client's parts of his deposit, each 0 until its look-up finds lines.
struct DepositParts {
    double ledgerBal = 0, securityValue = 0, cashMarginBal = 0, capitalSecValue = 0, capitalStockValue = 0;
    // The capital-market balance before its sign is weighed, and what is
    // added to it whatever the sign.
    double capitalOwn = 0, capitalMarginAccount = 0, capitalOptionSell = 0;
    double otherExchMargin = 0, commodityBal = 0, commodityMarginBal = 0, mcxBal = 0, mcxMarginBal = 0;
    double bseBal = 0, bseMarginBal = 0, bankReceipts = 0, unclearedCheques = 0, fdrValue = 0;
    double dpPoaValue = 0;  // both depositories, each taken to two decimals

    double capitalBal(CapitalSign sign) const;
};
using ClientParts = QHash<QString, DepositParts>;

// The dates one pass takes its look-ups up to.
struct DepositPass {
    QDate upTo;                 // the as-on date, or the T-day
    QDate lastMarginPost;       // latest "CDSMarg" value date on or before the pass's day
    QDate lastOptMtm;           // the same for option MTM (the day's pass alone adds it back)
    QDate collateralPriceDate;  // the prices pinned collateral is valued at
    bool tDay = false;
};

// The separate back offices a run reads, as the session's registry gives them.
struct DepositSiblings {
    std::optional<SiblingDatabase> nse, com, bse, dp, dpc;
    static DepositSiblings of(const SiblingDatabases& registry);
};

// Each component of the deposit for every client of the session's client
// table at once: one grouped query, whatever the number of clients.
class DepositLookups {
public:
    // `clients` is the work table of the day's clients (CLIENT,
    // MARGINACCOUNT, CASHACCOUNT, MCXACCOUNT).
    DepositLookups(const Session& s, const DepositRequest& r, const DepositSiblings& siblings, QString clients);

    // From this company's ledger and vouchers.
    void ledgerBalance(ClientParts& parts, const DepositPass& pass);
    void cashMarginBalance(ClientParts& parts, const DepositPass& pass);
    void mcxBalances(ClientParts& parts, const DepositPass& pass);
    void bankReceipts(ClientParts& parts, const DepositPass& pass, const QDate& lastDay);
    void unclearedCheques(ClientParts& parts, const DepositPass& pass);
    // From the separate back offices' ledgers.
    void capitalBalances(ClientParts& parts, const DepositPass& pass);
    void commodityBalances(ClientParts& parts, const DepositPass& pass);
    void bseBalances(ClientParts& parts, const DepositPass& pass);
    // Collateral.
    void securityValue(ClientParts& parts, const DepositPass& pass);
    void capitalSecurities(ClientParts& parts, const DepositPass& pass);
    void capitalStock(ClientParts& parts, const DepositPass& pass);
    void dpPoa(ClientParts& parts, const DepositPass& pass);
    void fdr(ClientParts& parts, const DepositPass& pass);

    // Whether this firm values its own collateral at the day's rate file.
    static bool ratesFileValuation(const DepositRequest& r);

private:
    // Adds each client's amount of `sql` (CLIENT, AMOUNT) to `part`.
    void collect(ClientParts& parts, double DepositParts::*part, const QString& sql, const db::Params& params);
    // A ledger's balance of the account `account` (an expression over W and
    // A, the client table and `accounts`) per client, lines up to `upTo`.
    void balance(ClientParts& parts, double DepositParts::*part, const QString& ledger, const QString& accounts,
                 const QString& account, const QDate& upTo, const QString& more = {},
                 const db::Params& moreParams = {});
    // The clients' vouchers that `condition` (over V) selects, credit less debit.
    void vouchers(ClientParts& parts, double DepositParts::*part, const QString& condition, db::Params params);
    // " AND <alias>.EXCHANGE = ?" unless every exchange counts.
    QString exchangeFilter(const QString& alias, db::Params& params) const;
    // The back office a part reads: the request's checks refuse a part whose
    // back office is not registered, and the run asks for none it lacks.
    static const SiblingDatabase& office(const std::optional<SiblingDatabase>& sibling) {
        return *sibling;  // NOLINT(bugprone-unchecked-optional-access): see above
    }
    // The client's one account of a sibling master: (CODE, ACCOUNT) rows.
    QString accountsOf(const SiblingDatabase& sibling, const QString& master, const QString& code,
                       const QString& column) const;

    const Session& s_;
    const DepositRequest& r_;
    const DepositSiblings& siblings_;
    const QString clients_;
};

}  // namespace velto::margin
