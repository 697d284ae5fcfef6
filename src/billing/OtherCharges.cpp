/*
 * Computes the fixed per-trade charges TAX1 to TAX3 for a day's bills and the service tax on each.
 * One grouped query counts the distinct trades of each client, and the rate book and the client's
 * exchange settings turn that count into amounts held in memory. Those rows go into a work table,
 * from which three set-based updates rewrite the bills. The order matters: the work table is
 * emptied, loaded and analysed before the updates read it, and all of it belongs to the caller's
 * transaction.
 */
#include "OtherCharges.h"

#include "Tax4Split.h"
#include "TradeGroups.h"
#include "WorkTables.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::billing::OtherCharges {

namespace {

QString taxType(int n) { return QStringLiteral("TAX%1").arg(n); }

// Any n other than 1, 2 or 3 reads the TAX4 switch; the loop below passes 1 to 3.
std::optional<QString> applied(const clients::ExchangeSettings& s, int n) {
    switch (n) {
    case 1:
        return s.tax1Applied;
    case 2:
        return s.tax2Applied;
    case 3:
        return s.tax3Applied;
    default:
        return s.tax4Applied;
    }
}

std::optional<QString> staxApplied(const clients::ExchangeSettings& s, int n) {
    return n == 1 ? s.staxTax1Applied : n == 2 ? s.staxTax2Applied : s.staxTax3Applied;
}

}  // namespace

// The amounts are computed here rather than in SQL because rate and flag come from the in-memory
// rate book, level by level. A client gets a work row even when none of his three charges is
// fixed; the updates then pass him by through the T1_FIXAMT to T3_FIXAMT flags.
void UpdateBillTax123(Session& s, const BillSetup& setup, BillType type, const QString& client) {
    requireTransaction(s, "The fixed charges");
    const BillDay& day = setup.day;
    // Only a client whose rate is an amount a trade takes these: without
    // such a rate there is nothing to count over the day's trades.
    if (!chargesPerTrade(setup.rates, day.exchange))
        return;
    db::Connection& c = s.db();
    // Placeholders are positional, so each condition's parameters are appended in the same order
    // as its text.
    SqlCondition where =
        tradeSet(type, OptionMatch::AnyOption, QStringLiteral("t"), day.tradeDate, day.exchange, client);
    const SqlCondition charged = chargedRows(QStringLiteral("t"));
    where.sql += QStringLiteral(" AND ") + charged.sql;
    where.params.append(charged.params);

    struct Row {
        QString code;
        // An empty value means no amount was found and is stored as NULL; 0 means the charge is
        // switched off or comes to nothing.
        std::array<std::optional<double>, 3> tax, stax;
        std::array<bool, 3> fixed{};
    };
    QList<Row> rows;
    {
        // The distinct count makes a trade number stored in several rows count once: rows of
        // trades 7, 7 and 9 give 2.
        auto q = c.query(QStringLiteral("SELECT t.CLIENTCODE, COUNT(DISTINCT t.TRADENO) FROM %1 t WHERE %2 "
                                        "GROUP BY t.CLIENTCODE ORDER BY t.CLIENTCODE")
                             .arg(s.table(tables::CUTRNMAST), where.sql),
                         where.params);
        while (q.next()) {
            const QString code = q.text(0);
            // A client without settings on the exchange reads as empty
            // settings: his fixed charges are charged like anyone's.
            if (!setup.places.contains(code))
                continue;
            const clients::ExchangeSettings settings = setup.settingsOf(code);
            const double count = q.number(1);
            const ClientPlace place = setup.placeOf(code);
            Row row{code, {}, {}, {}};
            for (int n = 1; n <= 3; ++n) {
                const int i = n - 1;
                // Flag and rate are looked up separately, and each stops at the first row that has
                // a value for it. A client row marked Y that yields no rate is therefore charged
                // at the default row's rate.
                row.fixed[i] = setup.rates.nearestText(day.exchange, taxType(n), place, kClientThenDefault,
                                                       [](const RateRow& r) { return r.fixAmt; }) == QLatin1String("Y");
                const QString flag = chargeSwitch(applied(settings, n));
                const std::optional<double> amount =
                    setup.rates.nearest(day.exchange, taxType(n), place, kClientThenDefault,
                                        [](const RateRow& r) { return r.futuresRate(); });
                // The switch N charges 0 even without a rate, and P turns the sign. With 12 trades
                // at 1.50 the charge is 18.00, or -18.00 under P. With no rate on any level the
                // charge stays empty.
                if (flag == QLatin1String("N"))
                    row.tax[i] = 0;
                else if (amount)
                    row.tax[i] = roundDecimal((flag == QLatin1String("P") ? -count : count) * *amount, 2);
                // Service tax is taken on the charge already rounded to two decimals and follows
                // its sign: 18.00 at a rate of 18 gives 3.24. Its own switch N gives 0 even when
                // the charge itself is empty.
                if (chargeSwitch(staxApplied(settings, n)) == QLatin1String("N"))
                    row.stax[i] = 0;
                else if (const std::optional<double> tax = row.tax[i])
                    row.stax[i] = roundDecimal(*tax * day.taxStaxRate(n) / 100, 2);
            }
            rows << row;
        }
    }

    // Rows left from an earlier call would otherwise be matched by the updates below and charge
    // their clients again.
    emptyWorkTable(s, kFixedChargeWork);
    {
        loader::TableWriter writer(
            c, {QString(), QLatin1String(kFixedChargeWork.name)},
            {QStringLiteral("CODE"), QStringLiteral("TAX1"), QStringLiteral("TAX2"), QStringLiteral("TAX3"),
             QStringLiteral("STAXTAX1"), QStringLiteral("STAXTAX2"), QStringLiteral("STAXTAX3"),
             QStringLiteral("T1_FIXAMT"), QStringLiteral("T2_FIXAMT"), QStringLiteral("T3_FIXAMT")});
        auto number = [&writer](const std::optional<double>& v) {
            if (v)
                writer.number(*v);
            else
                writer.null();
        };
        // Values are written by position, so this order must stay that of the column list above:
        // code, three charges, three service taxes, three flags.
        for (const Row& row : rows) {
            writer.text(row.code);
            for (const auto& tax : row.tax)
                number(tax);
            for (const auto& stax : row.stax)
                number(stax);
            for (bool fixed : row.fixed)
                writer.text(fixed ? QStringLiteral("Y") : QStringLiteral("N"));
            writer.endRow();
        }
        writer.finish();
    }
    // This has to come after the writer has finished, so that the loaded rows are there to be
    // analysed.
    c.dialect().analyzeWorkTable(c, QLatin1String(kFixedChargeWork.name));

    const SqlCondition bills = billRows(type, QStringLiteral("b"), day.tradeDate, day.exchange, client);
    // One update per charge, because a client may have a fixed TAX1 while his TAX3 is worked out
    // elsewhere and must be left alone.
    for (int n = 1; n <= 3; ++n) {
        // The copy starts afresh for each charge, and the flag's Y is added last because its
        // placeholder closes the statement.
        db::Params params = bills.params;
        params.add(QStringLiteral("Y"));
        const QString tax = QStringLiteral("(SELECT w.TAX%1 FROM %2 w WHERE w.CODE = b.CLIENTID)")
                                .arg(n)
                                .arg(QLatin1String(kFixedChargeWork.name));
        // TAX1 may be one of the charges TAX4 holds.
        const QString setTax = n == 1 ? rewriteCharge(kTax1InTax4, QStringLiteral("b"), tax)
                                      : QStringLiteral("TAX%1 = %2").arg(n).arg(tax);
        // The chained arg calls fill the lowest markers first, so the text put in for the charge
        // must hold no marker of its own by then. The third marker is the charge number
        // throughout: for 2 the statement sets STAX_TAX2 from STAXTAX2 where T2_FIXAMT is Y. A
        // fixed client without a rate has his TAX2 or TAX3 set to NULL.
        c.execute(QStringLiteral("UPDATE %1 AS b SET %2, "
                                 "STAX_TAX%3 = (SELECT w.STAXTAX%3 FROM %4 w WHERE w.CODE = b.CLIENTID) "
                                 "WHERE %5 AND b.CLIENTID IN (SELECT w.CODE FROM %4 w WHERE w.T%3_FIXAMT = ?)")
                      .arg(s.table(tables::CUBILL), setTax)
                      .arg(n)
                      .arg(QLatin1String(kFixedChargeWork.name), bills.sql),
                  params);
    }
}

}  // namespace velto::billing::OtherCharges
