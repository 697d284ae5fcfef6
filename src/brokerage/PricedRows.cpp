/*
 * Collects priced trades in a work table and copies them to their target table with a single
 * joined update. The order is construct, add, finish: nothing reaches the target before finish,
 * and the object takes no more trades after it. Two objects must not be filled at once in a
 * session, because constructing one clears the rows of the other.
 */
#include "PricedRows.h"

#include "WorkTables.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::brokerage {

PricedRows::PricedRows(Session& s, QString table)
    : s_(s), table_(table.isEmpty() ? s.table(tables::CUTRNMAST) : std::move(table)) {
    s_.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kPricedWork)));
    writer_ = std::make_unique<loader::TableWriter>(
        s_.db(), loader::TableName{{}, QString::fromLatin1(kPricedWork)},
        QStringList{"ROWNO", "TRN_BROK", "BROKROUND", "NETPRICE", "BROKTYPE", "BROKRECAL"});
}

PricedRows::~PricedRows() = default;

void PricedRows::add(const PricedTrade& t) {
    // An empty value goes in as NULL, which the COALESCE in finish turns into "keep the column".
    const auto number = [this](const std::optional<double>& v, int places) {
        if (v)
            writer_->number(roundDecimal(*v, places));
        else
            writer_->null();
    };
    writer_->integer(t.rowId);
    number(t.brok, 4);   // TRN_BROK NUMBER(14,4)
    number(t.round, 6);  // BROKROUND NUMBER(14,6)
    number(t.net, 6);    // NETPRICE NUMBER(14,6)
    writer_->text(t.brokType.value_or(QString()));
    writer_->text(t.recal.value_or(QString()));
    writer_->endRow();
    ++rows_;
}

qint64 PricedRows::finish() {
    writer_->finish();
    // The writer is gone from here on, so a later add would dereference null.
    writer_.reset();
    if (rows_ == 0)
        return 0;
    s_.db().dialect().analyzeWorkTable(s_.db(), QString::fromLatin1(kPricedWork));
    s_.db().execute(QStringLiteral("UPDATE %1 AS T SET TRN_BROK = COALESCE(W.TRN_BROK, T.TRN_BROK), "
                                   "BROKROUND = COALESCE(W.BROKROUND, T.BROKROUND), "
                                   "NETPRICE = COALESCE(W.NETPRICE, T.NETPRICE), "
                                   "BROKTYPE = COALESCE(W.BROKTYPE, T.BROKTYPE), "
                                   "BROKRECAL = COALESCE(W.BROKRECAL, T.BROKRECAL) FROM %2 W WHERE T.ROW_ID = W.ROWNO")
                        .arg(table_, QLatin1String(kPricedWork)));
    // Counts the trades added, not those updated: a ROW_ID absent from the target is still
    // counted.
    return rows_;
}

}  // namespace velto::brokerage
