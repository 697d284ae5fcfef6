#include "AmountWords.h"

#include <QStringList>

namespace velto {

namespace {

const QStringList kUnits{QString(),
                         QStringLiteral("One"),
                         QStringLiteral("Two"),
                         QStringLiteral("Three"),
                         QStringLiteral("Four"),
                         QStringLiteral("Five"),
                         QStringLiteral("Six"),
                         QStringLiteral("Seven"),
                         QStringLiteral("Eight"),
                         QStringLiteral("Nine"),
                         QStringLiteral("Ten"),
                         QStringLiteral("Eleven"),
                         QStringLiteral("Twelve"),
                         QStringLiteral("Thirteen"),
                         QStringLiteral("Fourteen"),
                         QStringLiteral("Fifteen"),
                         QStringLiteral("Sixteen"),
                         QStringLiteral("Seventeen"),
                         QStringLiteral("Eighteen"),
                         QStringLiteral("Nineteen")};
const QStringList kTens{QStringLiteral("Twenty"), QStringLiteral("Thirty"), QStringLiteral("Forty"),
                        QStringLiteral("Fifty"),  QStringLiteral("Sixty"),  QStringLiteral("Seventy"),
                        QStringLiteral("Eighty"), QStringLiteral("Ninety")};

// The rupees in words, each group after a blank (none before a crore group).
QString rupeeWords(const QString& digits) {
    const int length = int(digits.size());
    QString words;
    int rest = 0;
    if (length >= 8) {
        // The crores: two digits on the old scale, any number of them written in words beyond it.
        const QString crores = digits.left(length - 7);
        words = (crores.size() <= 2 ? twoDigitWords(crores.toInt()) : rupeeWords(crores).trimmed()) +
                QStringLiteral(" Crore");
        rest = digits.right(7).toInt();
    } else {
        rest = digits.toInt();
    }
    const int lakh = rest / 100000, thousand = rest / 1000 % 100, hundred = rest / 100 % 10, units = rest % 100;
    if (lakh)
        words += QLatin1Char(' ') + twoDigitWords(lakh) + QStringLiteral(" Lakh");
    if (thousand)
        words += QLatin1Char(' ') + twoDigitWords(thousand) + QStringLiteral(" Thousand");
    if (hundred)
        words += QLatin1Char(' ') + kUnits[hundred] + QStringLiteral(" Hundred");
    if (units)
        words += QLatin1Char(' ') + twoDigitWords(units);
    return words;
}

}  // namespace

QString twoDigitWords(int n) {
    if (n < 0 || n > 99)
        return {};
    if (n < 20)
        return kUnits[n];
    const QString& tens = kTens[n / 10 - 2];
    return n % 10 ? tens + QLatin1Char(' ') + kUnits[n % 10] : tens;
}

QString amountInWords(const QString& amount) {
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    QString rupees = point < 0 ? amount : amount.left(point);
    while (rupees.startsWith(QLatin1Char('0')))
        rupees.remove(0, 1);
    QString words = rupees.isEmpty() ? QString() : rupeeWords(rupees);
    if (point >= 0) {
        const QString fraction = amount.mid(point + 1, 2);
        const int paisa = fraction.size() == 1 ? fraction.toInt() * 10 : fraction.toInt();
        if (paisa)
            words += QStringLiteral(" AND ") + twoDigitWords(paisa) + QStringLiteral(" PAISA ");
    }
    return (words + QStringLiteral(" ONLY ")).toUpper();
}

}  // namespace velto
