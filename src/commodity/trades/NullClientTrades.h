#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

namespace velto::commodity {

// "Null Client Code Trades Report": the exchange's commodity trades of a
// day that the import left without a client: USERID, ORGCLIENTID, TRADENO,
// SECURITYNAME, TRN_QTY, TRADEPRICE, TRADE_TIME, by trade number. Read from
// the session's own connection.
report::RowSource nullClientTrades(const Session& s, const QString& exchange, const QDate& date);
// In the layout "rptnullclient", with the date ("05-Mar-2024") and the
// exchange, on the last installed dot-matrix printer of the offices' list.
std::shared_ptr<report::Report> nullClientReport(const Session& s, const QString& exchange, const QDate& date,
                                                 const std::vector<report::PrinterInfo>& installed);

}  // namespace velto::commodity
