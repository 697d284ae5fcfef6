#pragma once

#include "common/Session.h"

#include <QDate>
#include <vector>

namespace velto::margin {

// A date on which the margin control account's lines do not net to nought.
struct MarginCheckRow {
    QDate date;
    QString account;
    double balance = 0;  // credits less debits
};

// The dates up to `upTo` on which the lines of `account` on `exchange`
// leave a balance, oldest first: the daily margin lines ('CDSMarg') for the
// margin type "MG13" exactly, the additional-margin lines ('F&OADMG') for
// any other.
std::vector<MarginCheckRow> marginCheckRows(const Session& s, const QString& exchange, const QString& account,
                                            const QDate& upTo, const QString& marginType);

}  // namespace velto::margin
