#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::trades {

// The staged rows one import works on: the day's table's rows of the trade
// date and exchange still waiting (IMP_FLAG empty). Rows an earlier run of
// that date left waiting belong to it: that is how a cancelled transfer is
// finished once the masters are mended. Nothing outside it is touched.
struct TradeScope {
    QString table;  // the day's table, without owner
    QString exchange;
    QDate date;

    // OWNER.TABLE.
    QString sql(const Session& s) const;
    // The rows' condition on columns of alias `a` ("" for none), and its values.
    QString where(const QString& a = {}) const;
    db::Params params() const { return {date, exchange}; }
};

}  // namespace velto::trades
