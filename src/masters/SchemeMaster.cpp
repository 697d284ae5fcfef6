/*
 * Keeps a client's schemes as SCHEMEMST rows of scheme, date range and schedule letter, and logs
 * changes to SCHEMEMST_LOG. The reads list a client's ranges and the schemes of one of them; a
 * save or deletion then names that range by its exact two dates. Both writers call SCHEME_LOG
 * inside their own transaction, so the rows and their log are kept or lost together. Client codes
 * are trimmed before they are bound, in reads and writes alike.
 */
#include "SchemeMaster.h"

#include "platform/files/Files.h"

namespace velto::masters {

namespace {

// Rows of the client in the range: "CLIENTCD = ? AND DATEFR = ? AND DATETO = ?".
db::Params inRange(const QString& client, const SchemeRange& range) { return {client.trimmed(), range.from, range.to}; }

// Its three placeholders take the values of inRange in that order. Both dates must match exactly,
// so a range that merely overlaps is not touched.
const QString kInRange = QStringLiteral("CLIENTCD = ? AND DATEFR = ? AND DATETO = ?");

// HALF-YEARLY is stored as H. The five schedule texts must keep different first letters, or
// scheduleText could not tell them apart.
QString storedSchedule(const QString& shown) { return shown.left(1); }

}  // namespace

QString SchemeRange::text() const { return files::writeDdMmYyyy(from) + QLatin1Char('-') + files::writeDdMmYyyy(to); }

SchemeRange openRange() { return {QDate(2000, 1, 1), QDate(2050, 12, 31)}; }

const QList<std::pair<QString, QString>>& schemeList() {
    static const QList<std::pair<QString, QString>> schemes{
        {QStringLiteral("TC"), QStringLiteral("Technology Charges")},
        {QStringLiteral("OB"), QStringLiteral("Order-wise Brokerage")},
        {QStringLiteral("LOT"), QStringLiteral("F & O Lot-wise Brokerage")},
        {QStringLiteral("FODMC"), QStringLiteral("Daily Maintenance Charges-FO")},
        {QStringLiteral("FOTBC"), QStringLiteral("Turnover Wise Brokerage-FO")},
        {QStringLiteral("FOMMC"), QStringLiteral("Monthly Maintenance Charges-FO")},
        {QStringLiteral("MMC"), QStringLiteral("Monthly Maintenance Charges")},
    };
    return schemes;
}

const QStringList& scheduleTexts() {
    static const QStringList texts{QStringLiteral("MONTHLY"), QStringLiteral("QUARTERLY"),
                                   QStringLiteral("HALF-YEARLY"), QStringLiteral("YEARLY"),
                                   QStringLiteral("FORTNIGHTLY")};
    return texts;
}

// Q gives QUARTERLY; an empty value, or a letter no text starts with, falls through to the first
// text, so MONTHLY must stay first in the list.
QString scheduleText(const QString& stored) {
    for (const QString& text : scheduleTexts())
        if (!stored.isEmpty() && text.startsWith(stored))
            return text;
    return scheduleTexts().first();
}

QList<SchemeRange> schemeRanges(const Session& s, const QString& client) {
    QList<SchemeRange> ranges;
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT DATEFR, DATETO FROM %1 WHERE CLIENTCD = ? ORDER BY DATEFR")
                              .arg(s.table(tables::SCHEMEMST)),
                          {client.trimmed()});
    while (q.next())
        ranges.append({q.date(0), q.date(1)});
    return ranges;
}

// Keyed by scheme code; should a range hold a scheme twice, the row read last wins.
QHash<QString, QString> schemesOf(const Session& s, const QString& client, const SchemeRange& range) {
    QHash<QString, QString> schemes;
    auto q = s.db().query(
        QStringLiteral("SELECT SCHEME, SCHEDULE FROM %1 WHERE %2").arg(s.table(tables::SCHEMEMST), kInRange),
        inRange(client, range));
    while (q.next())
        schemes.insert(q.text(0), q.text(1));
    return schemes;
}

std::optional<QDate> latestSchemeEnd(const Session& s, const QString& client) {
    const QVariant latest =
        s.db().scalar(QStringLiteral("SELECT MAX(DATETO) FROM %1 WHERE CLIENTCD = ?").arg(s.table(tables::SCHEMEMST)),
                      {client.trimmed()});
    // MAX over no rows still answers one row, holding NULL.
    if (latest.isNull())
        return std::nullopt;
    return db::toDateTime(latest).date();
}

void saveSchemes(const Session& s, const SchemeSave& save) {
    const QString table = s.table(tables::SCHEMEMST);
    const QString client = save.client.trimmed();
    db::Transaction transaction(s.db());
    // Clearing the range first lets the ticked schemes be inserted afresh; an unticked one is gone
    // simply because it is not inserted again.
    if (!save.newRange)
        s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, kInRange), inRange(client, save.selected));
    const SchemeRange range = save.newRange.value_or(save.selected);
    for (const SchemeChoice& choice : save.choices) {
        if (!choice.ticked)
            continue;
        // A new start of 01-04-2024 ends the selected range's row on 31-03-2024, so the two ranges
        // meet without a gap or a shared day. A scheme without a row in the selected range updates
        // nothing and only gets its new row.
        if (save.newRange) {
            // The new DATETO and the scheme come first because their placeholders precede those of
            // kInRange.
            db::Params closing{range.from.addDays(-1), choice.scheme, client, save.selected.from, save.selected.to};
            s.db().execute(QStringLiteral("UPDATE %1 SET DATETO = ? WHERE SCHEME = ? AND %2").arg(table, kInRange),
                           closing);
        }
        s.db().execute(
            QStringLiteral("INSERT INTO %1 (CLIENTCD, SCHEME, DATEFR, DATETO, SCHEDULE) VALUES (?, ?, ?, ?, ?)")
                .arg(table),
            {client, choice.scheme, range.from, range.to, storedSchedule(choice.schedule)});
    }
    SCHEME_LOG(s, save, {});
    transaction.commit();
}

int deleteSchemeRange(const Session& s, const SchemeSave& save) {
    db::Transaction transaction(s.db());
    const int deleted =
        s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::SCHEMEMST), kInRange),
                       inRange(save.client, save.selected));
    // Without its new range the copy makes SCHEME_LOG write the selected range and the status
    // DELETE.
    SchemeSave ofSelected = save;
    ofSelected.newRange.reset();
    SCHEME_LOG(s, ofSelected, QStringLiteral("D"));
    transaction.commit();
    return deleted;
}

void SCHEME_LOG(const Session& s, const SchemeSave& save, const QString& marker) {
    // Read once, so that all rows of a save carry the same date and time.
    const QDateTime now = s.db().serverNow();
    const SchemeRange range = save.newRange.value_or(save.selected);
    const QList<SchemeChoice> logged = marker.isEmpty() ? save.choices : save.choices.mid(0, 1);
    for (const SchemeChoice& choice : logged) {
        QString status = choice.ticked ? QStringLiteral("ADD") : QStringLiteral("DEL");
        if (!marker.isEmpty() && !save.newRange)
            status = QStringLiteral("DELETE");
        s.db().execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, SCHEME, DATEFR, DATETO, USERID, STATUS, CHNGDATE, "
                                      "CHNGTIME, MACHINEIP, SCHEDULE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(s.table(tables::SCHEMEMST_LOG)),
                       {save.client.trimmed(), choice.scheme, range.from, range.to, save.userId, status, now.date(),
                        now.toString(QStringLiteral("HH:mm:ss")), save.machineIp, storedSchedule(choice.schedule)});
    }
}

}  // namespace velto::masters
