/*
 * Imports small trade files for MCX, NCDEX and NMCE with brokerage switched on, then compares the
 * brokerage booked on the code OWNCM with that booked on the other codes. The fixture seeds
 * contracts and one value slab per exchange, and a table of cases holds functions that write a
 * file and build its request. The loop empties the trade table, runs a case's function, imports
 * the request and sums TRN_BROK for both groups. The order matters, because the sums run over an
 * exchange's whole book.
 */
#include "CommodityFixture.h"
#include "brokerage/ImportBrokerage.h"

#include <functional>

namespace velto::test {
namespace {

using commodity::CommodityFileType;
using commodity::CommodityImportRequest;

// "Calculate Brokerage" ticked: every reader of the commodity trade files
// prices the member's own trades (the mirrors on the "Exchange Code") as it
// prices the clients', on one common value slab of each exchange.
class OwnTradeBrokerageTest : public CommodityFixture {
protected:
    OwnTradeBrokerageTest() {
        pricing = brokerage::importPricing();
        insert(tables::COCONTRACTS, {{"EXCHANGE", QStringLiteral("NCDEX")},
                                     {"CONTNAME", QStringLiteral("FUTCOMSOYBEAN20APR2012")},
                                     {"COMULTIPLIER", 10},
                                     {"MKTLOT", 5}});
        insert(tables::COCONTRACTS, {{"EXCHANGE", QStringLiteral("NCDEX")},
                                     {"CONTNAME", QStringLiteral("FUTCOMGUARSEED20APR2012")},
                                     {"COMULTIPLIER", 10},
                                     {"MKTLOT", 5}});
        insert(tables::COCONTRACTS, {{"EXCHANGE", QStringLiteral("NMCE")},
                                     {"INSTRUMENT_TYPE", QStringLiteral("FUTCOM")},
                                     {"SYMBOL", QStringLiteral("PEPPER")},
                                     {"EXPIRYDATE", QDate(2012, 4, 15)},
                                     {"CONTNAME", QStringLiteral("FUTCOMPEPPER15APR2012")},
                                     {"COMULTIPLIER", 2},
                                     {"MKTLOT", 10}});
        // The three exchanges get the same slab, so expected amounts differ by the trades alone.
        // Leaving rounding of the unit rate aside, 1080 at 0.02 % stands for a turnover of
        // 5,400,000.
        for (const char* exchange : {"MCX", "NCDEX", "NMCE"})
            insert(tables::CUBROKSLAB, {{"EXCHANGE", QString::fromLatin1(exchange)},
                                        {"SLB_CLIENTCD", QStringLiteral("COMMON")},
                                        {"SLBFROM", QDate(2000, 1, 1)},
                                        {"SLBTO", QDate(2050, 12, 31)},
                                        {"SLB_BROKTYPE", QStringLiteral("NN")},
                                        {"SLB_INSTRUMENT", QStringLiteral("FUTCOM")},
                                        {"BROKTYPE", QStringLiteral("Value")},
                                        {"FIXEDBROK", 0.02}});
    }

    // Switches brokerage on for the case. A case that needs something else, such as the loader or
    // an unpriced first run, changes the returned request afterwards.
    CommodityImportRequest of(const char* exchange, CommodityFileType type, const QString& path) const {
        CommodityImportRequest r = request(path);
        r.params.exchange = QLatin1String(exchange);
        r.fileType = type;
        r.params.calculateBrokerage = true;
        return r;
    }
    // Takes any line type that has a text() method. The heading lines go in front of the trades,
    // as the NMCE case needs.
    template <class Line>
    QString file(const std::vector<Line>& lines, const char* name, const QStringList& heading = {}) {
        QStringList texts = heading;
        for (const Line& l : lines)
            texts << l.text();
        return writeLines(texts, QLatin1String(name));
    }
    // The day's brokerage of the member's own code and of everyone else.
    std::pair<double, double> brokerage(const char* exchange) {
        // The condition goes into the SQL as text, while the exchange is bound. COALESCE gives 0
        // when no row matches or when the matching rows have only null brokerage.
        const auto sum = [&](const char* who) {
            return value(QStringLiteral("SELECT COALESCE(SUM(TRN_BROK), 0) FROM %1 WHERE EXCHANGE = ? AND %2")
                             .arg(table(tables::COTRNMAST), QLatin1String(who)),
                         {QString::fromLatin1(exchange)})
                .toDouble();
        };
        // Own code first, the others second. The binding in the test relies on this order, which
        // is the reverse of the clients, own order in Case; both are doubles, so a swap would
        // compile.
        return {sum("CLIENTCODE = 'OWNCM'"), sum("CLIENTCODE <> 'OWNCM'")};
    }
};

TEST_F(OwnTradeBrokerageTest, EveryReaderPricesTheMembersOwnTradesAsTheClients) {
    using T = CommodityFileType;
    struct Case {
        const char* what;
        const char* exchange;
        // Kept as a function so that the file is written, and any preparing import is run, only
        // when the case's turn comes and the table has been emptied. The NCDEX text and NEAT cases
        // also share one file name.
        std::function<CommodityImportRequest()> run;
        double clients, own;  // the trades' values at 0.02 %, a unit's rate to the paisa
    };
    const Case cases[] = {
        {"MCX, line by line", "MCX",
         [&] {
             return of("MCX", T::Csv, write({{.tradeNo = "1"}, {.tradeNo = "2", .side = "2"}}));
         },
         1080, 1080},
        {"MCX, through the loader", "MCX",
         [&] {
             CommodityImportRequest r = of("MCX", T::Csv, write({{.tradeNo = "3"}, {.tradeNo = "4", .side = "2"}}));
             r.params.speedy = true;
             return r;
         },
         1080, 1080},
        {"MCX text, the own trades a comma-separated run booked unpriced", "MCX",
         [&] {
             // Trades 5 and 6 are booked without brokerage first. The text import that follows
             // must price their own-code side to 1080 and leave the clients' side at 0; trade 7
             // adds nothing to either sum. The check is an EXPECT because a fatal ASSERT cannot be
             // used in a lambda that returns a value.
             CommodityImportRequest csv = of("MCX", T::Csv, write({{.tradeNo = "5"}, {.tradeNo = "6", .side = "2"}}));
             csv.params.calculateBrokerage = false;
             EXPECT_EQ(import(csv).run.outcome, Outcome::Done);
             return of("MCX", T::Text, write({{.tradeNo = "7"}}, true));
         },
         0, 1080},
        {"NCDEX comma-separated", "NCDEX",
         [&] { return of("NCDEX", T::Csv, file(std::vector<NcdexCsvLine>{{}}, "NCDEX_TRADES.CSV")); }, 29.4, 29.4},
        {"NCDEX text", "NCDEX",
         [&] {
             return of("NCDEX", T::Text,
                       file(std::vector<NcdexTextLine>{{.tradeNo = "2001"}, {.tradeNo = "2002", .side = "2"}},
                            "TRADECOM.TXT"));
         },
         33, 33},
        {"NCDEX NEAT", "NCDEX",
         [&] {
             return of("NCDEX", T::Neat,
                       file(std::vector<NcdexTextLine>{{.tradeNo = "2003"}, {.tradeNo = "2004", .side = "2"}},
                            "TRADECOM.TXT"));
         },
         33, 33},
        {"NMCE", "NMCE",
         [&] {
             // Designated initialisers must follow the order in which the fields are declared, so
             // side stands before tradeNo here. This layout marks the other side with S where the
             // others use 2.
             return of("NMCE", T::Text,
                       file(std::vector<NmceLine>{{.tradeNo = "4001"}, {.side = "S", .tradeNo = "4002"}},
                            "NMCE26032012.TXT", {QStringLiteral("NMCE TRADES")}));
         },
         264, 264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the three MCX cases would add up, the second finding 2160 instead of 1080.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        const auto result = import(c.run());
        ASSERT_EQ(result.run.outcome, Outcome::Done) << texts(result).join('\n').toStdString();
        const auto [own, clients] = brokerage(c.exchange);
        EXPECT_DOUBLE_EQ(clients, c.clients);
        EXPECT_DOUBLE_EQ(own, c.own) << "the mirrors are the clients' trades on the other side";
    }
}

}  // namespace
}  // namespace velto::test
