#include "RangeBrokerage.h"

#include "ChargeMark.h"
#include "NetPrice.h"
#include "PricingSets.h"
#include "SqlMath.h"
#include "WorkTables.h"
#include "common/ContractMultiplier.h"
#include "platform/loader/BulkLoader.h"
#include "trades/TradeScope.h"

namespace velto::brokerage {

namespace {

const QString kResetColumns =
    QStringLiteral(
        "BROKFLAG = 'NN', TRN_BROK = 0, BROKROUND = 0, BROKRECAL = CASE WHEN TRADEPRICE = 0 THEN 'Y' ELSE NULL END, ") +
    chargeMarkCleared(QString());

// The work row of trade T: of its client, day, instrument type and symbol.
const QString kWorkRowOfTrade = QStringLiteral(
    "W.CODE = T.CLIENTCODE AND W.TRDATE = T.TRADE_DATE AND W.INSTRU = T.INSTRUMENT_TYPE AND "
    "(W.SYMB = T.SYMBOL OR (W.SYMB IS NULL AND T.SYMBOL IS NULL))");

// Trade T already holds what the reset writes (the own account's mirrors of
// the clients' trades, say, after the day's first run): it is not written
// again. Never NULL.
const QString kAlreadyReset = QStringLiteral(
    "COALESCE(T.BROKFLAG, ' ') = 'NN' AND COALESCE(T.TRN_BROK, 1) = 0 AND COALESCE(T.BROKROUND, 1) = 0 AND "
    "CASE WHEN T.TRADEPRICE = 0 THEN COALESCE(T.BROKRECAL, ' ') = 'Y' ELSE T.BROKRECAL IS NULL END AND "
    "COALESCE(T.REMARK, ' ') <> 'C'");

}  // namespace

void resetForNormalPass(Session& s, const TradeScope& scope) {
    s.db().execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(s.table(tables::CUTRNMAST), kResetColumns, scope.where()),
        scope.params());
}

// Every trade is written once, by the one pricing statement, which resets
// the trades it does not price with the same work rows that price the rest:
// on a day of a million trades each pass over the trade book costs about as
// much as the pricing itself. Reset apart are the trades without a client
// code or an instrument type, which no work row can name, and the own
// account's, which the normal pass never prices: its trades are the mirrors
// of every client's, half the day, and the day index finds them by their
// code, where the pricing statement would work out each one's figures only
// to write the reset's. The trades reset apart are those no work row meets,
// so they go after the pricing: a server that keeps a row's old version
// beside its new one would otherwise have the pricing statement, which reads
// every page of the day, step over each reset trade twice.
void RangeBrokerage::run() {
    const QList<PricingSet> sets = scopeSets(s_, scope_, own_);
    const auto resetApart = [this](const QString& which, const db::Params& params) {
        s_.db().execute(QStringLiteral("UPDATE %1 AS T SET %2 WHERE %3 AND %4 AND NOT (%5)")
                            .arg(s_.table(tables::CUTRNMAST), kResetColumns, scope_.where(QStringLiteral("T")), which,
                                 kAlreadyReset),
                        trades::joined({scope_.params(), params}));
    };
    const bool unnamed = fillWorkRows(sets);
    price();
    if (unnamed)
        resetApart(QStringLiteral("(T.CLIENTCODE IS NULL OR T.INSTRUMENT_TYPE IS NULL)"), {});
    if (own_.excluded())
        resetApart(QStringLiteral("T.CLIENTCODE = ?"), {own_.code});
}

namespace {

// The rate columns of the work row, each from the first slab that has it.
struct Rates {
    std::optional<double> fixedBrok, fixMin, fixBrokNew, fixMinNew, shareRate;
    std::optional<QString> basis;

    void fill(const Slab& slab) {
        const auto take = [](auto& mine, const auto& theirs) {
            if (!mine && theirs)
                mine = theirs;
        };
        take(fixedBrok, slab.fixedBrok);
        take(fixMin, slab.fixMin);
        take(fixBrokNew, slab.fixBrokNew);
        take(fixMinNew, slab.fixMinNew);
        take(shareRate, slab.shareRate);
        if (!basis && slab.basis && !slab.basis->isEmpty())
            basis = slab.basis;
    }
};

}  // namespace

bool RangeBrokerage::fillWorkRows(const QList<PricingSet>& sets) {
    const SlabLevel symbolLevel{SlabLevel::Owner::Client, SlabLevel::Symbol::Trade, SlabLevel::Instrument::Any, {}};
    const QList<SlabLevel> general = levels::clientThenCommonGeneral();
    const QStringList keys{"CODE", "TRDATE", "INSTRU", "SYMB"};
    const QStringList rateColumns{"PRICED", "PREMFLAG", "BROKUPTODEC",   "BROK_CP",    "FIXEDBROK",
                                  "FIXMIN", "BROKTYPE", "FIXEDBROK_NEW", "FIXMIN_NEW", "SHARERATE"};
    loader::TableWriter writer(s_.db(), {{}, QString::fromLatin1(kRangeWork)}, keys + rateColumns);
    bool unnamed = false;
    for (const PricingSet& row : sets) {
        if (row.client.isEmpty() || row.instrument.isEmpty()) {
            unnamed = true;
            continue;
        }
        writer.text(row.client);
        writer.value(row.date);
        writer.text(row.instrument);
        writer.text(row.symbol);
        if (!row.priced) {
            for (qsizetype column = 0; column < rateColumns.size(); ++column)
                writer.null();
            writer.endRow();
            continue;
        }
        writer.text(QStringLiteral("Y"));
        const SlabQuery query{row.client, row.date, row.instrument, row.symbol};
        Rates rates;
        if (const Slab* own = row.symbol.isEmpty() ? nullptr : slabs_.at(query, symbolLevel))
            rates.fill(*own);
        else
            for (const SlabLevel& level : general)
                if (const Slab* slab = slabs_.at(query, level))
                    rates.fill(*slab);
        writer.text(row.strikePremium ? QStringLiteral("Y") : QStringLiteral("N"));
        writer.integer(row.settings.decimals);
        // Only the method's first letter counts here: "P" is paid.
        writer.text(row.settings.method.left(1));
        writer.number(rates.fixedBrok.value_or(0));
        writer.number(rates.fixMin.value_or(0));
        writer.text(rates.basis.value_or(QStringLiteral("Value")));
        writer.number(rates.fixBrokNew.value_or(0));
        writer.number(rates.fixMinNew.value_or(0));
        writer.number(rates.shareRate.value_or(0));
        writer.endRow();
    }
    writer.finish();
    s_.db().dialect().analyzeWorkTable(s_.db(), QString::fromLatin1(kRangeWork));
    return unnamed;
}

void RangeBrokerage::price() {
    const SqlMath m(s_.db().dialect());
    const QString priced = QStringLiteral("W.PRICED = 'Y' AND T.TRADEPRICE <> 0");
    const QString upper = m.dec("T.TRADEPRICE") + QStringLiteral(" > ") + m.dec("W.SHARERATE");
    const QString price =
        m.round(QStringLiteral("S1.TP * ") + m.dec("COALESCE(T.REF_PRICE, 1)"), 4) +
        QStringLiteral(" + CASE WHEN W.PREMFLAG = 'Y' THEN %1 ELSE 0 END").arg(m.dec("COALESCE(T.STRIKEPRICE, 0)"));
    // A trade's figures are worked out a step at a time, each step a
    // sub-select without a table that reads the one before, so that the
    // figures read most are computed once. The server would otherwise merge
    // the steps and copy each figure's expression into every place that
    // reads it (the rate three times over, the price within it twice more);
    // LIMIT 1 keeps each step apart on both engines. The value per unit and
    // the per-lot minimum are each read at most twice, in one branch of the
    // rate: a step of their own would cost more than the second reading.
    // Only a priced trade is worked out at all, and the trade's price and
    // multiplier are taken as decimals once, in the first step.
    const QString whenPriced = QStringLiteral("CASE WHEN S%1.P = 1 THEN %2 END");
    // S1: priced or not, and which of the slab's two rates applies.
    const QString s1 =
        QStringLiteral(
            "(SELECT CASE WHEN %1 THEN 1 ELSE 0 END AS P, CASE WHEN %1 AND %2 THEN 1 ELSE 0 END AS U, "
            "CASE WHEN %1 THEN %3 END AS TP, CASE WHEN %1 THEN %4 END AS M LIMIT 1) S1")
            .arg(priced, upper, m.dec("T.TRADEPRICE"), m.dec(multiplierSql(QStringLiteral("T.MULTIPLIER"))));
    // S2: the trade's price in rupees, the rate and the minimum.
    const QString s2 =
        QStringLiteral("(SELECT S1.P AS P, S1.TP AS TP, S1.M AS M, %1 AS PR, %2 AS R, %3 AS MN FROM %4 LIMIT 1) S2")
            .arg(whenPriced.arg(1).arg(price),
                 whenPriced.arg(1).arg(m.dec("CASE WHEN S1.U = 1 THEN W.FIXEDBROK ELSE W.FIXEDBROK_NEW END")),
                 whenPriced.arg(1).arg(m.dec("CASE WHEN S1.U = 1 THEN W.FIXMIN ELSE W.FIXMIN_NEW END")), s1);
    // X: the rate per unit, from the value per unit; the minimum of another
    // basis is an amount per lot, spread over the units. The minimum is
    // already a decimal, so the whole-number lot count and quantity enter
    // its arithmetic as they are stored.
    const QString value = m.dec("(S2.PR) * S2.R / 100");
    const QString perLot = m.dec("S2.MN * T.UNIT / NULLIF(T.TRN_QTY, 0)");
    const QString rounded = m.round(value, QStringLiteral("W.BROKUPTODEC"));
    const QString b = QStringLiteral(
                          "(CASE WHEN W.BROKTYPE = 'Value' THEN (CASE WHEN %1 > S2.MN THEN %2 ELSE S2.MN END) "
                          "ELSE (CASE WHEN %3 > %4 THEN %2 ELSE %5 END) END)")
                          .arg(value, rounded, m.dec(value + " * S2.M"), perLot, m.dec(perLot + " / NULLIF(S2.M, 0)"));
    const QString x = QStringLiteral("(SELECT S2.P AS P, S2.TP AS TP, S2.M AS M, %1 AS B FROM %2 LIMIT 1) X")
                          .arg(whenPriced.arg(2).arg(b), s2);
    // The rate is read by the three columns from the last step. A trade of a
    // set that is only reset, or without a price, takes the reset's values
    // and keeps its net price; one already as the reset leaves it is not
    // written.
    const QString amount = m.round(QStringLiteral("T.TRN_QTY * X.B * X.M"), 2);
    const QString net = m.round(
        QStringLiteral("%1 + CASE WHEN (T.TRN_QTY < 0) = (W.BROK_CP = 'P') THEN %2 ELSE 0 - %2 END")
            .arg(QStringLiteral("X.TP"),
                 pairRateSql(s_.db().dialect(), QStringLiteral("COALESCE(X.B, 0)"), QStringLiteral("T.REF_PRICE"))),
        4);
    const QString sql =
        QStringLiteral(
            "UPDATE %1 AS T SET BROKFLAG = 'NN', (BROKROUND, NETPRICE, TRN_BROK, BROKRECAL) = (SELECT "
            "CASE WHEN X.P = 1 THEN %2 ELSE 0 END, CASE WHEN X.P = 1 THEN %3 ELSE T.NETPRICE END, "
            "CASE WHEN X.P = 0 THEN 0 WHEN W.BROK_CP = 'P' THEN 0 - ABS(COALESCE(%4, 0)) "
            "ELSE ABS(COALESCE(%4, 0)) END, CASE WHEN X.P = 1 OR T.TRADEPRICE = 0 THEN 'Y' END "
            "FROM %5), %6 FROM %7 W WHERE %8 AND %9 AND (%10 OR NOT (%11))")
            .arg(s_.table(tables::CUTRNMAST), m.round(QStringLiteral("X.B"), 6), net, amount, x, chargeMarkCleared(),
                 QLatin1String(kRangeWork), kWorkRowOfTrade, scope_.where(QStringLiteral("T")), priced, kAlreadyReset);
    // An own account left unpriced has no work row, yet its trades are half
    // the day. Named here, they are stepped over on the day index, which
    // holds the client code, instead of each being read from the book only
    // to seek a work row it does not have.
    if (own_.excluded())
        s_.db().execute(sql + QStringLiteral(" AND T.CLIENTCODE <> ?"), trades::joined({scope_.params(), {own_.code}}));
    else
        s_.db().execute(sql, scope_.params());
}

}  // namespace velto::brokerage
