/*
 * Turns an amount given as digits into rupees and paise in words, working on the text itself so
 * that no number type limits its size. The amount is split at the point, the rupees are read in
 * groups of the Indian scale, and the joined words are upper-cased last.
 */
#include "CustodianWords.h"

#include "common/AmountWords.h"

namespace velto::contracts::custodian {

namespace {

// The words of whole rupees written as digits without leading zeros.
QString rupeeWords(const QString& digits) {
    QString text;
    QString rest = digits;
    if (rest.size() > 9) {
        // The last nine digits hold crore and below; those before them count arabs. 123456789012
        // splits into 123 and 456789012, and 123 goes through this function again.
        const QString arabs = rest.left(rest.size() - 9);
        rest = rest.right(9);
        // Up to 99 arab the count is a pair of digits; beyond, it counts in words itself.
        const QString count = arabs.size() <= 2 ? twoDigitWords(arabs.toInt()) : rupeeWords(arabs).trimmed();
        if (!count.isEmpty())
            text = count + QStringLiteral(" Arab");
    }
    // Padding gives each group a fixed place: 117026 becomes 000117026, read as 00, 01, 17, 0 and
    // 26.
    const QString d = rest.rightJustified(9, QLatin1Char('0'));
    const std::pair<int, const char*> groups[] = {{d.mid(0, 2).toInt(), " Crore"},
                                                  {d.mid(2, 2).toInt(), " Lakh"},
                                                  {d.mid(4, 2).toInt(), " Thousand"},
                                                  {d.mid(6, 1).toInt(), " Hundred"},
                                                  {d.mid(7, 2).toInt(), ""}};
    for (const auto& [n, name] : groups)
        if (n != 0)
            text += QLatin1Char(' ') + twoDigitWords(n) + QLatin1String(name);
    return text;
}

}  // namespace

QString custodianAmountInWords(const QString& amount) {
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    QString rupees = point < 0 ? amount : amount.left(point);
    // rupeeWords goes by the number of digits, so leading zeros have to be removed first. "0.50"
    // leaves no digits and so no rupee words.
    while (rupees.startsWith(QLatin1Char('0')))
        rupees.remove(0, 1);
    QString paise = point < 0 ? QString() : amount.mid(point + 1, 2);
    if (paise.size() == 1)
        paise += QLatin1Char('0');
    QString text = rupeeWords(rupees);
    if (!paise.isEmpty() && paise.toInt() != 0)
        text += QStringLiteral(" AND ") + twoDigitWords(paise.toInt()) + QStringLiteral(" PAISA ");
    return (text + QStringLiteral(" ONLY ")).toUpper();
}

}  // namespace velto::contracts::custodian
