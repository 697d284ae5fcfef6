#include "DayExpiry.h"

#include "common/Session.h"
#include "schema/Tables.h"

namespace velto::batch {

bool contractsExpire(Session& s, const QString& exchange, const QDate& day, const QString& instrument) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND "
                                        "EXPIRYDATE = TRADE_DATE AND INSTRUMENT_TYPE LIKE ?")
                             .arg(s.table(tables::CUTRNMAST)),
                         {day, exchange, instrument + QLatin1Char('%')});
}

}  // namespace velto::batch
