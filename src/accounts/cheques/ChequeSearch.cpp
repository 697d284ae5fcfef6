#include "ChequeSearch.h"

#include "common/Rounding.h"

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

}  // namespace

QList<ChequePosting> postingsOfCheques(const Session& s, const QString& exchange, const QString& first,
                                       const QString& last) {
    const auto from = chequeValue(first);
    const auto to = chequeValue(last);
    if (!from || !to)
        return {};
    QList<ChequePosting> found;
    auto q = s.db().query(QStringLiteral("SELECT WDATE, PARTY_CD, NARR, CHQNO, DEBIT, CREDIT FROM %1 "
                                         "WHERE CHQNO IS NOT NULL AND EXCHANGE = ? ORDER BY WDATE, PARTY_CD, CHQNO")
                              .arg(s.table(tables::PARTYTRN)),
                          {exchange});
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
