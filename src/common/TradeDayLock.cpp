/*
 * Keeps trade changes and bill postings of the same exchange and day apart through named database
 * locks. Changes take the lock shared, a posting takes it alone. Both must get the name from
 * dayLockName, or they would lock different names and never meet.
 */
#include "TradeDayLock.h"

#include "platform/db/Dialect.h"

namespace velto {

namespace {

// Exchange "X" on 01-04-2019 gives "tradeday:X:20190401".
QString dayLockName(const QString& exchange, const QDate& day) {
    return QStringLiteral("tradeday:%1:%2").arg(exchange, day.toString(QStringLiteral("yyyyMMdd")));
}

}  // namespace

bool holdTradeDaysForChange(const Session& s, const QString& exchange, const QDate& from, const QDate& to) {
    db::Connection& c = s.db();
    for (QDate day = from; day.isValid() && day <= to; day = day.addDays(1)) {
        // Stops at the first day refused; the days locked before it stay held until the caller
        // ends its transaction.
        if (!c.dialect().tryLockShared(c, dayLockName(exchange, day)))
            return false;
    }
    return true;
}

bool holdTradeDayForPosting(const Session& s, const QString& exchange, const QDate& day) {
    db::Connection& c = s.db();
    return c.dialect().tryLock(c, dayLockName(exchange, day));
}

QString billPostingBusyMessage(const QString& exchange) {
    return QStringLiteral("Bill Posting of %1 is in progress on another workstation!").arg(exchange);
}

QString tradesBeingChangedMessage(const QString& exchange, const QDate& day) {
    return QStringLiteral(
               "Trades of %1 for %2 are being imported or priced on another workstation! Try again when "
               "that is done.")
        .arg(exchange, day.toString(QStringLiteral("dd-MM-yyyy")));
}

}  // namespace velto
