/*
 * Checks the stamp duty register from its rows through the subtotalled grid to the printed text.
 * The fixture's constructor writes one set of trades, stamp account postings and a custodial
 * charge, and each test reads it through a StampDutyRequest. Turnover comes from the trades, while
 * stamp and tax come from the postings, so a client may have one without the other. Several
 * entries are there only to be left out, so changing the data shifts the expected figures in all
 * the tests.
 */
#include "DataCase.h"
#include "../BillingTest.h"
#include "billing/taxes/StampDutyRegister.h"

using namespace velto;
using namespace velto::billing::taxes;

namespace {

const QString kLongName = QStringLiteral("Kaveri Agro Commodities Private Limited");  // 39 characters

// One NSE day and one BSE trade: clients in two branches and two states, one
// without a branch, the member's own code among the clients.
class StampDutyRegisterTest : public test::BillingTest {
protected:
    StampDutyRegisterTest() {
        session.vars.companyName = QStringLiteral("Velto Test Brokers Ltd");
        parameters({{"STAMPDUTYCONTROL", "STAMPNSE"}, {"COMCMID", "OWN01"}});
        // BSE names no own code, so when all exchanges are asked for, OWN01 can be left out only
        // on the strength of NSE's parameter.
        parameters({{"STAMPDUTYCONTROL", "STAMPBSE"}, {"COMCMID", QVariant()}}, QStringLiteral("BSE"));
        client(QStringLiteral("C001"), {}, QStringLiteral("MH"), QStringLiteral("B1"));
        client(QStringLiteral("C002"), {}, {}, QStringLiteral("B1"));
        client(QStringLiteral("C003"), {}, QStringLiteral("GJ"));
        client(QStringLiteral("C004"), {}, QStringLiteral("MH"), QStringLiteral("B2"));
        client(QStringLiteral("C005"), {}, {}, QStringLiteral("B2"));
        client(QStringLiteral("OWN01"), {}, QStringLiteral("MH"), QStringLiteral("B1"));
        db().execute(
            QStringLiteral("UPDATE %1 SET PAR_NAME = ? WHERE PAR_CODE = 'C004'").arg(table(tables::CUPARTYMST)),
            {kLongName});
        // A trade that names no client or price is C001's at 83, with 1,000 units to the lot. Two
        // lots bought here give 166000 and the one sold at 84 below adds 84000: sales count as
        // positive turnover, 250000 in all.
        trade({.qty = 2});
        trade({.price = 84, .qty = -1});
        // The price is multiplied by refPrice before rounding: 83.33333 x 1.5 = 124.999995, which
        // becomes 125.0000 and, for one lot of 1,000, 125000.
        trade({.client = QStringLiteral("C002"), .price = 83.33333, .refPrice = 1.5});  // 125 rounded to 4 places
        // C003's only priced trade is a close-out, so the client appears only when close-outs are
        // asked for.
        trade({.client = QStringLiteral("C003"), .price = 80, .status = QStringLiteral("CL")});
        trade({.client = QStringLiteral("C003"), .price = 0});
        // A BF trade never counts; its five lots would otherwise swell C001's 250000.
        trade({.client = QStringLiteral("C001"), .qty = 5, .status = QStringLiteral("BF")});
        trade({.client = QStringLiteral("OWN01")});
        trade({.client = QStringLiteral("C004"), .instrument = QStringLiteral("OPTCUR"), .price = 2, .strike = 80});
        // trade takes its exchange from this shared member, as stampLine and request do by
        // default, so it has to be set back to NSE afterwards.
        exchange = QStringLiteral("BSE");
        trade({.price = 82});
        exchange = QStringLiteral("NSE");
        stampLine(QStringLiteral("STAMPNSE"), QStringLiteral("C001"), 10, 1.8);
        // A NULL tax must come out as 0.00.
        stampLine(QStringLiteral("STAMPNSE"), QStringLiteral("C002"), 5, QVariant());
        // C005 has no trades: a posting alone is enough for a row, with turnover 0.00.
        stampLine(QStringLiteral("STAMPNSE"), QStringLiteral("C005"), 3, 0);
        stampLine(QStringLiteral("STAMPBSE"), QStringLiteral("C001"), 2, 0, QStringLiteral("BSE"));
        stampLine(QStringLiteral("STAMPNSE"), QStringLiteral("C001"), 50, 9, {}, QStringLiteral("G"));  // no bill line
        stampLine(QStringLiteral("STAMPNSE"), QStringLiteral("C001"), 70, 9, {}, QStringLiteral("F"), day.addDays(1));
        // Shows up only with the custodian choice, as C004's stamp of 7.00.
        insert(tables::CUST_CUCHARGES,
               {{"CLIENTCD", "C004"}, {"EXCHANGE", "NSE"}, {"TRADE_DATE", day}, {"CUST_STAMP", 7}});
    }
    void stampLine(const QString& account, const QString& client, double stamp, const QVariant& tax,
                   const QString& ofExchange = {}, const QString& type = QStringLiteral("F"), const QDate& on = {}) {
        insert(tables::PARTYTRN, {{"PARTY_CD", account},
                                  {"ETAX_CLIENT", client},
                                  {"CREDIT", stamp},
                                  {"STAX", tax},
                                  {"VALUE_DATE", on.isValid() ? on : day},
                                  {"TRN_TYPE", type},
                                  {"EXCHANGE", ofExchange.isEmpty() ? exchange : ofExchange}});
    }
    StampDutyRequest request() const { return {.exchange = exchange, .from = day, .to = day}; }
    // "group client turnover stamp tax" of each row.
    static QStringList lines(const report::RowSource& rows) {
        QStringList out;
        // The source hands its rows to this callback one by one. The name in column 4 is left out
        // here and checked separately.
        rows.open([&](const QVariantList& row) {
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(row[1].toString(), row[3].toString())
                       .arg(row[5].toDouble(), 0, 'f', 2)
                       .arg(row[6].toDouble(), 0, 'f', 2)
                       .arg(row[7].toDouble(), 0, 'f', 2);
        });
        return out;
    }
};

TEST_F(StampDutyRegisterTest, ChoicesAndTheirRows) {
    const QString c1 = QStringLiteral("B1 C001 250000.00 10.00 1.80"),
                  c2 = QStringLiteral("B1 C002 125000.00 5.00 0.00"), c4 = QStringLiteral("B2 C004 2000.00 0.00 0.00"),
                  c5 = QStringLiteral("B2 C005 0.00 3.00 0.00");
    // Each case changes a fresh request, so no choice carries over into the next one.
    const struct {
        const char* name;
        std::function<void(StampDutyRequest&)> choose;
        QStringList lines;
    } cases[] = {
        {"one exchange by branch", [](StampDutyRequest&) {}, {c1, c2, c4, c5}},
        {"every exchange: BSE's stamp account and trades too",
         [](StampDutyRequest& r) { r.exchange = QStringLiteral("All"); },
         {QStringLiteral("B1 C001 332000.00 12.00 1.80"), c2, c4, c5}},
        {"by state, \"Not Def.\" without one",
         [](StampDutyRequest& r) { r.stateWise = true; },
         {QStringLiteral("MH C001 250000.00 10.00 1.80"), QStringLiteral("MH C004 2000.00 0.00 0.00"),
          QStringLiteral("Not Def. C002 125000.00 5.00 0.00"), QStringLiteral("Not Def. C005 0.00 3.00 0.00")}},
        {"close-outs and the own code, \"HO\" without a branch",
         [](StampDutyRequest& r) { r.includeCloseOuts = r.includeOwnCodes = true; },
         {c1, c2, QStringLiteral("B1 OWN01 83000.00 0.00 0.00"), c4, c5, QStringLiteral("HO C003 80000.00 0.00 0.00")}},
        {"every exchange leaves out any exchange's own code",
         [](StampDutyRequest& r) {
             // The branch is OWN01's own, so its absence from the result is due to the own code
             // rule and not to the branch filter.
             r.exchange = QStringLiteral("All");
             r.branch = QStringLiteral("B1");
         },
         {QStringLiteral("B1 C001 332000.00 12.00 1.80"), c2}},
        {"the strike price, nothing without one",
         [](StampDutyRequest& r) { r.strikePrice = true; },
         {QStringLiteral("B1 C001 0.00 10.00 1.80"), QStringLiteral("B1 C002 0.00 5.00 0.00"),
          QStringLiteral("B2 C004 80.00 0.00 0.00"), c5}},
        {"buys only, the custodial stamp duty in full",
         [](StampDutyRequest& r) { r.buyTurnoverOnly = r.custodian = true; },
         {QStringLiteral("B1 C001 166000.00 10.00 1.80"), c2, QStringLiteral("B2 C004 2000.00 7.00 0.00"), c5}},
        {"one branch", [](StampDutyRequest& r) { r.branch = QStringLiteral("B2"); }, {c4, c5}},
        {"the head office's clients",
         [](StampDutyRequest& r) {
             // HO stands for clients without a branch, and C003 needs the close-outs as well to
             // have any turnover.
             r.branch = QStringLiteral("HO");
             r.includeCloseOuts = true;
         },
         {QStringLiteral("HO C003 80000.00 0.00 0.00")}},
        {"one client as typed", [](StampDutyRequest& r) { r.client = QStringLiteral("C002"); }, {c2}},
        {"no period", [](StampDutyRequest& r) { r.from = QDate(); }, {}},
    };
    for (const auto& c : cases) {
        StampDutyRequest r = request();
        c.choose(r);
        EXPECT_EQ(lines(stampDutyRegister(session, r)), c.lines) << c.name;
    }
    QStringList names;
    stampDutyRegister(session, request()).open([&](const QVariantList& row) { names << row[4].toString(); });
    // The third row is C004's, whose 39-character name is cut to 35.
    EXPECT_EQ(names.value(2), kLongName.left(35));
}

TEST_F(StampDutyRegisterTest, GridBandsAndTotals) {
    // The first figure is the line's kind: 0 for a client, 1 for a group's net, 2 for the grand
    // total.
    auto show = [](const QList<StampGridLine>& grid) {
        QStringList out;
        for (const StampGridLine& l : grid)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(int(l.kind))
                       .arg(l.group, l.client)
                       .arg(l.turnover, 0, 'f', 2)
                       .arg(l.stampDuty, 0, 'f', 2)
                       .arg(l.tax, 0, 'f', 2);
        return out;
    };
    // The nets add up the client lines above them, 250000 + 125000 = 375000 for B1. The grand
    // total adds each client once, not the nets on top: 375000 + 2000 = 377000, with stamp 15 + 3
    // = 18.
    EXPECT_EQ(
        show(stampDutyGrid(stampDutyRegister(session, request()), false)),
        (QStringList{"0|B1|C001|250000.00|10.00|1.80", "0|B1|C002|125000.00|5.00|0.00",
                     "1|B1|BranchNet:-|375000.00|15.00|1.80", "0|B2|C004|2000.00|0.00|0.00", "0|B2|C005|0.00|3.00|0.00",
                     "1|B2|BranchNet:-|2000.00|3.00|0.00", "2||Grand Total:-|377000.00|18.00|1.80"}));
    // A group of one client still gets its net line. The grid's second argument picks the StateNet
    // label and is passed here to match stateWise.
    StampDutyRequest one = request();
    one.client = QStringLiteral("C002");
    one.stateWise = true;
    EXPECT_EQ(show(stampDutyGrid(stampDutyRegister(session, one), true)),
              (QStringList{"0|Not Def.|C002|125000.00|5.00|0.00", "1|Not Def.|StateNet:-|125000.00|5.00|0.00",
                           "2||Grand Total:-|125000.00|5.00|0.00"}));
    one.from = QDate();
    // Without rows there is no grand total line either; the grid is empty.
    EXPECT_TRUE(stampDutyGrid(stampDutyRegister(session, one), true).isEmpty());
}

TEST_F(StampDutyRegisterTest, PrintsAsExpected) {
    StampDutyRequest r = request();
    // Brings C004's custodial 7.00 into the printed figures, so expected.txt depends on it.
    r.custodian = true;
    const test::DataCase c(QStringLiteral("billing/taxes/Currstamp"));
    // Page length and character pitch shape the text, so a change to either constant can call for
    // a new expected.txt.
    c.expectText(QStringLiteral("expected.txt"),
                 stampDutyReport(session, r)->text({kStampDutyLinesPerPage, kStampDutyCharactersPerInch}));
}

}  // namespace
