#pragma once

#include <QString>

namespace velto::db {

// A change refused because a view reads what it changes: the view is named,
// since a site's own view is the site's to drop or change, and the change
// cannot be made while it stands. `what` is "field BILLNO" or "table T".
inline QString readByViewInWords(const QString& what, const QString& view) {
    return QStringLiteral("%1 is read by the view %2, which must be dropped or changed before the %3 can change")
        .arg(what, view.section(QLatin1Char('.'), -1).remove(QLatin1Char('"')).toUpper(),
             what.section(QLatin1Char(' '), 0, 0));
}

}  // namespace velto::db
