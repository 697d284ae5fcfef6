#include "ScripRates.h"

#include "BillSetup.h"
#include "ChargeRates.h"
#include "DayBillFigures.h"
#include "RateBook.h"
#include "TradeGroups.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <vector>

namespace velto::billing {

namespace {

struct ClientExchange {
    ClientPlace place;
    QString exchange;  // where the trades were done
    std::array<QString, kDayCharges> applied;
};

// The clients and executing exchanges of the bill's trade groups, then their masters.
std::vector<ClientExchange> clientsOf(Session& s, const BillDay& day) {
    const SqlCondition groups = tradeGroupsSql(s, day);
    db::Params params = groups.params;
    params.add(day.exchange);
    db::Query q = s.db().query(
        QStringLiteral("SELECT DISTINCT D.CODE, D.EXCH, P.STATECODE, P.BRANCHIND, F.STAMPDUTYAPPLIED, "
                       "F.TRANSACTIONFEEAPPLIED, F.TAX1APPLIED, F.TAX2APPLIED, F.TAX3APPLIED, F.TAX4APPLIED "
                       "FROM (SELECT DISTINCT R.CODE, R.EXCH FROM (%1) R) D JOIN %2 P ON P.PAR_CODE = D.CODE "
                       "LEFT JOIN %3 F ON F.PARTY_CD = D.CODE AND F.EXCHANGE = ?")
            .arg(groups.sql, s.table(tables::CUPARTYMST), settingsJoinSql(s)),
        params);
    std::vector<ClientExchange> rows;
    while (q.next()) {
        const db::Row row = q.row();  // described once, not per value
        ClientExchange r;
        const QString branch = row.text(3);
        r.place = {row.text(0), row.text(2), branch.isEmpty() ? QStringLiteral("HO") : branch};
        r.exchange = row.text(1);
        for (int i = 0; i < kDayCharges; ++i)
            r.applied[i] = row.text(4 + i);
        rows.push_back(std::move(r));
    }
    return rows;
}

// One charge's columns for a client and executing exchange: the bill's
// rates, kinds and bases, so that each contract row is charged as the
// bill charges the client.
void writeCharge(loader::TableWriter& w, const RateBook& book, const BillDay& day, const DayBillRules& rules,
                 const ClientExchange& r, DayCharge c) {
    const int i = int(c);
    // The turnover tax at the executing exchange's rates, the rest at the bill's.
    const QString& exchange = c == DayCharge::TurnTax ? r.exchange : day.exchange;
    const DayChargeRate rate = chargeRate(book, exchange, c, r.place, rules.billType);
    const unsigned where = r.exchange == QLatin1String("BSE") ? unsigned(DoneOnBse) : 0U;
    const std::optional<BaseWeights> weights = chargeBase(c, rules, rate.basis, where);
    const bool off = r.applied[i] == QLatin1String("N") || !dueOnBill(c, rules) || !weights;
    // TAX1 to TAX3 of a fixed-amount row are an amount a trade, as the
    // bill's own fixed charges count them, never a per cent of the value.
    const QString taxType = chargeTaxType(c);
    const bool fixed = !off && (c == DayCharge::Tax1 || c == DayCharge::Tax2 || c == DayCharge::Tax3) &&
                       book.nearestText(day.exchange, taxType, r.place, kClientThenDefault,
                                        [](const RateRow& row) { return row.fixAmt; }) == QLatin1String("Y");
    const auto number = [&w](const std::optional<double>& v) {
        if (v)
            w.number(*v);
        else
            w.null();
    };
    if (fixed) {
        number(book.nearest(exchange, taxType, r.place, kClientThenDefault, &RateRow::futuresRate));
        for (int k = 0; k < 7; ++k)
            w.number(0);
    } else {
        for (unsigned kind : {0U, unsigned(InterestRateFuture), unsigned(Passive), InterestRateFuture | Passive})
            number(off ? std::optional<double>(0) : rate.rate ? kindRate(c, rate, rules, kind | where) : std::nullopt);
        const BaseWeights b = weights.value_or(BaseWeights{});
        w.number(b.p);
        w.number(b.s);
        w.number(b.sp);
        w.number(b.open);
    }
    w.integer(!off && !chargeBase(c, rules, rate.basis, where | Unpriced) ? 1 : 0);
    w.integer(!off && !chargeBase(c, rules, rate.basis, where | SparedSymbol) ? 1 : 0);
    w.integer(fixed ? 1 : 0);
}

}  // namespace

void prepareScripRates(Session& s) { prepareWorkTable(s, kScripRates); }

void fillScripRates(Session& s, const BillSetup& setup, BillType type) {
    const BillDay& day = setup.day;
    const std::vector<ClientExchange> rows = clientsOf(s, day);
    const RateBook& book = setup.rates;
    const DayBillRules rules = DayBillRules::of(day, type, false);
    emptyWorkTable(s, kScripRates);
    QStringList names;
    for (const db::ColumnDef& column : db::parseColumnList(QLatin1String(kScripRates.columns)))
        names << column.name;
    loader::TableWriter w(s.db(), {{}, QString::fromLatin1(kScripRates.name)}, names);
    for (const ClientExchange& r : rows) {
        w.text(r.place.client);
        w.text(r.exchange);
        for (int i = 0; i < kDayCharges; ++i)
            writeCharge(w, book, day, rules, r, DayCharge(i));
        w.endRow();
    }
    w.finish();
    s.db().dialect().analyzeWorkTable(s.db(), QLatin1String(kScripRates.name));
}

}  // namespace velto::billing
