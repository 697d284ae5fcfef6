/*
 * Spells an amount by splitting it into rupees and paise and the rupees into crore, lakh,
 * thousand, hundred and a last pair of digits. Apart from the single digit of the hundreds, each
 * group ends in twoDigitWords; only a long count of crores goes through rupeeWords again. The
 * groups are built in mixed case with a leading blank, and amountInWords raises the whole text to
 * upper case at the end.
 */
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
// Starts at twenty, so the tens digit is looked up less 2.
const QStringList kTens{QStringLiteral("Twenty"), QStringLiteral("Thirty"), QStringLiteral("Forty"),
                        QStringLiteral("Fifty"),  QStringLiteral("Sixty"),  QStringLiteral("Seventy"),
                        QStringLiteral("Eighty"), QStringLiteral("Ninety")};

// The rupees in words, each group after a blank (none before a crore group).
QString rupeeWords(const QString& digits) {
    // The text is cut by digits, not by value: "12345678" has 8, so "1" is the crores and 2345678
    // the rest, which reads 23 lakh, 45 thousand, 6 hundred and 78.
    const int length = int(digits.size());
    QString words;
    int rest = 0;
    if (length >= 8) {
        // The crores: two digits on the old scale, any number of them written in words beyond it.
        const QString crores = digits.left(length - 7);
        // Each call drops seven digits, so the recursion ends. "1234567890" has the crores "123",
        // which come back as " One Hundred Twenty Three"; trimming takes off the blank that a
        // crore group does not carry.
        words = (crores.size() <= 2 ? twoDigitWords(crores.toInt()) : rupeeWords(crores).trimmed()) +
                QStringLiteral(" Crore");
        rest = digits.right(7).toInt();
    } else {
        rest = digits.toInt();
    }
    // The rest has at most seven digits, so it fits an int and the lakhs stay within the 99 that
    // twoDigitWords can spell.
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
    // 45 takes entry 4 - 2, "Forty", then "Five"; 40 stops at the tens, without a trailing blank.
    const QString& tens = kTens[n / 10 - 2];
    return n % 10 ? tens + QLatin1Char(' ') + kUnits[n % 10] : tens;
}

QString amountInWords(qint64 paise) {
    // The size, as unsigned: the most negative count has no positive twin.
    const quint64 size = paise < 0 ? 0 - quint64(paise) : quint64(paise);
    const quint64 rupees = size / 100;
    const int paisa = int(size % 100);
    // Below one rupee there are no rupee words: 5 paise give " AND FIVE PAISA  ONLY ".
    QString words = rupees == 0 ? QString() : rupeeWords(QString::number(rupees));
    if (paisa)
        words += QStringLiteral(" AND ") + twoDigitWords(paisa) + QStringLiteral(" PAISA ");
    return (words + QStringLiteral(" ONLY ")).toUpper();
}

}  // namespace velto
