/*
 * Reads and replaces the numbering series stored per voucher type. A save tests all given rows
 * before it touches the database, then swaps the type's old rows for the new ones in one
 * transaction, so a refused save changes nothing.
 */
#include "VoucherSeries.h"

namespace velto::accounts {

namespace {
// BILLNOFILE.BILLTYPE, where a series counts its numbers under the type's
// code followed by the series code.
constexpr int kCounterKeyWidth = 10;
}  // namespace

QStringList seriesTypes() { return {QStringLiteral("JV"), QStringLiteral("BPV"), QStringLiteral("BRV")}; }

QList<VoucherSeriesRow> loadSeries(const Session& s, const QString& type) {
    QList<VoucherSeriesRow> rows;
    // The table name is put into the text because a bound parameter can only stand for a value;
    // the type is bound.
    auto q = s.db().query(QStringLiteral("SELECT SERIES, COALESCE(MONTHLY, 'Y') FROM %1 WHERE VOUTYPE = ? "
                                         "AND SERIES IS NOT NULL")
                              .arg(s.table(tables::VOU_SERIES)),
                          {type});
    while (q.next())
        rows.append({q.text(0), q.text(1)});
    return rows;
}

std::optional<ui::Message> saveSeries(const Session& s, const QString& type, const QList<VoucherSeriesRow>& rows) {
    // The type's code takes its share of the key: "JV" leaves 8 characters for the series, "BPV"
    // leaves 7.
    const int room = kCounterKeyWidth - int(type.size());
    for (const VoucherSeriesRow& row : rows) {
        const QString code = row.series.trimmed().toUpper();
        if (code.size() > room)
            return ui::Message{QStringLiteral("Validate"),
                               QStringLiteral("Series %1 is too long: a %2 series takes at most %3 characters")
                                   .arg(code, type)
                                   .arg(room),
                               ui::Icon::Information};
        // A row without a code is not stored, so its monthly text is not tested either; an empty
        // monthly text passes.
        if (!code.isEmpty() && row.monthly.trimmed().size() > 1)
            return ui::Message{QStringLiteral("Validate"),
                               QStringLiteral("Monthly(Y/N) of series %1 takes one letter").arg(code),
                               ui::Icon::Information};
    }
    const QString table = s.table(tables::VOU_SERIES);
    db::Transaction work(s.db());
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE VOUTYPE = ?").arg(table), {type});
    for (const VoucherSeriesRow& row : rows) {
        // Trimmed and upper-cased just as in the tests above, so the code stored is the one whose
        // length was measured.
        const QString code = row.series.trimmed().toUpper();
        if (!code.isEmpty())
            s.db().execute(QStringLiteral("INSERT INTO %1 (SERIES, VOUTYPE, MONTHLY) VALUES (?, ?, ?)").arg(table),
                           {code, type, row.monthly.trimmed().toUpper()});
    }
    work.commit();
    return std::nullopt;
}

}  // namespace velto::accounts
