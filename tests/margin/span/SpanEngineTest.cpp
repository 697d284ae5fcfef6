/*
 * Turns hand-worked margin cases kept as JSON into parameterized checks of the SPAN engine. Two
 * small readers map JSON objects to risk rows and positions, and the test body gathers them into
 * the risk parameters and one symbol's book. The same book then goes through an engine built for
 * each policy, and the results are held against the case's expected figures. Nothing is shared
 * between cases, so each stands on its own folder.
 */
#include "DataCase.h"
#include "margin/span/SpanEngine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace velto::margin::span {
namespace {

// A missing key or text that is no ISO date gives a null QDate rather than an error, so a case may
// simply leave out a date.
QDate dayOf(const QJsonValue& v) { return QDate::fromString(v.toString(), Qt::ISODate); }

// A risk row of a case: the file's columns, missing ones empty or 0; PARA
// lists the scenarios from the first, the rest 0.
RiskRow riskRowOf(const QJsonObject& o, const QString& symbol) {
    RiskRow r;
    // A row without its own SYMBOL takes the case's symbol; only rows meant for another symbol
    // need to name one.
    r.symbol = o.value(QLatin1String("SYMBOL")).toString(symbol);
    r.indexType = o.value(QLatin1String("INDEXTYPE")).toString();
    r.marker = o.value(QLatin1String("INSTRUMENT_TYPE")).toString();
    r.expiry = dayOf(o.value(QLatin1String("EXPDATE")));
    r.strike = o.value(QLatin1String("STRIKEPRICE")).toDouble();
    r.callPut = o.value(QLatin1String("CALLPUTFLAG")).toString();
    const QJsonArray para = o.value(QLatin1String("PARA")).toArray();
    // Bounded by both sizes: a PARA of 3 values sets scenarios 0 to 2, and values past the
    // sixteenth are ignored.
    for (int n = 0; n < para.size() && n < 16; ++n)
        r.scenarios[n] = para[n].toDouble();
    r.price = o.value(QLatin1String("PRICE")).toDouble();
    r.delta = o.value(QLatin1String("DELTA")).toDouble();
    r.spread = o.value(QLatin1String("SPREADVAL")).toDouble();
    return r;
}

Position positionOf(const QJsonObject& o) {
    Position p;
    p.instrumentType = o.value(QLatin1String("INSTRUMENT_TYPE")).toString();
    p.expiry = dayOf(o.value(QLatin1String("EXPIRYDATE")));
    p.strike = o.value(QLatin1String("STRIKEPRICE")).toDouble();
    p.optionType = o.value(QLatin1String("OPTIONTYPE")).toString();
    p.quantity = o.value(QLatin1String("TRN_QTY")).toDouble();
    // Left out, the multiplier is 1, not 0 as for the other numbers.
    p.multiplier = o.value(QLatin1String("MULTIPLIER")).toDouble(1);
    return p;
}

// Each folder of tests/data/margin/span/engine holds "case.json": one
// client's positions in one symbol, the exchange's risk rows, the policy,
// and the figures worked out by hand in its "working" lines. Only the
// figures the case names are compared. The SPAN figures are the same in
// both windows, so they are checked under both policies; the exposure
// under the case's own.
class SpanEngineCases : public ::testing::TestWithParam<std::string> {};

TEST_P(SpanEngineCases, FiguresAsWorkedOutByHand) {
    const test::DataCase c(QString::fromStdString(GetParam()));
    const QJsonObject o = c.json(QStringLiteral("case.json"));
    const QString symbol = o.value(QLatin1String("symbol")).toString(QStringLiteral("USDINR"));
    std::vector<RiskRow> rows;
    for (const QJsonValue& v : o.value(QLatin1String("risk")).toArray())
        rows.push_back(riskRowOf(v.toObject(), symbol));
    const RiskParameters risk(std::move(rows));
    // Any other policy text, or none, means client-wise.
    const bool onCalculator = o.value(QLatin1String("policy")).toString() == QLatin1String("calculator");

    SymbolBook book;
    book.symbol = symbol;
    for (const QJsonValue& v : o.value(QLatin1String("positions")).toArray())
        book.positions.push_back(positionOf(v.toObject()));
    const QJsonArray lots = o.value(QLatin1String("lots")).toArray();
    // Lots count only as a pair; with none, one or three values the symbol's standard lots apply.
    book.lots = lots.size() == 2 ? SymbolLots{lots[0].toDouble(), lots[1].toDouble()} : SymbolLots::standard(symbol);
    const QJsonArray percent = o.value(QLatin1String("percent")).toArray();
    // Without a pair here the book keeps the percentages it was constructed with.
    if (percent.size() == 2)
        book.percent = {percent[0].toDouble(), percent[1].toDouble()};
    book.inClientMaster = o.value(QLatin1String("inClientMaster")).toBool(true);

    const QJsonObject expected = o.value(QLatin1String("expected")).toObject();
    // The comparisons below skip figures the case does not name, so a case with no expected block
    // would otherwise pass without checking anything.
    ASSERT_FALSE(expected.isEmpty());
    for (const bool calculator : {false, true}) {
        SCOPED_TRACE(calculator ? "calculator" : "client-wise");
        const SpanEngine engine(risk, calculator ? SpanPolicy::calculator() : SpanPolicy::clientWise(),
                                o.value(QLatin1String("exchange")).toString(QStringLiteral("NSE")),
                                dayOf(o.value(QLatin1String("nearExpiry"))));
        const SpanResult r = engine.margin(book);
        // The names double as keys of the expected block and must match its spelling, including
        // case.
        const std::pair<const char*, double> figures[] = {{"scan", r.scan},
                                                          {"shortOptionMinimum", r.shortOptionMinimum},
                                                          {"spreadCharge", r.spreadCharge},
                                                          {"risk", r.risk},
                                                          {"NOV", r.NOV},
                                                          {"span", r.span}};
        for (const auto& [name, actual] : figures) {
            if (expected.contains(QLatin1String(name))) {
                EXPECT_NEAR(actual, expected.value(QLatin1String(name)).toDouble(), 1e-9) << name;
            }
        }
        if (expected.contains(QLatin1String("SOMFlag"))) {
            EXPECT_EQ(r.SOMFlag, expected.value(QLatin1String("SOMFlag")).toBool());
        }
        // True in one of the two passes: for a "calculator" case the first pass (false) skips the
        // exposure and the second (true) compares it.
        if (calculator == onCalculator && expected.contains(QLatin1String("exposure"))) {
            EXPECT_NEAR(r.exposure, expected.value(QLatin1String("exposure")).toDouble(), 1e-9) << "exposure";
        }
    }
}

// Each entry dataCases returns becomes a test of its own, so a new case needs no change here.
INSTANTIATE_TEST_SUITE_P(Cases, SpanEngineCases,
                         ::testing::ValuesIn(test::dataCases(QStringLiteral("margin/span/engine"))), test::CaseName());

}  // namespace
}  // namespace velto::margin::span
