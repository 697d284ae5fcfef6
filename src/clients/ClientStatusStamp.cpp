/*
 * Keeps the note of who last saved a client and turns it into one line of text. Write replaces the
 * note by a delete and an insert and opens no transaction itself, so it relies on the caller's:
 * without one, a failed insert would lose the old note.
 */
#include "ClientStatusStamp.h"

#include "common/UserId.h"

namespace velto::clients {

namespace {
const QString kRemark = QStringLiteral("CUPARTYMST");
}

// The fixed words stay when parts are missing: without a date and time the line ends in " on ()".
QString statusLine(const StatusStamp& stamp) {
    return stamp.code + QStringLiteral(" Code ") + stamp.status + QStringLiteral(" by ") + stamp.userId +
           QStringLiteral(" on ") + stamp.date.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char('(') + stamp.time +
           QLatin1Char(')');
}

void ClientStatusStamp::write(const QString& code, const QString& status, const QString& exchange) {
    auto& c = s_.db();
    const QString table = s_.table(tables::CUPARTYMST_STATUS);
    // One reading gives both the day and the time, so a save at midnight cannot pair the old day
    // with the new time.
    const QDateTime now = c.serverNow();
    // Only rows with this REMARK go; rows of the same client under another one stay.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE REMARK = ? AND CODE = ?").arg(table), {kRemark, code});
    c.execute(QStringLiteral("INSERT INTO %1 (CHNGDATE, CHNGTIME, USERID, MACHINEIP, REMARK, CODE, STATUS, EXCHANGE) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(table),
              {now.date(), now.time().toString(QStringLiteral("HH:mm:ss")), normalisedUserId(s_.vars.loginUserId),
               s_.vars.machineIp, kRemark, code, status, exchange});
}

QString ClientStatusStamp::line(const QString& code) const {
    const auto row =
        s_.db().queryRow(QStringLiteral("SELECT CODE, STATUS, USERID, CHNGDATE, CHNGTIME FROM %1 WHERE CODE = ?")
                             .arg(s_.table(tables::CUPARTYMST_STATUS)),
                         {code});
    if (!row)
        return {};
    // The positions follow the SELECT list, which is in the order of StatusStamp's members; change
    // all three together.
    return statusLine({row->text(0), row->text(1), row->text(2), row->date(3), row->text(4)});
}

void ClientStatusStamp::removeClient(const QString& code) {
    s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE CODE = ?").arg(s_.table(tables::CUPARTYMST_STATUS)), {code});
}

}  // namespace velto::clients
