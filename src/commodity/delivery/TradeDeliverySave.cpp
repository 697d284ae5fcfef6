/*
 * Checks a grid of keyed delivery trades and stores it in DELTRADE with one INSERT.
 * saveTradeDeliveries runs gridFault over the rows' texts, then checks parties, contracts,
 * expiries and zero values while it collects the values to store. The first fault ends the run
 * with a Refused result before the transaction opens, so a grid with one bad row stores nothing.
 * commodityContract stands apart as a lookup of one contract's expiry and multiplier.
 */
#include "TradeDeliverySave.h"

#include "common/DateText.h"
#include "common/Lookups.h"

#include <QHash>

namespace velto::commodity {

namespace {

constexpr int kIsinLength = 12;

std::optional<double> numberIn(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

RunResult refused(const QString& text) {
    RunResult r;
    r.outcome = Outcome::Refused;
    r.message = {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
    return r;
}

// The grid's own checks, in its order: the first failing one's message.
QString gridFault(const TradeDeliveryRow& r, int row) {
    // Blank tests come before the numeric ones, so an empty quantity is reported as blank and not
    // as non-numeric.
    if (r.party.isEmpty())
        return QStringLiteral("Party code Missing in Row: %1").arg(row);
    if (r.isin.isEmpty())
        return QStringLiteral("IsIn Code is Missing!");
    if (r.isin.size() != kIsinLength)
        return QStringLiteral("IsIn Code must be of 12 characters");
    if (r.contract.isEmpty())
        return QStringLiteral("Contract Name missing");
    if (r.multiplier.isEmpty())
        return QStringLiteral("Multiplier can not blank");
    if (r.qty.isEmpty())
        return QStringLiteral("Qty can not blank");
    if (!numberIn(r.qty))
        return QStringLiteral("Quantity must be numeric");
    if (r.amount.isEmpty())
        return QStringLiteral("Amount is Missing!");
    if (!numberIn(r.amount))
        return QStringLiteral("Amount must be numeric");
    if (r.validity.isEmpty())
        return QStringLiteral("Validity is Missing!");
    if (r.type.isEmpty())
        return QStringLiteral("Type is Missing!");
    return {};
}

// The symbols of the named contracts; a name COCONTRACTS lacks is absent.
QHash<QString, QString> symbolsOf(const Session& s, const QList<TradeDeliveryRow>& rows) {
    // Collects each name once, so a contract used in several rows takes one placeholder.
    QStringList names;
    for (const TradeDeliveryRow& r : rows)
        if (!names.contains(r.contract))
            names << r.contract;
    db::Params params;
    for (const QString& n : names)
        params.add(n);
    QHash<QString, QString> symbols;
    auto q = s.db().query(QStringLiteral("SELECT CONTNAME, SYMBOL FROM %1 WHERE CONTNAME IN (%2)")
                              .arg(s.table(tables::COCONTRACTS), db::placeholders(names.size())),
                          params);
    while (q.next())
        symbols.insert(q.text(0), q.text(1));
    return symbols;
}

}  // namespace

std::optional<CommodityContract> commodityContract(const Session& s, const QString& name) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT EXPIRYDATE, COMULTIPLIER FROM %1 WHERE CONTNAME = ?").arg(s.table(tables::COCONTRACTS)),
        {name});
    // No result means the contract is unknown; a known contract with a NULL COMULTIPLIER comes
    // back with an empty multiplier instead.
    if (!row)
        return std::nullopt;
    return CommodityContract{row->date(0), row->isNull(1) ? std::nullopt : std::optional<double>(row->number(1))};
}

RunResult saveTradeDeliveries(const Session& s, const QList<TradeDeliveryRow>& rows) {
    // Later steps need at least one row: an empty IN list or VALUES list is not standard SQL.
    if (rows.isEmpty())
        return {};
    // Covers the whole grid before the lookups start, so a blank field in row 5 is reported ahead
    // of an unknown party in row 1.
    for (int i = 0; i < rows.size(); ++i)
        if (const QString fault = gridFault(rows[i], i + 1); !fault.isEmpty())
            return refused(fault);
    // Older versions stored a row of an unknown contract without its symbol,
    // and a zero quantity or multiplier as a rate that is no number.
    const QHash<QString, QString> symbols = symbolsOf(s, rows);
    QList<QVariantList> values;
    for (int i = 0; i < rows.size(); ++i) {
        const TradeDeliveryRow& r = rows[i];
        const int row = i + 1;
        if (!PartyExists(s, r.party))
            return refused(QStringLiteral("Party doesn't exist in Row: %1").arg(row));
        if (!symbols.contains(r.contract))
            return refused(QStringLiteral("Invalid Contract Name in Row: %1").arg(row));
        // The expiry is optional: empty text is stored as NULL, while text that does not read as a
        // date is refused.
        const QDate expiry = readDateText(r.expiry);
        if (!r.expiry.isEmpty() && !expiry.isValid())
            return refused(QStringLiteral("Invalid Expiry Date in Row: %1").arg(row));
        // gridFault has refused a quantity or an amount that is no number.
        const double qty = numberIn(r.qty).value_or(0), amount = numberIn(r.amount).value_or(0);
        // gridFault tests the multiplier for blank only, so "abc" gets this far, becomes 0 and is
        // refused below.
        const double multiplier = numberIn(r.multiplier).value_or(0);
        // This test and the next keep zero out of the rate's division.
        if (qty == 0)
            return refused(QStringLiteral("Qty can not be zero in Row: %1").arg(row));
        if (multiplier == 0)
            return refused(QStringLiteral("Multiplier can not be zero in Row: %1").arg(row));
        // The values follow the INSERT's column list and must change with it. The sixth is the
        // rate: an amount of 50000 for quantity 10 and multiplier 100 gives 50000 / 10 / 100 = 50.
        values.append({r.party, r.contract, r.isin, expiry.isValid() ? QVariant(expiry) : QVariant(), qty,
                       amount / qty / multiplier, amount, multiplier, r.validity, r.type, symbols.value(r.contract)});
    }
    // Opened after the last check, so a refusal has no transaction to undo.
    db::Transaction transaction(s.db());
    QStringList rowMarks;
    db::Params params;
    for (const QVariantList& v : values) {
        // Adds one group of eleven placeholders per row, and the parameters in the same order: two
        // rows give two groups and 22 parameters.
        rowMarks << QLatin1Char('(') + db::placeholders(v.size()) + QLatin1Char(')');
        for (const QVariant& value : v)
            params.add(value);
    }
    s.db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, CONTNAME, ISIN, EXPIRYDATE, QTY, RATE, AMT, MULTIPLIER, "
                                  "VALIDITY, TYPE, SYMBOL) VALUES %2")
                       .arg(s.table(tables::DELTRADE), rowMarks.join(QStringLiteral(", "))),
                   params);
    transaction.commit();
    RunResult done;
    done.outcome = Outcome::Done;
    done.rows = values.size();
    done.message = {QStringLiteral("Message"), QStringLiteral("Trade successfully delivered"), ui::Icon::Information,
                    ui::Buttons::Ok};
    return done;
}

}  // namespace velto::commodity
