/*
 * Reads the client and voucher change logs for one kind of change at a time and returns
 * display-ready rows of text, with a day's counts per kind beside them. The queries share one day
 * range, closed at the start and open at the end, and one mapping between kinds and stored status
 * words. The client detail is the involved path: it reads a client's versions, then the settings
 * rows around them, and joins the two in memory by nearest time stamp. The cell comparison touches
 * no database and relies on rows arriving oldest first.
 */
#include "ChangeLogs.h"

#include "common/Dictionary.h"

#include <QDateTime>

namespace velto::reports::compliance {

namespace {

// A stamp of the day that [from, to] closes: a change at 17:45 on the last
// day is the day's.
db::Params daysOf(const QDate& from, const QDate& to) { return {from.startOfDay(), to.addDays(1).startOfDay()}; }

// A null or unreadable value gives an invalid date, which formats as an empty string, so the cell
// stays blank.
QString day(const QVariant& value) { return value.toDate().toString(QStringLiteral("dd-MM-yyyy")); }

// The index is the enum's own value and addresses the three-element arrays of LogCounts, so the
// order of ChangeKind and the size of those arrays belong together.
int kindIndex(const QString& status) {
    for (ChangeKind kind : {ChangeKind::New, ChangeKind::Change, ChangeKind::Deleted})
        if (status == statusOf(kind))
            return int(kind);
    // Callers test for a negative index and pass over a status that is none of the three, instead
    // of writing outside the arrays.
    return -1;
}

// Older installations stamped a save's two rows as each insert ran, so a
// client row and its settings row may lie a second apart.
constexpr qint64 kSameSaveMs = 1000;

}  // namespace

// kindIndex finds a kind by comparing against these words, so a change here alters both what the
// queries select and what the counts recognise.
QString statusOf(ChangeKind kind) {
    switch (kind) {
    case ChangeKind::Change:
        return QStringLiteral("CHANGE");
    case ChangeKind::Deleted:
        return QStringLiteral("DELETE");
    case ChangeKind::New:
        break;
    }
    // Reached for New, and for a value outside the enum.
    return QStringLiteral("ADD");
}

LogCounts logCounts(const Session& s, const QDate& day, const QString& exchange) {
    LogCounts counts;
    auto clients = s.db().query(QStringLiteral("SELECT STATUS, COUNT(*) FROM %1 WHERE CHNGDATE >= ? AND CHNGDATE < ? "
                                               "GROUP BY STATUS")
                                    .arg(s.table(tables::CUPARTYMST_LOG)),
                                daysOf(day, day));
    // GROUP BY returns no row for a status without entries; that kind keeps the zero the counts
    // start with.
    while (clients.next())
        if (const int k = kindIndex(clients.text(0)); k >= 0)
            counts.clients[k] = clients.integer(1);
    db::Params params{exchange};
    params.append(daysOf(day, day));
    // The inner DISTINCT folds a voucher's lines into one per status. A voucher of five lines
    // added and then changed on the same day counts once under ADD and once under CHANGE.
    auto vouchers = s.db().query(QStringLiteral("SELECT V.STATUS, COUNT(*) FROM (SELECT DISTINCT STATUS, CONTROLNO, "
                                                "BILLNO FROM %1 WHERE EXCHANGE = ? AND CHNGDATE >= ? AND CHNGDATE < ?) "
                                                "V GROUP BY V.STATUS")
                                     .arg(s.table(tables::VOUFILE_LOG)),
                                 params);
    while (vouchers.next())
        if (const int k = kindIndex(vouchers.text(0)); k >= 0)
            counts.vouchers[k] = vouchers.integer(1);
    return counts;
}

QList<QStringList> clientLogRows(const Session& s, const QDate& from, const QDate& to, ChangeKind kind) {
    // Placeholders are filled by position: the two day bounds first, then the status. For 1 to 3
    // April the bounds are midnight of the 1st and midnight of the 4th.
    db::Params params = daysOf(from, to);
    params.add(statusOf(kind));
    auto q = s.db().query(QStringLiteral("SELECT PAR_CODE, PAR_NAME, BRANCHIND, SUBBRANCHIND, GROUPCLIENT, CHNGDATE, "
                                         "LOGIN_USERID FROM %1 WHERE CHNGDATE >= ? AND CHNGDATE < ? AND STATUS = ? "
                                         "ORDER BY PAR_NAME, CHNGDATE")
                              .arg(s.table(tables::CUPARTYMST_LOG)),
                          params);
    QList<QStringList> rows;
    while (q.next())
        rows << QStringList{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), day(q.value(5)), q.text(6)};
    return rows;
}

QList<QStringList> voucherLogRows(const Session& s, const QString& exchange, const QDate& from, const QDate& to,
                                  ChangeKind kind) {
    // The exchange comes first here because its placeholder precedes the day bounds.
    db::Params params{exchange};
    params.append(daysOf(from, to)).add(statusOf(kind));
    auto q =
        s.db().query(QStringLiteral("SELECT WDATE, BILLNO, PARTY_CD, NARR, DEBIT, CREDIT, CHQNO, ACNO, CHNGDATE, "
                                    "CHNGTIME, USERID, MACHINEIP FROM %1 WHERE EXCHANGE = ? AND CHNGDATE >= ? "
                                    "AND CHNGDATE < ? AND STATUS = ? ORDER BY CHNGDATE, CHNGTIME, CONTROLNO, BILLNO")
                         .arg(s.table(tables::VOUFILE_LOG)),
                     params);
    QList<QStringList> rows;
    while (q.next()) {
        QStringList row;
        // The twelve columns follow the SELECT list. 0 (WDATE) and 8 (CHNGDATE) are shown as days,
        // the others as the database's text, so moving a column means moving these numbers too.
        for (int col = 0; col < 12; ++col)
            row << (col == 0 || col == 8 ? day(q.value(col)) : q.text(col));
        rows << row;
    }
    return rows;
}

const QStringList& clientLogDetailHeadings() {
    // Built once, at the first call. The order must match the row assembled in clientLogDetail,
    // position by position.
    static const QStringList headings{"Code",
                                      "Name",
                                      "Address1",
                                      "Address2",
                                      "Pincode",
                                      "City",
                                      "State",
                                      "Phnos",
                                      "Mobile No",
                                      "Pan No",
                                      "Group Cd",
                                      "DP Code",
                                      "DP A/c No",
                                      "Short Name",
                                      "BROK DECIMAL",
                                      "BRANCH",
                                      "GROUP CLIENT",
                                      "SUB BRANCH",
                                      "TRXN TAX",
                                      "STAMP DUTY",
                                      "STAX",
                                      "Brokerage Method",
                                      "Contract Note Generate"};
    return headings;
}

QList<QStringList> clientLogDetail(const Session& s, const QString& code, const QString& exchange, const QDate& from,
                                   const QDate& to, ChangeKind kind) {
    db::Params params{code};
    params.append(daysOf(from, to)).add(statusOf(kind));
    auto clients = s.db().query(
        QStringLiteral("SELECT CHNGDATE, PAR_CODE, PAR_NAME, PAR_ADD1, PAR_ADD2, PAR_ADD3, PAR_ADD4, PINCODE, CITY, "
                       "STATE, PHNOS, MOBILENOS, ITAXNO, GROUPCODE, BRANCHIND, GROUPCLIENT, SUBBRANCHIND FROM %1 "
                       "WHERE PAR_CODE = ? AND CHNGDATE >= ? AND CHNGDATE < ? AND STATUS = ? ORDER BY CHNGDATE")
            .arg(s.table(tables::CUPARTYMST_LOG)),
        params);
    // The stamp stays apart from the displayed values because it serves only to find the settings
    // row.
    struct Version {
        QDateTime stamp;
        QStringList client;
    };
    QList<Version> versions;
    while (clients.next()) {
        Version v{clients.value(0).toDateTime(), {}};
        // Column 0 is the stamp, so PAR_CODE lands at client[0] and SUBBRANCHIND, column 16, at
        // client[15].
        for (int col = 1; col < 17; ++col)
            v.client << clients.text(col);
        versions << v;
    }
    // The stamps of the first and last version bound the next query, so there must be at least
    // one.
    if (versions.isEmpty())
        return {};
    // The settings rows a second either side of the range, for the pairing.
    db::Params around{code, exchange, statusOf(kind), versions.first().stamp.addMSecs(-kSameSaveMs),
                      versions.last().stamp.addMSecs(kSameSaveMs)};
    // The depository columns are kept only where an older installation's
    // settings log still carries them.
    QString depository;
    // An absent column is selected as NULL, which keeps the columns after it at the same
    // positions.
    for (const char* column : {"DPID", "DPCLIENTID"})
        depository += ColumnExists(s, tables::CUPARTYMST_FIXES_LOG.text(), QLatin1String(column))
                          ? QLatin1String(column) + QStringLiteral(", ")
                          : QStringLiteral("NULL, ");
    // Both bounds are inclusive. Versions at 10:00:00 and 15:30:00 read settings from 09:59:59 to
    // 15:30:01.
    auto settings = s.db().query(
        QStringLiteral("SELECT CHNGDATE, %2SHORTCODE, BROKUPTODECIMAL, TRANSACTIONFEEAPPLIED, "
                       "STAMPDUTYAPPLIED, STAXMETHOD, BROKERAGEMETHOD, CONTRACTGENERATE FROM %1 WHERE PARTY_CD = ? "
                       "AND EXCHANGE = ? AND STATUS = ? AND CHNGDATE >= ? AND CHNGDATE <= ? ORDER BY CHNGDATE")
            .arg(s.table(tables::CUPARTYMST_FIXES_LOG), depository),
        around);
    QList<std::pair<QDateTime, QStringList>> saved;
    while (settings.next()) {
        QStringList row;
        for (int col = 1; col < 10; ++col)
            row << settings.text(col);
        saved << std::pair{settings.value(0).toDateTime(), row};
    }
    QList<QStringList> rows;
    for (const Version& v : versions) {
        // The settings row of the same save: the nearer one within the second.
        const QStringList* nearest = nullptr;
        // One more than the limit, with a strict comparison below: 1000 ms apart still pairs, 1001
        // does not. Of settings rows 600 ms before and 300 ms after a version the second wins; at
        // equal distance the earlier one stays.
        qint64 best = kSameSaveMs + 1;
        for (const auto& [stamp, row] : saved)
            if (const qint64 apart = qAbs(stamp.msecsTo(v.stamp)); apart < best) {
                best = apart;
                // Points into `saved`, which must not change while the rows are built.
                nearest = &row;
            }
        // A version with no settings row for this exchange within the second is left out of the
        // result.
        if (!nearest)
            continue;
        const QStringList& c = v.client;
        const QStringList& f = *nearest;
        // Sixteen client values, the four address parts joined in pairs, give 14 cells; the nine
        // settings values bring them to 23. The settings are split around the branch and group
        // cells to follow the headings.
        rows << QStringList{c[0],
                            c[1],
                            c[2] + QLatin1Char(' ') + c[3],
                            c[4] + QLatin1Char(' ') + c[5],
                            c[6],
                            c[7],
                            c[8],
                            c[9],
                            c[10],
                            c[11],
                            c[12],
                            f[0],
                            f[1],
                            f[2],
                            f[3],
                            c[13],
                            c[14],
                            c[15],
                            f[4],
                            f[5],
                            f[6],
                            f[7],
                            f[8]};
    }
    return rows;
}

// With rows {A, Pune}, {A, Delhi}, {A, Delhi} the result is the single cell (1, 1): each row is
// compared with the one directly above, not with the first.
QList<std::pair<int, int>> changedCells(const QList<QStringList>& rows) {
    QList<std::pair<int, int>> cells;
    for (int row = 1; row < rows.size(); ++row) {
        if (rows[row].value(0).isEmpty())
            continue;
        // value() yields an empty string past the end of a shorter row above, so an extra cell
        // counts as changed only when it holds text.
        for (int col = 0; col < rows[row].size(); ++col)
            if (rows[row][col] != rows[row - 1].value(col))
                cells << std::pair{row, col};
    }
    return cells;
}

}  // namespace velto::reports::compliance
