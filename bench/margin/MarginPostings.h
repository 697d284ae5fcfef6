#pragma once

// The margin postings as the daily batch runs them, and the customer
// posting's ledger of earlier days.

#include "common/Session.h"

#include <QDate>

namespace velto::bench {

// NSE's MG13 margin of `day` posted with its peak margin, `previous`
// reversed, in the company's contra mode "N" or "Y" (`contra`); stops the
// program unless it commits.
void postDailyMargin(Session& s, const QDate& day, const QDate& previous, const QString& contra);

// NSE's margin of `day` posted by the customer posting on `day`, the
// balance of every earlier day reversed.
void postCustomerMargin(Session& s, const QDate& day, const QDate& previous);

// The customer posting's lines of `days` posted days, the last the day
// before `before`: the first posted by the customer posting itself with the
// margins of `marginDate`, each later one a copy of its lines with the day
// before reversed, as each day's run leaves the ledger.
void seedCustomerHistory(Session& s, const QDate& marginDate, const QDate& before, int days);

}  // namespace velto::bench
