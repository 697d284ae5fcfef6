#include "ChequeSearch.h"

#include "common/Rounding.h"
#include "platform/db/Dialect.h"

#include <cmath>

namespace velto::accounts {

namespace {

constexpr int kAmountWidth = 18;  // a sign, fourteen digits, the point and two decimals

// The value of a cheque number of digits alone; nothing for a text code.
std::optional<qulonglong> chequeValue(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 18)
        return std::nullopt;
    for (const QChar c : trimmed)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    return trimmed.toULongLong();
}

// Blanks as trimmed() takes them off a cheque number's ends.
const QString kBlanks = QStringLiteral(" \t\n\r\v\f");

// The lines whose number, blanks and leading zeros taken off, has the digits
// of a value within from..to: a number of more digits is the greater one,
// one of as many digits compares digit by digit. The server narrows the
// ledger's cheque lines to these, so that a search no longer reads every
// cheque of the exchange; whether a number is digits alone is told by
// chequeValue over what comes back.
QString withinRange(const db::Dialect& d, qulonglong from, qulonglong to, db::Params& params) {
    const auto digitsOf = [](qulonglong value) { return value == 0 ? QString() : QString::number(value); };
    const QString first = digitsOf(from), last = digitsOf(to);
    const QString digits = d.binaryText(QStringLiteral("DIGITS"));
    QStringList conditions;
    if (!first.isEmpty()) {
        conditions << QStringLiteral("(LENGTH(DIGITS) > ? OR (LENGTH(DIGITS) = ? AND %1 >= ?))").arg(digits);
        params.add(int(first.size())).add(int(first.size())).add(first);
    }
    if (last.isEmpty())
        conditions << QStringLiteral("LENGTH(DIGITS) = 0");
    else {
        conditions << QStringLiteral("(LENGTH(DIGITS) < ? OR (LENGTH(DIGITS) = ? AND %1 <= ?))").arg(digits);
        params.add(int(last.size())).add(int(last.size())).add(last);
    }
    return conditions.join(QStringLiteral(" AND "));
}

}  // namespace

QList<ChequePosting> postingsOfCheques(const Session& s, const QString& exchange, const QString& first,
                                       const QString& last) {
    const auto from = chequeValue(first);
    const auto to = chequeValue(last);
    if (!from || !to)
        return {};
    if (*from > *to)
        return {};
    QList<ChequePosting> found;
    db::Params params{kBlanks, kBlanks + QLatin1Char('0'), exchange};
    const QString range = withinRange(s.db().dialect(), *from, *to, params);
    auto q = s.db().query(
        QStringLiteral("SELECT WDATE, PARTY_CD, NARR, CHQNO, DEBIT, CREDIT FROM (SELECT WDATE, PARTY_CD, NARR, "
                       "CHQNO, DEBIT, CREDIT, LTRIM(RTRIM(CHQNO, ?), ?) AS DIGITS FROM %1 "
                       "WHERE CHQNO IS NOT NULL AND EXCHANGE = ?) p WHERE %2 ORDER BY WDATE, PARTY_CD, CHQNO")
            .arg(s.table(tables::PARTYTRN), range),
        params);
    while (q.next()) {
        const auto cheque = chequeValue(q.text(3));
        if (cheque && *from <= *cheque && *cheque <= *to)
            found.append({q.date(0), q.text(1), q.text(2), q.text(3), q.number(4), q.number(5)});
    }
    return found;
}

QString chequeListAmount(double amount) {
    QString text = QString::number(std::abs(roundDecimal(amount, 2)), 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    if (text.size() >= kAmountWidth)  // the first place is the sign's
        return QString(kAmountWidth, QLatin1Char('#'));
    if (amount < 0 && text != QLatin1String(".00"))
        text.prepend(QLatin1Char('-'));
    return text.rightJustified(kAmountWidth, QLatin1Char(' '));
}

}  // namespace velto::accounts
