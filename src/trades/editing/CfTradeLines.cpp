/*
 * Turns the text lines of a trade file into rows of values for the work table, without touching a
 * database. readCfTradeLines splits each line, checks its field count and trade date, and gives it
 * to lineRow, which converts the fields and asks `misfit` about each value. A line ends up either
 * as one row or as one bad-line entry, and reading goes on after a bad one. Only a first line of
 * another day stops the reading.
 */
#include "CfTradeLines.h"

#include <cmath>

namespace velto::trades {

namespace {

// The least number of fields: lineRow indexes up to f[29] without checking. Longer lines pass and
// their extra fields are ignored.
constexpr int kFields = 30;

// Three lists run in parallel and must change together: these names, the field numbers in kFieldOf
// and the values in lineRow. The price stands twice there, for TRADEPRICE and NETPRICE, as does
// field 23, for the date and the time.
const QStringList kColumns{"TRADENO",     "TRADESTATUS", "INSTRUMENT_TYPE", "SYMBOL",      "EXPIRYDATE", "STRIKEPRICE",
                           "OPTIONTYPE",  "USERID",      "BUYSELLIND",      "TRN_QTY",     "TRADEPRICE", "NETPRICE",
                           "ORGCLIENTID", "TMID",        "TRADE_DATE",      "TRADE_TIME",  "ORDERNO",    "ORDER_TIME",
                           "EXCHANGE",    "CLIENTCODE",  "MULTIPLIER",      "SECURITYNAME"};

// A whole number of a field, or why not; empty text is NULL.
std::optional<QVariant> wholeField(const QString& text) {
    // Two kinds of nothing: an empty field gives a NULL value, text such as "12a" gives no result,
    // which lineRow reports.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QVariant(n);
}

// Field numbers of the work table's columns, for a refusal.
constexpr int kFieldOf[] = {1, 2, 3, 4, 5, 6, 7, 13, 15, 16, 17, 17, 19, 20, 23, 23, 25, 27, 28, 29, 30, 3};

// A line of at least kFields fields as the work table's values, in its
// column order; a bad field adds the line to `bad`.
std::optional<db::Params> lineRow(const QStringList& f, const QDate& tradeDate, const ColumnMisfit& misfit,
                                  const std::function<void(int, const QString&)>& bad) {
    const auto expiry = files::readDate(f[4].trimmed(), files::DateForm::DdMonYyyyLoose);
    const auto tradeNo = wholeField(f[0]);
    const auto orderNo = wholeField(f[24]);
    if (!expiry) {
        bad(5, QStringLiteral("no expiry date"));
        return std::nullopt;
    }
    if (!tradeNo) {
        bad(1, QStringLiteral("the trade number is no number"));
        return std::nullopt;
    }
    if (!orderNo) {
        bad(25, QStringLiteral("the order number is no number"));
        return std::nullopt;
    }
    // Amounts and quantities are numbers and nothing else; a blank is 0.
    double strike = 0, quantity = 0, price = 0, multiplierRead = 0;
    const std::pair<int, double*> numbers[] = {{5, &strike}, {15, &quantity}, {16, &price}, {29, &multiplierRead}};
    for (const auto& [index, number] : numbers) {
        const files::Parsed<double> read = files::numberOrBlank(f[index]);
        if (!read) {
            bad(index + 1, read.reason());
            return std::nullopt;
        }
        *number = *read;
    }
    // Only the exact text "1" in the side field keeps the sign; any other text turns it. Side "2"
    // with quantity 50 gives -50.
    const double qty = std::round(quantity) * (f[14] == QLatin1String("1") ? 1 : -1);
    const QString option = f[6].trimmed() == QLatin1String("XX") ? QStringLiteral("FX") : f[6].trimmed();
    // numberOrBlank reads a blank as 0, so the text is asked again to keep a blank multiplier
    // NULL.
    const QVariant multiplier = f[29].trimmed().isEmpty() ? QVariant() : QVariant(multiplierRead);
    // The times start at character 13, after the date and a space: "26 MAR 2012 10:15:00" gives
    // "10:15:00". The last value is the contract's name, joined from three fields: FUTIDX, NIFTY
    // and 29MAR2012 give FUTIDXNIFTY29MAR2012, which the insert uses to find the contract's
    // multiplier.
    const QList<QVariant> values{*tradeNo,        f[1],
                                 f[2].trimmed(),  f[3].trimmed(),
                                 *expiry,         strike,
                                 option,          f[12].trimmed(),
                                 f[14],           qty,
                                 price,           price,
                                 f[18].trimmed(), f[19].trimmed().left(5),
                                 tradeDate,       files::from(f[22], 13).trimmed(),
                                 *orderNo,        files::from(f[26], 13).trimmed(),
                                 f[27],           f[28].trimmed(),
                                 multiplier,      f[2] + f[3].trimmed() + f[4].left(9)};
    // The first misfit ends the line, so a line is reported once even if several values do not
    // fit.
    for (qsizetype i = 0; i < cfTradeColumns().size(); ++i)
        if (const QString why = misfit(cfTradeColumns()[i], values[i]); !why.isEmpty()) {
            bad(kFieldOf[i], why);
            return std::nullopt;
        }
    db::Params row;
    for (const QVariant& v : values)
        row.add(v);
    return row;
}

}  // namespace

const QStringList& cfTradeColumns() { return kColumns; }

std::optional<QDate> readCfTradeLines(files::LineReader& lines, const QString& fileName, const QDate& day,
                                      const ColumnMisfit& misfit, QList<db::Params>& rows, files::BadLines& badLines) {
    files::Line line;
    while (lines.next(line)) {
        const QStringList f = line.text.split(QLatin1Char(','));
        const auto bad = [&](int field, const QString& why) {
            badLines.add({fileName, line.number, line.text, QStringLiteral("field %1: %2").arg(field).arg(why)});
        };
        if (f.size() < kFields) {
            bad(int(f.size()), QStringLiteral("%1 fields where %2 are needed").arg(f.size()).arg(kFields));
            continue;
        }
        const auto tradeDate = files::readDate(files::columns(f[22], 1, 11), files::DateForm::DdMonYyyySpaced);
        if (!tradeDate) {
            bad(23, QStringLiteral("no trade date"));
            continue;
        }
        // Applies only while no row and no bad line is recorded. Later lines may be of other days
        // and keep their own date.
        if (rows.isEmpty() && badLines.isEmpty() && *tradeDate != day)
            return *tradeDate;
        // On failure lineRow has already reported the field through `bad`, so nothing is left to
        // do here.
        if (std::optional<db::Params> row = lineRow(f, *tradeDate, misfit, bad))
            rows << *row;
    }
    return std::nullopt;
}

}  // namespace velto::trades
