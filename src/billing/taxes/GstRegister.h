#pragma once

#include "common/Session.h"
#include "platform/reports/RowSource.h"

#include <QDate>

// The GST tax register: brokerage and the charges of the bills, the
// call-and-trade charges and the expense-schedule charges of a period, each
// with its GST split into central, state, integrated and union-territory tax.
namespace velto::billing::taxes {

struct GstRegisterRequest {
    QDate from{}, to{};         // both included
    bool clientWise = false;    // "Client", else "Date "
    bool tradeDate = false;     // "Trade Date", else "Posting Date"
    bool monthWise = false;     // "Monthwise Report" (date-wise)
    bool exchangeWise = false;  // "Exchange wise Breakup"
    bool branchWise = false;    // "Branchwise Report" (client-wise)
    bool stateWise = false;     // "Statewise Report" (client-wise)
    // Filters, each off while empty; the exchange off while "All".
    QString client{}, exchange{}, branch{}, subBranch{}, dealingState{};
};

// The register's one statement and its values, in the order of its marks:
// a row per bill, call-and-trade line and expense line of the period with
// its keys and amounts, in no order; the register's groups, the split of a
// day's bills, the months and the state texts are formed from it in C++.
struct GstRegisterQuery {
    QString sql;
    db::Params params;
};
GstRegisterQuery gstRegisterQuery(const Session& s, const GstRegisterRequest& request);

// The 68 columns of the register, read anew at each opening: FDate, TDate,
// STN, WDATE, BRANCH, CLIENT, NAME, STATE, CLSTATE, the eleven heads each
// with its CGST, SGST, IGST and UTT part, then the totals CGST, SGST, IGST,
// UTT. Date-wise rows in date order (month-wise "MON-YYYY" in calendar
// order), client-wise rows by state and client.
report::RowSource gstRegister(const Session& s, const GstRegisterRequest& request);

// The register's columns in their order.
const QStringList& gstRegisterColumns();

// What the register's window shows beside the rows, read when it opens.
struct GstRegisterTexts {
    // The charge narrations of NSE's parameter row: "Clearing Charges/" and
    // TAX1NARR ("Sebi Charges" without one), TAX2NARR, TAX3NARR, TAX4NARR.
    QStringList narrations;
    // The company block of the default exchange's row: the compliance
    // officer's name, number and e-mail, the grievance e-mail, the CIN.
    QStringList company;
    QDate financialFrom, financialTo;  // invalid without a parameter row
};
GstRegisterTexts gstRegisterTexts(const Session& s);

// "MON-YYYY" of a day: "APR-2024".
QString monthText(const QDate& day);
// A state as the register shows it: "18-Assam"; "18-" without a name.
QString stateText(const QString& code, const QString& name);

}  // namespace velto::billing::taxes
