#include "DailyTaskList.h"

#include "schema/Tables.h"

namespace velto::batch {

db::Query openDailyTasks(Session& session, const QString& exchange, const QDate& from, const QDate& to) {
    return session.db().query(
        QStringLiteral("SELECT DDATE, TRDIMP, RATEIMP, DLYMTM, MARGIMP, MARGPOST, CONTNOTE FROM %1 "
                       "WHERE EXCHANGE = ? AND DDATE >= ? AND DDATE <= ? ORDER BY DDATE")
            .arg(session.table(tables::DAYTASK)),
        {exchange, from, to});
}

}  // namespace velto::batch
