/*
 * Reads the exchange's own account code and, only where there is one, looks up whether its
 * settings pay it; otherwise `pays` stays false.
 */
#include "OwnAccount.h"

#include "BrokerageSettings.h"
#include "common/ParameterRow.h"

namespace velto::brokerage {

OwnAccount OwnAccount::read(const Session& s, const QString& exchange) {
    OwnAccount own;
    own.code = ParameterRow::required(s, exchange, {QStringLiteral("COMCMID")}).text(QStringLiteral("COMCMID"));
    if (!own.code.isEmpty())
        own.pays = BrokerageSettings::ofExchange(s, exchange, own.code).value(own.code).pay();
    return own;
}

}  // namespace velto::brokerage
