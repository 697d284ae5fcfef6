/*
 * Takes apart a combined TAX4 charge into the stamp, turnover tax and TAX1 it contains, its own
 * charge and the service tax on that. The split is worked out in memory for a new bill and in SQL
 * for stored ones. A filled control column marks a charge as held inside TAX4; later rewrites test
 * that mark to decide where an amount goes. After such a rewrite the own share has to be spread
 * again, and the check for shortfalls reads the result.
 */
#include "Tax4Split.h"

#include "BillSetup.h"
#include "RateBook.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

// With TAX4 30, stamp 5, turnover tax 7, flags "110" and a rate of 18, the stamp and turnover tax
// move and 18 is left: 15.25 own charge and 2.75 service tax.
Tax4Split splitTax4(double tax4, double stamp, double turnoverTax, double tax1, const QString& flags, double staxRate) {
    Tax4Split split;
    // A flag string shorter than the position counts as not moving that charge.
    const auto moves = [&](int place) { return flags.size() > place && flags.at(place) == u'1'; };
    if (moves(0))
        split.stamp = stamp;
    if (moves(1))
        split.turnoverTax = turnoverTax;
    if (moves(2))
        split.tax1 = tax1;
    // Can be negative when the moved charges exceed TAX4; nothing is cut off at 0.
    const double own = tax4 - split.stamp.value_or(0) - split.turnoverTax.value_or(0) - split.tax1.value_or(0);
    bool numeric = false;
    const int asNumber = flags.toInt(&numeric);
    // Empty or all-zero flags such as "000" leave TAX4 whole, with no service tax taken out of it.
    // Text that isn't a number does not stop here.
    if (flags.isEmpty() || (numeric && asNumber == 0)) {
        split.tax4 = roundDecimal(own, 2);
        return split;
    }
    split.tax4 = roundDecimal(own / (1 + staxRate / 100), 2);
    // Taken as the remainder instead of from the rate, so the two amounts add up to the rounded
    // share.
    split.staxInTax4 = roundDecimal(own - split.tax4, 2);
    return split;
}

Tax4Columns splitColumns(bool split, const QVariant& tax4, const QVariant& stamp, const QVariant& turnoverTax,
                         const QVariant& tax1, const QString& flags, double staxRate) {
    // Starts with the charges as passed and all control columns null, which is how an unsplit bill
    // is stored.
    Tax4Columns out{stamp, turnoverTax, tax1, {}, {}, {}, {}, {}};
    if (!split)
        return out;
    const Tax4Split parts =
        splitTax4(tax4.toDouble(), stamp.toDouble(), turnoverTax.toDouble(), tax1.toDouble(), flags, staxRate);
    // Adding 0.0 turns a negative zero into a plain 0.
    const auto stored = [](double v) { return QVariant(roundDecimal(v, 2) + 0.0); };
    // A moved charge of 0 still fills its control column, since null there would mean that the
    // charge stands outside TAX4.
    const auto move = [&](const std::optional<double>& part, QVariant& control, QVariant& charge) {
        if (part) {
            control = stored(*part);
            charge = 0.0;
        }
    };
    move(parts.stamp, out.controlStamp, out.stamp);
    move(parts.turnoverTax, out.controlTrnx, out.turnoverTax);
    move(parts.tax1, out.controlTax1, out.tax1);
    out.controlTax4 = stored(parts.tax4);
    if (parts.staxInTax4)
        out.controlStaxTax4 = stored(*parts.staxInTax4);
    return out;
}

QString tax4Flags(const BillSetup& setup, const QString& client) {
    // No row gives empty flags, which splitTax4 takes as nothing to move.
    const RateRow* row = setup.rates.firstRow(setup.day.exchange, QStringLiteral("TAX4"), setup.placeOf(client),
                                              kClientThenDefault, true);
    return row ? row->sepTax4 : QString();
}

QString rewriteCharge(const Tax4Part& part, const QString& bill, const QString& value) {
    const QString control = bill + u'.' + QLatin1String(part.control);
    // Both assignments test the control column as it was before the update, so exactly one of the
    // two takes the value. The value's text appears twice: a placeholder in it would need its
    // parameter bound twice.
    return QStringLiteral(
               "%1 = CASE WHEN %2 IS NULL THEN %3 ELSE 0 END, "
               "%4 = CASE WHEN %2 IS NULL THEN NULL ELSE COALESCE(%3, 0) END")
        .arg(QLatin1String(part.charge), control, value, QLatin1String(part.control));
}

// Call it after a charge inside TAX4 was rewritten. If the stamp in the example of splitTax4 rises
// from 5 to 6, 17 is left, which becomes 14.41 and 2.59.
void respreadTax4(Session& s, const BillSetup& setup, BillType type, const QString& client) {
    const db::Dialect& d = s.db().dialect();
    const SqlCondition bills = billRows(type, QStringLiteral("b"), setup.day.tradeDate, setup.day.exchange, client);
    const QString own = QStringLiteral(
        "(COALESCE(b.TAX4, 0) - COALESCE(b.CONTROL_STAMP, 0) - COALESCE(b.CONTROL_TRNX, 0) - "
        "COALESCE(b.CONTROL_TAX1, 0))");
    // As the split works it out in memory: the stored own charge first, the
    // service tax the exact remainder after it.
    const QString ownCharge =
        d.roundSql(d.decimalSql(own) + QStringLiteral(" / (1 + %1 / 100)").arg(d.decimalSql(QStringLiteral("?"))), 2);
    const double rate = setup.day.brokerageStaxRate;
    // The rate is bound twice because the own charge is written into the text twice, once for
    // itself and once inside the remainder. Bills with no moved charge are left as they are.
    s.db().execute(QStringLiteral("UPDATE %1 AS b SET CONTROL_TAX4 = %2, CONTROL_STAX_TAX4 = %3 WHERE %4 AND "
                                  "(b.CONTROL_STAMP IS NOT NULL OR b.CONTROL_TRNX IS NOT NULL OR "
                                  "b.CONTROL_TAX1 IS NOT NULL)")
                       .arg(s.table(tables::CUBILL), ownCharge,
                            d.roundSql(d.decimalSql(own) + QStringLiteral(" - ") + ownCharge, 2), bills.sql),
                   db::Params{rate, rate}.append(bills.params));
}

QStringList tax4ShortOfItsCharges(Session& s, const BillSetup& setup, BillType type, const QString& client) {
    const SqlCondition bills = billRows(type, QStringLiteral("b"), setup.day.tradeDate, setup.day.exchange, client);
    // Tests the stored own share, so after a rewrite it must follow respreadTax4 to see the new
    // amounts. Bills with an empty CONTROL_TAX4 do not match.
    db::Query q = s.db().query(QStringLiteral("SELECT b.BILLNO, b.TAX4, b.CONTROL_STAMP, b.CONTROL_TRNX, "
                                              "b.CONTROL_TAX1, b.CONTROL_TAX4 FROM %1 b WHERE %2 AND "
                                              "b.CONTROL_TAX4 < 0 ORDER BY b.BILLNO")
                                   .arg(s.table(tables::CUBILL), bills.sql),
                               bills.params);
    // Reads from the query's current row, so it is usable only inside the loop; an empty amount
    // prints as 0.00.
    const auto money = [&q](int column) { return QString::number(q.isNull(column) ? 0 : q.number(column), 'f', 2); };
    QStringList found;
    while (q.next())
        found << QStringLiteral("%1: TAX4 %2, stamp %3, turnover tax %4, TAX1 %5, own share %6")
                     .arg(q.text(0), money(1), money(2), money(3), money(4), money(5));
    return found;
}

QString tax4ShortNote(const QStringList& bills) {
    // An empty list still yields the heading.
    return QStringLiteral(
               "TAX4 is less than the charges it holds on these bills; their accounts are credited the "
               "charges in full and TAX4's own account the difference:\n") +
           bills.join(u'\n');
}

}  // namespace velto::billing
