#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::trades {

// A deal number for a client's trades of one day, exchange and symbol.
struct DealUpdateRequest {
    QString exchange;
    QString date;  // "dd-mm-yyyy"
    QString dealNo;
    QString symbol;
    QString code;             // the client code
    QString expiry;           // "dd-mm-yyyy"; empty: every expiry
    QString price;            // empty: every price
    QString quantity;         // empty: every quantity; compared with the signed TRN_QTY
    bool replaceAll = false;  // also trades that carry a deal number already
};

// Puts the deal number into REMARK of the matching trades of the trade book,
// in one statement. The lists offer what the book holds for the exchange and
// date.
class DealUpdate {
public:
    explicit DealUpdate(Session& s) : s_(s) {}

    // " Deal Updated     ", also when no trade matched; a refusal names the
    // missing or unusable field and changes nothing.
    RunResult run(const DealUpdateRequest& request);

    QStringList symbols(const QString& exchange, const QDate& date) const;
    QStringList clientCodes(const QString& exchange, const QDate& date) const;
    // Of the symbol when one is given.
    QList<QDate> expiries(const QString& exchange, const QDate& date, const QString& symbol = {}) const;
    // Of the symbol and expiry when they are given.
    QList<double> prices(const QString& exchange, const QDate& date, const QString& symbol = {},
                         const QDate& expiry = {}) const;

private:
    db::Query distinct(const char* column, const QString& exchange, const QDate& date, const QString& symbol,
                       const QDate& expiry) const;

    Session& s_;
};

}  // namespace velto::trades
