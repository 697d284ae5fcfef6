/*
 * Turns one exported trade into one line of text in the layout asked for. tradeFileLine picks a
 * function that lists the fields in file order, and the list is then joined into a line. Position
 * is all that tells a reader which field is which, so constants and empty fields must keep their
 * places. The NSE, BSE and USE layout takes side and count from the trade's units; the MCX layouts
 * take both from a signed contract count, which mcxContracts works out beforehand from quantity
 * and lot.
 */
#include "TradeFileLayouts.h"

#include "common/Rounding.h"
#include "platform/format/Csv.h"
#include "platform/format/Format.h"

#include <QStringList>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace velto::trades {

namespace {

// Month names are English whatever the machine's language: the takers
// read them so.
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Needs a valid date: an invalid one has month 0 and would index before the table. Month 3 reads
// entry 2 and gives MAR, or Mar without capitals.
QString month(const QDate& d, bool capitals) {
    const QString m = QLatin1String(kMonths[d.month() - 1]);
    return capitals ? m : m.left(1) + m.mid(1).toLower();
}

// Pads with a zero to two places: 5 gives 05, 16 stays 16.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Day, month in capitals and year without separators; an invalid expiry leaves the field empty.
QString expiryForm(const QDate& d) {
    return d.isValid() ? twoDigits(d.day()) + month(d, true) + QString::number(d.year()) : QString();
}

// "16 DEC 2026 10:15:01": the day, then the stored time text.
QString dateTimeForm(const QDate& d, const QString& time, bool capitals) {
    // The space is added whether or not there is a day, so an invalid date with a time gives the
    // time with a space before it.
    const QString day =
        d.isValid() ? QStringLiteral("%1 %2 %3").arg(twoDigits(d.day()), month(d, capitals)).arg(d.year()) : QString();
    return day + QLatin1Char(' ') + time;
}

// The two number forms belong to different layouts: this one to NSE, BSE and USE, the next to MCX.
// In both a missing value gives an empty field, not a zero.
QString databaseForm(const std::optional<double>& v) { return v ? format::databaseNumberText(*v) : QString(); }
QString plain(const std::optional<double>& v) { return v ? format::plainForm(*v) : QString(); }

// Rounds to a whole number with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
qint32 wholeHalfEven(double value) {
    const double r = roundDecimal(value, 0, RoundingRule::HalfEven);
    // The range is tested before the cast because converting a double that does not fit an integer
    // is undefined in C++. The finite test also catches NaN, which would pass both comparisons.
    if (!std::isfinite(r) || r > std::numeric_limits<qint32>::max() || r < std::numeric_limits<qint32>::min())
        throw std::overflow_error("contract count outside the 32-bit range");
    return static_cast<qint32>(r);
}

QStringList nseFields(const ExportedTrade& t, bool clientCode) {
    // The sign of the units becomes the side and their size the count: -3 units give side 2 and
    // count 3. Missing units give side 1 with an empty count.
    const QString side = t.units && *t.units < 0 ? QStringLiteral("2") : QStringLiteral("1");
    const QString contracts = t.units ? format::databaseNumberText(std::abs(*t.units)) : QString();
    // The price is rounded to four decimals before it becomes text; the MCX layouts write theirs
    // without this step.
    const std::optional<double> price =
        t.tradePrice ? std::optional<double>(roundDecimal(*t.tradePrice, 4)) : std::nullopt;
    // The test uses the trade's original client id even when the client code is the one written to
    // the file.
    const QString own = t.orgClientId == t.tmId ? QStringLiteral("2") : QStringLiteral("1");
    const QString traded = dateTimeForm(t.tradeDate, t.tradeTime, true);
    // A line has 28 fields. The two empty ones after the option type hold places 8 and 9, and the
    // trade's date and time fill both 23 and 24.
    return {t.tradeNo,
            QStringLiteral("11"),
            t.instrumentType,
            t.symbol,
            expiryForm(t.expiryDate),
            databaseForm(t.strikePrice),
            t.optionType,
            QString(),
            QString(),
            QStringLiteral("1"),
            QStringLiteral("RL"),
            QStringLiteral("1"),
            t.userId,
            QStringLiteral("11"),
            side,
            contracts,
            databaseForm(price),
            own,
            clientCode ? t.clientCode : t.orgClientId,
            t.tmId,
            QStringLiteral("OPEN"),
            QStringLiteral("UNCOVER"),
            traded,
            traded,
            t.orderNo,
            QStringLiteral("Nil"),
            dateTimeForm(t.tradeDate, t.orderTime, true),
            t.ctclId};
}

// The trade and its contract, as both MCX layouts open a line; `layout` is
// the layout's own code in the third field.
QStringList mcxContract(const ExportedTrade& t, const QString& layout) {
    // These are fields 1 to 8, so the lists added by the two callers start at field 9.
    return {t.tradeNo,
            QStringLiteral("11"),
            layout,
            t.instrumentType,
            t.symbol,
            expiryForm(t.expiryDate),
            plain(t.strikePrice),
            t.optionType};
}

QStringList mcxFtpFields(const ExportedTrade& t, bool clientCode, qint32 contracts) {
    // MCX dates carry the month as Dec, where the other layout has DEC.
    const QString traded = dateTimeForm(t.tradeDate, t.tradeTime, false);
    const QString ordered = dateTimeForm(t.tradeDate, t.orderTime, false);
    // Gives 32 fields in all. Only a count above zero is side 1, so a count of 0 is written as
    // side 2 with 0 contracts. The count is widened to 64 bits before its sign is dropped, as the
    // lowest 32-bit value has no positive counterpart in 32 bits.
    return mcxContract(t, QStringLiteral("4")) + QStringList{QStringLiteral(" "),
                                                             t.symbol,
                                                             QStringLiteral("1"),
                                                             QStringLiteral("RL"),
                                                             QStringLiteral("1"),
                                                             t.userId,
                                                             QStringLiteral("0"),
                                                             contracts > 0 ? QStringLiteral("1") : QStringLiteral("2"),
                                                             QString::number(std::abs(qint64(contracts))),
                                                             plain(t.tradePrice),
                                                             QStringLiteral("1"),
                                                             clientCode ? t.clientCode : t.orgClientId,
                                                             QStringLiteral("4"),
                                                             QString(),
                                                             t.tmId,
                                                             QString(),
                                                             traded,
                                                             traded,
                                                             t.orderNo,
                                                             QString(),
                                                             QString(),
                                                             ordered,
                                                             ordered,
                                                             t.ctclId};
}

QStringList mcxPlainFields(const ExportedTrade& t, bool clientCode, qint32 contracts) {
    const QString traded = dateTimeForm(t.tradeDate, t.tradeTime, false);
    // Gives 26 fields and ends at the order number, without the order time and the last id of the
    // FTP layout. User, side, count, price and client stand at the same places in both, 14, 16,
    // 17, 18 and 20, and the side and count follow the same rules.
    return mcxContract(t, QStringLiteral("2")) + QStringList{QStringLiteral(" 6"),
                                                             QStringLiteral("7"),
                                                             QStringLiteral("8"),
                                                             QStringLiteral("9"),
                                                             QStringLiteral("10"),
                                                             t.userId,
                                                             QStringLiteral("0"),
                                                             contracts > 0 ? QStringLiteral("1") : QStringLiteral("2"),
                                                             QString::number(std::abs(qint64(contracts))),
                                                             plain(t.tradePrice),
                                                             QStringLiteral("17"),
                                                             clientCode ? t.clientCode : t.orgClientId,
                                                             QStringLiteral("19"),
                                                             t.tmId,
                                                             QStringLiteral("21"),
                                                             traded,
                                                             traded,
                                                             t.orderNo};
}

}  // namespace

// The contract count is ignored for the NSE, BSE and USE layout. The line comes back without its
// line end, which the export adds.
QString tradeFileLine(TradeFileLayout layout, const ExportedTrade& trade, bool clientCode, qint32 contracts) {
    switch (layout) {
    case TradeFileLayout::NseBseUse:
        return format::layoutLine(nseFields(trade, clientCode));
    case TradeFileLayout::McxFtp:
        return format::layoutLine(mcxFtpFields(trade, clientCode, contracts));
    case TradeFileLayout::McxPlain:
        return format::layoutLine(mcxPlainFields(trade, clientCode, contracts));
    }
    return {};
}

// Rounds twice, first the quantity and then the quotient, and keeps the sign that later decides
// the side. With a lot of 100, a quantity of 250 gives 2.5 and so 2 contracts, 350 gives 4 and
// -250 gives -2. The lot must not be zero, as the quotient would not be finite; the export refuses
// such trades before it gets here.
qint32 mcxContracts(double quantity, double lot) {
    return wholeHalfEven(static_cast<double>(wholeHalfEven(quantity)) / lot);
}

}  // namespace velto::trades
