#pragma once

#include "TradeScope.h"

#include <optional>

namespace velto::trades {

// An embedded database numbers a window's rows only after copying every row
// the statement selects aside, some forty columns of each of a day's trades:
// seconds a book. Where the rows one INSERT ... SELECT takes from the scope's
// table lie in one unbroken run of its row ids, as the rows staged from one
// file do, a row's place among them is its row id's distance from the first,
// in the order the table is read either way. A server draws its serials in
// the statement and needs none of this.
class RowIdRun {
public:
    RowIdRun(const db::Connection& c, const TradeScope& scope);

    // The select-list columns, after others, that measure the rows of alias
    // T that `condition` takes, and their values (`conditionParams` for each
    // column); none where no run is looked for.
    QString columns(const QString& condition) const;
    db::Params params(const db::Params& conditionParams) const;
    // Reads those columns of `row`, from its column `at`.
    void read(const db::Row& row, int at);

    // Rewrites `serials`, the sequence's values for the statement, to number
    // each row by its row id `rowId` (a column of the rows selected; ROW_ID
    // for a scope of row ids), where the rows run unbroken; answers whether
    // it did.
    bool numbers(QString& serials, const QString& rowId) const;

private:
    bool lookedFor_;
    std::optional<qint64> first_;
};

}  // namespace velto::trades
