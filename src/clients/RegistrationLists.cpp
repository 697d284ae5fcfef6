/*
 * Selects clients for registration with exchanges and outside services, as a list in memory or as
 * a text file. The three functions are independent and only read the database. The two file
 * writers stream the query row by row into a TextFileWriter, commit it at the end, and return the
 * number of client lines, which is 0 when nothing matched although the file is still made.
 */
#include "RegistrationLists.h"

#include "common/SettingsRows.h"
#include "platform/files/Files.h"

namespace velto::clients {

QList<PendingClient> pendingRegistrations(const Session& s, const QString& exchange, bool withoutPan,
                                          bool withoutAddress) {
    // Only an export flag of NULL or 'N' counts as pending. A client whose name or group is NULL
    // is not listed, since LIKE and NOT LIKE on NULL are not true in SQL.
    QString sql = QStringLiteral(
                      "SELECT P.PAR_CODE, P.PAR_NAME, P.ITAXNO, P.BRANCHIND FROM %1 P "
                      "JOIN %2 F ON F.PARTY_CD = P.PAR_CODE AND F.EXCHANGE = ? "
                      "WHERE P.PAR_NAME NOT LIKE 'SM-%' AND P.PAR_NAME NOT LIKE 'DM-%' "
                      "AND P.GROUPCODE LIKE 'Sundry%' AND (F.EXPFLAG IS NULL OR F.EXPFLAG = 'N')")
                      .arg(s.table(tables::CUPARTYMST), settingsJoinSql(s));
    if (withoutPan)
        sql += QStringLiteral(" AND P.ITAXNO IS NULL");
    if (withoutAddress)
        sql += QStringLiteral(" AND P.PAR_ADD1 IS NULL");
    QList<PendingClient> pending;
    // The ordering is added last because the optional conditions have to extend the WHERE clause.
    auto q = s.db().query(sql + QStringLiteral(" ORDER BY P.PAR_CODE"), {exchange});
    while (q.next())
        pending.append({q.text(0), q.text(1), q.text(2), q.text(3)});
    return pending;
}

qint64 writeESignProfileFile(const Session& s, const QDate& from, const QDate& to, const QString& path) {
    files::TextFileWriter file(path, files::Encoding::Windows1252);
    qint64 written = 0;
    // With either date invalid the query is skipped, and an empty file is still committed.
    if (from.isValid() && to.isValid()) {
        auto q = s.db().query(QStringLiteral("SELECT PAR_CODE, PAR_NAME, EMAILNO FROM %1 "
                                             "WHERE INTRODATE >= ? AND INTRODATE < ? ORDER BY PAR_CODE")
                                  .arg(s.table(tables::CUPARTYMST)),
                              {from, to.addDays(1)});
        // The upper bound is the day after `to`, exclusive, so an account opened at any time on
        // the last day counts: for 30-04 the test is before 01-05.
        while (q.next()) {
            // Fields left unset stay empty but keep their tabs, so each line has 14 tabs and the
            // e-mail stands in the fourteenth field.
            QStringList fields(15);
            fields[0] = q.text(0);
            fields[1] = q.text(1);
            fields[2] = q.text(0);
            fields[13] = q.text(2);
            file.writeLine(fields.join(QLatin1Char('\t')));
            ++written;
        }
    }
    file.commit();
    return written;
}

qint64 writeCommodityEnableList(const Session& s, const QString& path) {
    // Grouping gives one line per client however many rows he has, and MAX makes a flag 1 when at
    // least one of his rows on that exchange is enabled. A client with rows but none enabled is
    // still listed, with both names empty.
    auto q = s.db().query(QStringLiteral("SELECT X.PARTY_CD, "
                                         "MAX(CASE WHEN X.EXCHANGE = 'MCX' AND X.CL_ENABLED = 'Y' THEN 1 ELSE 0 END), "
                                         "MAX(CASE WHEN X.EXCHANGE = 'NCDEX' AND X.CL_ENABLED = 'Y' THEN 1 ELSE 0 END) "
                                         "FROM %1 X JOIN %2 P ON P.PAR_CODE = X.PARTY_CD "
                                         "WHERE X.EXCHANGE IN ('MCX', 'NCDEX') AND X.PARTY_CD IS NOT NULL "
                                         "AND P.GROUPCODE = 'Sundry Debtors/Creditors' AND P.PAR_NAME NOT LIKE 'DM-%' "
                                         "AND P.PAR_NAME NOT LIKE 'SM-%' AND P.PAR_NAME NOT LIKE 'MTM-%' "
                                         "GROUP BY X.PARTY_CD ORDER BY X.PARTY_CD")
                              .arg(s.table(schema::Table{"PARTYMST_FIXES"}), s.table(schema::Table{"PARTYMST"})));
    files::TextFileWriter file(path, files::Encoding::Utf16LE, files::TextFileWriter::ByteOrderMark::Written);
    file.writeLine(u"Client Segment Enabled");
    qint64 written = 0;
    while (q.next()) {
        // A client enabled only on MCX gives "code|MCX|", and one enabled only on NCDEX gives
        // "code||NCDEX".
        file.writeLine(QStringList{q.text(0), q.integer(1) == 1 ? QStringLiteral("MCX") : QString(),
                                   q.integer(2) == 1 ? QStringLiteral("NCDEX") : QString()}
                           .join(QLatin1Char('|')));
        ++written;
    }
    file.commit();
    return written;
}

}  // namespace velto::clients
