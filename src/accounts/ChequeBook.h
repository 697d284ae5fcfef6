#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::accounts {

// The cheque register of one of the firm's bank accounts (CHEQUEFILE). A
// cheque is free while its issue date, payee and detail are all empty.
class ChequeBook {
public:
    ChequeBook(const Session& s, QString bankCode) : s_(s), bank_(std::move(bankCode)) {}

    // The lowest free cheque above `after` (any free cheque when 0); 0 when
    // none is left, so that the next proposal starts again from the lowest.
    int nextFree(int after) const;
    struct Issued {
        int cheque = 0;
        double amount = 0;
        QString payee;
        QString detail;
    };
    // Marks the cheques of a payment issued on `date`, in one statement; a
    // cheque named twice takes its last line; one the register does not hold
    // changes nothing.
    void issue(const QDate& date, const QList<Issued>& cheques) const;

private:
    const Session& s_;
    QString bank_;
};

}  // namespace velto::accounts
