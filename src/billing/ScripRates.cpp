#include "ScripRates.h"

#include "BillSetup.h"
#include "DayBillFigures.h"
#include "RateBook.h"
#include "TradeGroups.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <vector>

namespace velto::billing {

namespace {

const char* const kTaxTypes[] = {"STAMP", "TRXNTAX", "TAX1", "TAX2", "TAX3", "TAX4"};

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
            .arg(groups.sql, s.table(tables::CUPARTYMST), s.table(tables::CUPARTYMST_FIXES)),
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

const RateLevels& levelsOf(DayCharge c) {
    return c == DayCharge::Stamp || c == DayCharge::Tax3 ? kAllLevels : kClientThenDefault;
}

void writeCharge(loader::TableWriter& w, const RateBook& book, const BillDay& day, BillType type,
                 const ClientExchange& r, DayCharge c, const std::array<bool, kDayCharges>& onExpiry) {
    const int i = int(c);
    const QString taxType = QLatin1String(kTaxTypes[i]);
    const QString& exchange = c == DayCharge::TurnTax ? r.exchange : day.exchange;
    const bool percentOnly = c == DayCharge::Tax4;
    const std::optional<double> rate =
        isOptionBill(type) ? book.nearest(exchange, taxType, r.place, levelsOf(c), &RateRow::optionRate, percentOnly)
                           : book.nearest(exchange, taxType, r.place, levelsOf(c), &RateRow::futuresRate, percentOnly);
    const QString basis = book.nearestText(exchange, taxType, r.place, levelsOf(c), &RateRow::spFlag, percentOnly);
    const std::optional<BaseWeights> weights =
        chargeBase(c, type, onExpiry[i], basis.isEmpty() ? std::nullopt : std::optional<QString>(basis),
                   day.variants.chargesOnStrikeAtExercise);
    const bool off = r.applied[i] == QLatin1String("N") || (type == BillType::OptExp && !onExpiry[i]) ||
                     (c == DayCharge::Tax3 && day.variants.tax3LeavesOutBse && r.exchange == QLatin1String("BSE"));
    // TAX1 to TAX3 of a fixed-amount row are an amount a trade, as the
    // bill's own fixed charges count them, never a per cent of the value.
    const bool fixed = (c == DayCharge::Tax1 || c == DayCharge::Tax2 || c == DayCharge::Tax3) &&
                       book.nearestText(day.exchange, taxType, r.place, kClientThenDefault,
                                        [](const RateRow& row) { return row.fixAmt; }) == QLatin1String("Y");
    const std::optional<double> amount =
        book.nearest(exchange, taxType, r.place, kClientThenDefault, &RateRow::futuresRate);
    w.value(fixed ? (amount ? QVariant(*amount) : QVariant()) : rate && weights ? QVariant(*rate) : QVariant());
    const BaseWeights b = weights.value_or(BaseWeights{});
    w.number(b.p);
    w.number(b.s);
    w.number(b.sp);
    w.number(b.own);
    w.integer(off ? 1 : 0);
    w.integer(fixed ? 1 : 0);
}

}  // namespace

void prepareScripRates(Session& s) { prepareWorkTable(s, kScripRates); }

void fillScripRates(Session& s, const BillSetup& setup, BillType type) {
    const BillDay& day = setup.day;
    const std::vector<ClientExchange> rows = clientsOf(s, day);
    const RateBook& book = setup.rates;
    const std::array<bool, kDayCharges> onExpiry{day.stampOnExpiry,   day.turnTaxOnExpiry, day.tax1OnCloseOuts,
                                                 day.tax2OnCloseOuts, day.tax3OnExpiry,    true};
    emptyWorkTable(s, kScripRates);
    QStringList names;
    for (const db::ColumnDef& column : db::parseColumnList(QLatin1String(kScripRates.columns)))
        names << column.name;
    loader::TableWriter w(s.db(), {{}, QString::fromLatin1(kScripRates.name)}, names);
    for (const ClientExchange& r : rows) {
        w.text(r.place.client);
        w.text(r.exchange);
        // Interest-rate futures pay the turnover tax at FUTINT where a level sets it.
        w.value(isOptionBill(type) ? QVariant() : [&] {
            const std::optional<double> ir =
                book.nearest(r.exchange, QStringLiteral("TRXNTAX"), r.place, kClientThenDefault,
                             [](const RateRow& row) { return row.futInt ? row.futInt : row.futuresRate(); });
            return ir ? QVariant(*ir) : QVariant();
        }());
        for (int i = 0; i < kDayCharges; ++i)
            writeCharge(w, book, day, type, r, DayCharge(i), onExpiry);
        w.endRow();
    }
    w.finish();
    s.db().dialect().analyzeWorkTable(s.db(), QLatin1String(kScripRates.name));
}

}  // namespace velto::billing
