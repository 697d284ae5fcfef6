/*
 * Reads a stored billing method twice over, once in C++ and once as SQL, and the two must change
 * together or a window and a query would disagree on the same row.
 */
#include "BrokerageMethod.h"

namespace velto {

namespace {

// Null and empty both read as C, which is why an empty service tax method is Charge although its
// fallback is Ignore: "" gives C and Charge, "None" gives N and Ignore.
QChar firstLetter(const std::optional<QString>& stored) {
    return stored && !stored->isEmpty() ? stored->at(0).toUpper() : QChar(u'C');
}

// The first letter of a column in capitals, "C" where it is empty.
QString firstLetterSql(const QString& column) {
    // NULLIF turns empty text into NULL so that COALESCE catches both, as firstLetter does.
    return QStringLiteral("UPPER(SUBSTR(COALESCE(NULLIF(%1, ''), 'C'), 1, 1))").arg(column);
}

}  // namespace

BrokerageMethod brokerageMethodOf(const std::optional<QString>& stored) {
    const QChar first = firstLetter(stored);
    if (first == u'P')
        return BrokerageMethod::Pay;
    if (first == u'I')
        return BrokerageMethod::Ignore;
    return BrokerageMethod::Charge;
}

BrokerageMethod serviceTaxMethodOf(const std::optional<QString>& stored) {
    const QChar first = firstLetter(stored);
    if (first == u'P')
        return BrokerageMethod::Pay;
    if (first == u'C')
        return BrokerageMethod::Charge;
    return BrokerageMethod::Ignore;
}

QString methodText(BrokerageMethod method) {
    switch (method) {
    case BrokerageMethod::Pay:
        return QStringLiteral("Pay");
    case BrokerageMethod::Ignore:
        return QStringLiteral("Ignore");
    // Leaves the switch for the last return, so a value outside the enum also reads Charge.
    case BrokerageMethod::Charge:
        break;
    }
    return QStringLiteral("Charge");
}

QString brokerageMethodOfSql(const QString& column) {
    return QStringLiteral("CASE %1 WHEN 'P' THEN 'Pay' WHEN 'I' THEN 'Ignore' ELSE 'Charge' END")
        .arg(firstLetterSql(column));
}

QString serviceTaxMethodOfSql(const QString& column) {
    return QStringLiteral("CASE %1 WHEN 'P' THEN 'Pay' WHEN 'C' THEN 'Charge' ELSE 'Ignore' END")
        .arg(firstLetterSql(column));
}

}  // namespace velto
