/*
 * Moves whole slab rows between the database and memory as flat value lists, and writes them back
 * to the slab table or its log. slabColumnList fixes the order, and reading, binding and inserting
 * all rely on it matching the SlabColumn enum position by position. A row that was read has its
 * row identity at the end, which is cut off again before an insert. No transaction is opened here,
 * so a caller that needs several writes to stand or fall together must hold one.
 */
#include "SlabRows.h"

namespace velto::brokerage {

const QString& slabColumnList() {
    static const QString columns = QStringLiteral(
        "EXCHANGE, SLB_CLIENTCD, SLBFROM, SLBTO, SLB_BROKTYPE, SLB_SIDEFLAG, SLB_INSTRUMENT, SLB_SYMBOL, BROKTYPE, "
        "FIXEDBROK, FIXMIN, OPTIONEXPIRY, FIXEDBROKSALE, SHARERATE, FIXBROK_NEW, FIXMIN_NEW");
    return columns;
}

namespace {

// Keeps the first 16 values; a row identity at index 16 would otherwise shift the mark and change
// columns by one.
QVariantList boundRow(const SlabRow& row) { return row.mid(0, SlabColumnCount); }

}  // namespace

db::Params toParams(const QVariantList& values) {
    db::Params params;
    for (const QVariant& v : values)
        params.add(v);
    return params;
}

QList<SlabRow> readSlabRows(const Session& s, const QString& where, const QVariantList& params) {
    QList<SlabRow> rows;
    const QString rowId = QLatin1String(db::kRowIdColumn);
    auto q = s.db().query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %2")
                              .arg(slabColumnList(), rowId, s.table(tables::CUBROKSLAB), where),
                          toParams(params));
    while (q.next()) {
        SlabRow row;
        // The two range ends are fetched as dates, so they are bound as dates when the row is
        // written again; the other values stay as the driver gives them.
        for (int c = 0; c < SlabColumnCount; ++c)
            row.append(c == From || c == To ? QVariant(q.date(c)) : q.value(c));
        row.append(q.value(kSlabRowId));
        rows.append(row);
    }
    return rows;
}

namespace {

// A slab row into `table`, then its mark column (CODETYPE or STATUS) and the
// change columns.
void writeSlabRow(const Session& s, const schema::Table& table, const QString& mark, const SlabRow& row,
                  const QString& markValue, const ChangeStamp& stamp) {
    // The five values added here must follow the column order of the INSERT: mark, user, machine,
    // date, time. With the 16 slab columns that makes 21 placeholders, and a new change column
    // must raise the 5 below.
    QVariantList params = boundRow(row);
    params << markValue << stamp.userId << stamp.machine << stamp.date << stamp.time;
    s.db().execute(QStringLiteral("INSERT INTO %1 (%2, %3, LOGIN_USERID, MACHINEIP, CHNGDATE, CHNGTIME) VALUES (%4)")
                       .arg(s.table(table), slabColumnList(), mark, db::placeholders(SlabColumnCount + 5)),
                   toParams(params));
}

}  // namespace

void insertSlabRow(const Session& s, const SlabRow& row, const QString& codeType, const ChangeStamp& stamp) {
    writeSlabRow(s, tables::CUBROKSLAB, QStringLiteral("CODETYPE"), row, codeType, stamp);
}

void logSlabRow(const Session& s, const SlabRow& row, const QString& status, const ChangeStamp& stamp) {
    writeSlabRow(s, tables::CUBROKSLAB_LOG, QStringLiteral("STATUS"), row, status, stamp);
}

// NULL and empty text both become "Value"; another basis is returned unchanged.
QVariant basisOrValue(const QVariant& basis) {
    return basis.isNull() || basis.toString().isEmpty() ? QVariant(QStringLiteral("Value")) : basis;
}

}  // namespace velto::brokerage
