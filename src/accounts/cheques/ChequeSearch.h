#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::accounts {

// A ledger posting that carries a cheque number, as the cheque search lists it.
struct ChequePosting {
    QDate date;
    QString code;
    QString narration;
    QString cheque;
    double debit = 0;
    double credit = 0;
};

// The released postings of `exchange`, of any account and kind, whose cheque
// number lies in `first`..`last` (both digits, both ends included), by date.
// The ledger keeps cheque numbers as text and the margin postings write text
// codes there: a cheque of digits alone is compared by its value, so that
// 1000 does not fall between 100 and 200, and a text code never matches.
QList<ChequePosting> postingsOfCheques(const Session& s, const QString& exchange, const QString& first,
                                       const QString& last);

// An amount as the list shows it: two decimals in a field of 18, no leading
// zero below one (".00" for zero), number signs when it does not fit.
QString chequeListAmount(double amount);

}  // namespace velto::accounts
