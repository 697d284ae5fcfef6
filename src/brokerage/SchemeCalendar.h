#pragma once

#include "common/Session.h"

#include <QStringList>

namespace velto::brokerage {

// "The client is on a scheme on the date": a SCHEMEMST row of the client
// covers the date, its scheme is in (or out of) a list, and the client's
// internet introduction date (INTERNET_INTRODATE_FO, empty read as
// 31-12-2050, never) is on or before the date. The exchange plays no part.
struct SchemeCalendar {
    QStringList schemes;
    bool excluding = false;  // schemes other than those listed

    // The normal passes leave to the scheme brokerage the clients on schemes
    // other than "LOT" and "MMC"; the scheme brokerage prices "LOT" and "OB".
    static SchemeCalendar otherThanLotAndMmc() { return {{"LOT", "MMC"}, true}; }
    static SchemeCalendar lotAndOrder() { return {{"LOT", "OB"}, false}; }

    // An EXISTS condition on `clientSql` and `dateSql` (SQL expressions of
    // the outer statement), and its values in the order of its marks.
    QString sql(const Session& s, const QString& clientSql, const QString& dateSql) const;
    db::Params params() const;
};

}  // namespace velto::brokerage
