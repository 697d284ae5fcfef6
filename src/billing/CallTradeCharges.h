#pragma once

#include "common/LedgerPosting.h"
#include "common/Session.h"

#include <QDate>

namespace velto::billing {

// The charges of offline (call-and-trade) orders of one trading day and
// exchange: a charge per order from the charge master, with its service
// tax, cesses and GST, posted per client and narration under one bill
// number of the day ("CNT- " and the day and month), every line of a
// client's charge sharing one control number. The futures bill run removes
// them with the day's earlier bills and posts them again as it completes.
struct CallTradeCharges {
    QDate tradeDate;
    QDate postingDate;
    QString exchange;
    QString client;  // empty: every client
    // The cesses of the day as the run's opening checks found them; an
    // account left empty posts no line of its cess.
    double sbcRate = 0;
    double kkcRate = 0;
    QString sbcAccount;
    QString kkcAccount;

    // "CNT- 0511" for 05-11-2023.
    static QString billNo(const QDate& tradeDate);

    // The work table of the charges, before the run's transaction.
    static void prepare(Session& s);
    // Stages the day's charges in the run's journal; answers the charges
    // (one per client and narration).
    int post(Session& s, LedgerJournal& journal) const;
    // Removes the day's charge lines of the exchange (the client's alone
    // when one is given); answers the lines removed.
    int remove(LedgerJournal& journal) const;
};

}  // namespace velto::billing
