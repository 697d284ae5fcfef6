#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

// The day book: one exchange's trades of one day in the order they were
// booked, bought and sold side by side.
namespace velto::trades {

struct DayBookRequest {
    QString exchange;
    QDate day;                              // invalid: an empty day book
    QString contract;                       // a contract name; empty for all
    bool broughtAndCarriedForward = false;  // "Include BF/CF"
};

inline constexpr const char* kDayBookLayout = "DayBookRp";
inline constexpr report::TextExport kDayBookText{.linesPerPage = 60, .charactersPerInch = 15};

// The lines, read anew at each opening: trade_date, exchange, clientcode,
// par_name, securityname, BuyQty, BuyValue, Mktrate, multiplier, trn_brok,
// SaleQty, SaleValue, tradestatus, netprice. Expiry close-outs never; a
// trade of a client missing from the client master is not listed.
report::RowSource dayBookRows(const Session& s, const DayBookRequest& request);

// The day book laid out, its heading naming the company, the exchange and the day.
std::shared_ptr<report::Report> dayBookReport(const Session& s, const DayBookRequest& request);

}  // namespace velto::trades
