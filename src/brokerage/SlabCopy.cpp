/*
 * Gives a client the rate rows of two slab ids and lists slabs as text for grids. The copy reads
 * the source rows and the client's own rows before it writes, so the closing step, which works
 * from that earlier reading, never touches a fresh copy. It then fits the date ranges, closes the
 * client's old rows, and inserts and logs the copies, all in one transaction and under one reading
 * of the clock.
 */
#include "SlabCopy.h"

#include "SlabRows.h"
#include "platform/files/Files.h"

#include <QSet>

namespace velto::brokerage {

namespace {

// Case-sensitive prefix tests: "AllTyp" counts here and not as an option row, so an all-instrument
// slab of the option slab id is not copied. No row passes both tests, so one id given for both
// groups yields no row twice.
bool isFutureRow(const SlabRow& row) {
    const QString instrument = row[Instrument].toString();
    return instrument.startsWith(QLatin1String("All")) || instrument.startsWith(QLatin1String("FUT"));
}

bool isOptionRow(const SlabRow& row) { return row[Instrument].toString().startsWith(QLatin1String("OPT")); }

QList<SlabRow> rowsOf(const Session& s, const QString& owner, bool (*inGroup)(const SlabRow&)) {
    QList<SlabRow> rows;
    for (const SlabRow& row : readSlabRows(s, QStringLiteral("SLB_CLIENTCD = ?"), {owner.trimmed()}))
        if (inGroup(row))
            rows.append(row);
    return rows;
}

QStringList gridRow(const SlabRow& row) {
    // A rate that was never stored shows as an empty cell, a stored zero as "0". Fifteen
    // significant digits print 0.1 as "0.1", without the tail of its binary form.
    return {row[Exchange].toString(),
            row[Instrument].toString(),
            row[Basis].toString(),
            files::writeDdMmYyyy(row[From].toDate()),
            files::writeDdMmYyyy(row[To].toDate()),
            row[FixedBrok].isNull() ? QString() : QString::number(row[FixedBrok].toDouble(), 'g', 15),
            row[FixMin].isNull() ? QString() : QString::number(row[FixMin].toDouble(), 'g', 15)};
}

QList<QStringList> gridRows(const QList<SlabRow>& rows) {
    QList<QStringList> grid;
    for (const SlabRow& row : rows)
        grid.append(gridRow(row));
    return grid;
}

// Exchange, type, instrument and symbol: the rows of one key follow each
// other in time.
QString keyOf(const SlabRow& row) {
    // The separator keeps neighbouring fields apart: without it "AB" + "C" and "A" + "BC" would
    // give the same key.
    return QStringList{row[Exchange].toString(), row[SlabType].toString(), row[Instrument].toString(),
                       row[Symbol].toString()}
        .join(QChar(0x1f));
}

struct SourceRow {
    SlabRow row;
    QString slabId;
};

// The client's rows that a copy from `today` takes over end yesterday; a row
// that would then end before it starts goes. An end is never moved later.
void closeClientRows(const Session& s, const QList<SlabRow>& clientRows, const QSet<QString>& carried,
                     const QDate& today, const ChangeStamp& stamp) {
    // A null date sorts before every valid one, so the first valid start replaces it.
    QDate latestStart;
    for (const SlabRow& row : clientRows)
        latestStart = std::max(latestStart, row[From].toDate());
    const QDate yesterday = today.addDays(-1);
    const QString table = s.table(tables::CUBROKSLAB);
    const QString byId = QStringLiteral(" WHERE %1 = ?").arg(QLatin1String(db::kRowIdColumn));
    for (const SlabRow& row : clientRows) {
        const QDate from = row[From].toDate(), to = row[To].toDate();
        // Rows on the latest start close whatever their key; older ones only if a copy carries
        // their key and they still run today. With today 10 June, a row from 1 April under a
        // carried key closes if it ends 31 December, but stays if it ended 31 May.
        const bool closes = from == latestStart || (carried.contains(keyOf(row)) && to >= today);
        if (!closes || to <= yesterday)
            continue;
        // Ending yesterday would turn the range round. With today 10 June, a row from 10 June is
        // deleted, while one from 9 June is cut to that single day.
        if (from > yesterday) {
            SlabRow logged = row;
            logged[Basis] = basisOrValue(logged[Basis]);
            logSlabRow(s, logged, QStringLiteral("DELETE"), stamp);
            s.db().execute(QStringLiteral("DELETE FROM %1").arg(table) + byId, toParams({row[kSlabRowId]}));
        } else {
            // Passed to the log as read, still with its old end date.
            logSlabRow(s, row, QStringLiteral("UPDATE"), stamp);
            s.db().execute(QStringLiteral("UPDATE %1 SET SLBTO = ?, LOGIN_USERID = ?, MACHINEIP = ?, CHNGDATE = ?, "
                                          "CHNGTIME = ?")
                                   .arg(table) +
                               byId,
                           toParams({yesterday, stamp.userId, stamp.machine, stamp.date, stamp.time, row[kSlabRowId]}));
        }
    }
}

}  // namespace

QStringList slabIds(const Session& s) {
    QStringList ids;
    auto q = s.db().query(
        QStringLiteral("SELECT DISTINCT SLB_CLIENTCD FROM %1 WHERE CODETYPE = 'SLAB' ORDER BY SLB_CLIENTCD")
            .arg(s.table(tables::CUBROKSLAB)));
    while (q.next())
        ids << q.text(0);
    return ids;
}

QList<QStringList> futureSlabsOf(const Session& s, const QString& slabId) {
    return gridRows(rowsOf(s, slabId, isFutureRow));
}

QList<QStringList> optionSlabsOf(const Session& s, const QString& slabId) {
    return gridRows(rowsOf(s, slabId, isOptionRow));
}

QList<QStringList> slabsOfOwner(const Session& s, const QString& owner) {
    QList<SlabRow> rows = readSlabRows(s, QStringLiteral("SLB_CLIENTCD = ?"), {owner.trimmed()});
    // Stable, so slabs with the same start keep the order they were read in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SlabRow& a, const SlabRow& b) { return a[From].toDate() < b[From].toDate(); });
    return gridRows(rows);
}

int copySlabs(Session& s, const SlabCopyRequest& request) {
    const QString client = request.client.trimmed();
    db::Transaction transaction(s.db());
    // One reading of the server's clock: today, and the change columns of every row.
    const SlabAudit audit = SlabAudit::now(s);
    const ChangeStamp ofTable{audit.user, audit.address, audit.when.date(),
                              audit.when.toString(QStringLiteral("HH:mm:ss"))};
    ChangeStamp ofCopy = ofTable;
    // The copies' stamp differs from that of the closed rows in the machine text alone; user, date
    // and time are the same.
    ofCopy.machine = audit.machine();
    const QDate today = ofTable.date;

    QList<SourceRow> sources;
    for (const SlabRow& row : rowsOf(s, request.futureSlabId, isFutureRow))
        sources.append({row, request.futureSlabId.trimmed()});
    for (const SlabRow& row : rowsOf(s, request.optionSlabId, isOptionRow))
        sources.append({row, request.optionSlabId.trimmed()});
    const QList<SlabRow> clientRows = readSlabRows(s, QStringLiteral("SLB_CLIENTCD = ?"), {client});

    QList<SourceRow> copies;
    for (SourceRow source : sources) {
        SlabRow& row = source.row;
        row[Owner] = client;
        // With today 10 June, a source row of 1 April to 31 December becomes 10 June to 31
        // December. One that ended 31 May would become 10 June to 31 May, and the range test below
        // drops it. A client without slabs skips the shift, so both go in with their own dates.
        if (!clientRows.isEmpty())
            row[From] = std::max(today, row[From].toDate());
        if (row[From].toDate() <= row[To].toDate())
            copies.append(source);
    }
    if (!clientRows.isEmpty()) {
        // Built from the copies that passed the range test, so the key of a dropped source row
        // does not count as carried.
        QSet<QString> carried;
        for (const SourceRow& copy : copies)
            carried.insert(keyOf(copy.row));
        closeClientRows(s, clientRows, carried, today, ofTable);
    }
    for (const SourceRow& copy : copies) {
        // The row's owner is now the client, so the slab id it came from has to be handed over
        // separately.
        insertSlabRow(s, copy.row, copy.slabId, ofCopy);
        logSlabRow(s, copy.row, QStringLiteral("ADD"), ofCopy);
    }
    transaction.commit();
    return static_cast<int>(copies.size());
}

}  // namespace velto::brokerage
