#pragma once

#include "common/Session.h"

#include <memory>
#include <optional>

namespace velto::loader {
class TableWriter;
}

namespace velto::brokerage {

// What an engine that prices trade by trade writes back for one trade; a
// column left empty keeps its value.
struct PricedTrade {
    qint64 rowId = 0;  // the trade book's ROW_ID
    std::optional<double> brok, round, net;
    std::optional<QString> brokType, recal;
};

// The engines that work trade by trade in memory write their results
// through the bulk loader into the session's work table CURBROK_PRICED and
// then into the trade book (or a day's table) with one statement, by ROW_ID,
// values rounded to their columns' scales. Inside the caller's transaction.
class PricedRows {
public:
    // Into the trade book, or into `table` (OWNER.TABLE) of the same columns.
    explicit PricedRows(Session& s, QString table = {});
    ~PricedRows();
    void add(const PricedTrade& trade);
    // Writes the trades added; returns how many.
    qint64 finish();

private:
    Session& s_;
    QString table_;
    std::unique_ptr<loader::TableWriter> writer_;
    qint64 rows_ = 0;
};

}  // namespace velto::brokerage
