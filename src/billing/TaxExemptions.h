#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::billing {

// One client of the day whose settings on the exchange leave a charge off
// his bill. The flags read as the settings hold them, an empty charge flag
// as "C" (charged); the service-tax method as stored.
struct TaxExemption {
    QString code;
    QString stax;       // STAXMETHOD
    QString nseTax;     // TRANSACTIONFEEAPPLIED
    QString stampDuty;  // STAMPDUTYAPPLIED
    QString tax1;       // TAX1APPLIED
    QString tax2;       // TAX2APPLIED
};

// The list a futures bill run shows before it computes the charges, so that
// a wrong exemption is seen before the bills are posted. It reads only.
namespace TaxExemptions {

// Whether the exchange's parameter row asks for the list (POSTINGPARAMETER "Y").
bool wanted(const Session& s, const QString& exchange);

// The day's clients (the selective one alone when given) exempt from service
// tax, transaction charges or stamp duty, and from TAX1 or TAX2 when those
// are asked for; a client without settings on the exchange is never listed,
// nor any own clearing-member code of the parameter table. In code order.
QList<TaxExemption> list(const Session& s, const QDate& tradeDate, const QString& exchange, const QString& client,
                         bool withTax1, bool withTax2);

}  // namespace TaxExemptions

}  // namespace velto::billing
