#pragma once

#include "common/Session.h"

#include <QDate>
#include <initializer_list>
#include <optional>

namespace velto::trades {

// The rows one import works on. By default the staged rows of the day's
// table of the trade date and exchange still waiting (IMP_FLAG empty): rows
// an earlier run of that date left waiting belong to it, for that is how a
// cancelled transfer is finished once the masters are mended. A procedure
// that writes trade-book rows itself (the position file) names its rows
// instead, by their serials. Nothing outside the scope is touched.
struct TradeScope {
    QString table;  // OWNER.TABLE
    QString exchange;
    QDate date;
    bool rowSet = false;  // the rows whose TRN_SLNO the session's row set holds
    // The rows whose ROW_ID lies from `first` to `last`: a run's rows staged
    // straight into the day's table, read in the order they were staged.
    struct RowIds {
        qint64 first = 0;
        qint64 last = -1;
    };
    std::optional<RowIds> rowIds;

    // The waiting rows of a day's table (its name without owner).
    static TradeScope waiting(const Session& s, const QString& dayTable, const QString& exchange, const QDate& date);
    // The rows of `table` with these serials; fills the session's row set.
    static TradeScope rows(const Session& s, const schema::Table& table, const QString& exchange, const QDate& date,
                           const QList<qint64>& serials);
    // The rows of a day's table (its name without owner) with these row ids.
    static TradeScope rowIdsOf(const Session& s, const QString& dayTable, const QString& exchange, const QDate& date,
                               RowIds span);
    // Before the transaction: the session's row set.
    static void prepare(const Session& s);

    // OWNER.TABLE.
    QString sql(const Session&) const { return table; }
    // The rows' condition on columns of alias `a` ("" for none), and its values.
    QString where(const QString& a = {}) const;
    db::Params params() const;
    // What reads the rows in the order they were staged, after the
    // condition: for rows of a day's table by their row ids (a server may
    // write new rows where deleted ones were); nothing for the others.
    QString order(const QString& a = {}) const;
};

// The values of the parts of one statement, in the order of their marks.
db::Params joined(std::initializer_list<db::Params> parts);

}  // namespace velto::trades
