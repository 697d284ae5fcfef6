/*
 * Works out pledge and repledge charges from ledger rows and compares the results with figures
 * worked by hand. Tests put movements into DEMATLGR_COMM with holding(); pledge charges also need
 * closing or clearing rates and the clients' terms, which rate() and rateRow() write to tables
 * that commonTables() must have created first. The show functions then leave their results in
 * PLEDGE_DATEWISE and the work table, or in the rows they return.
 */
#include "TestDatabase.h"
#include "billing/clearing/PledgeCharges.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::billing::clearing;

namespace {

// Lies inside the April period of request(), so a holding without a date of its own falls into the
// charged range.
const QDate kDay(2020, 4, 15);

class PledgeChargesTest : public test::DatabaseTest {
protected:
    PledgeChargesTest() {
        prepareChargeWork(session);
        // Matters to the repledge test only, where OWN1 has a row that would otherwise be charged.
        settings.repledgeExcluded = {"OWN1"};
    }
    // Not part of the constructor, because one test needs these tables to be absent and the
    // repledge test runs without them.
    void commonTables() {
        // All three tables are created under the owner of COMMON_RATEFILE. rateRow() reaches
        // PLEDGECHARGES through its own table id, so both ids must resolve to the same owner.
        const QString sysadm = session.owner(tables::COMMON_RATEFILE);
        db().dialect().createOwner(db(), sysadm);
        const auto make = [&](const char* name, const char* columns) {
            db().dialect().createTable(db(), sysadm, QString::fromLatin1(name),
                                       db::parseColumnList(QString::fromLatin1(columns)));
        };
        make("RATEFILE", "(RATE_CODE VARCHAR2(50), RDATE DATE, CLOS NUMBER(14,2))");
        make("CLGRATE", "(CLG_SCRIPCD VARCHAR2(50), CDATE DATE, CLG_RATE NUMBER(14,2))");
        make("PLEDGECHARGES",
             "(FIRMNUMBER VARCHAR2(20), OOWNCODE VARCHAR2(20), DTOFTRAN DATE, PER NUMBER(14,4), "
             "FLAT_C NUMBER(14,2), MIN_C NUMBER(14,2), MAX_C NUMBER(14,2), CHRG_LIMIT NUMBER(14,2), "
             "FIXPERMONTH NUMBER)");
    }
    // The quantity goes in as CREDIT with DEBIT 0. The defaults describe a plain holding: kind B,
    // no mark, on MCX.
    void holding(const QString& client, const QString& scrip, double credit, const QString& exch = "MCX",
                 const QDate& day = kDay, const QString& kind = "B", const QVariant& mark = {}) {
        insert(tables::DEMATLGR_COMM, {{"CLIENTTO", client},
                                       {"DDATE", day},
                                       {"SCRIPCD", scrip},
                                       {"CREDIT", credit},
                                       {"DEBIT", 0},
                                       {"TRXTYPE", kind},
                                       {"TRX_FLAG", mark},
                                       {"EXCHANGE", exch}});
    }
    void rate(const char* table, const char* code, double value, const QDate& on) {
        // There is no column list, so the values follow the table order of code, date, rate. This
        // serves RATEFILE and CLGRATE alike because both declare their columns in that order. The
        // date comes before the value here but after it in the parameters.
        db().execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)")
                         .arg(db::qualified(session.owner(tables::COMMON_RATEFILE), QString::fromLatin1(table))),
                     {QString::fromLatin1(code), on, value});
    }
    void rateRow(const QString& client, const QDate& dated, const QVariant& flat, const QVariant& limit,
                 const QString& firm = "ZEKMCX") {
        // PER, MIN_C, MAX_C and FIXPERMONTH stay NULL, so the percentage and the minimum seen in
        // the results do not come from these rows. An invalid QDate makes an undated row.
        db().execute(QStringLiteral("INSERT INTO %1 (FIRMNUMBER, OOWNCODE, DTOFTRAN, FLAT_C, CHRG_LIMIT) "
                                    "VALUES (?, ?, ?, ?, ?)")
                         .arg(session.table(tables::COMMON_PLEDGECHARGES)),
                     {firm, client, dated, flat, limit});
    }
    // Puts a client's charges into one string, ordered by scrip: fields split by a bar, rows by a
    // slash, and a missing value shown as ~.
    QString charged(const QString& client) {
        return rows(QStringLiteral("SELECT SCRIPCD, VALUE, CHRG, PER, CHRG_NEW FROM %1 WHERE CLIENTTO = ? "
                                   "ORDER BY SCRIPCD")
                        .arg(table(tables::PLEDGE_DATEWISE)),
                    {client})
            .join(" / ");
    }
    ChargeRequest request(const QString& exch = "MCX") { return {QDate(2020, 4, 1), QDate(2020, 4, 30), exch, {}}; }
    PledgeSettings settings;
};

TEST_F(PledgeChargesTest, RefusedByNameWithoutTheCommonTables) {
    // Caught by hand and not with EXPECT_THROW because the message matters too: it must name the
    // table that is absent.
    try {
        showPledgeCharges(session, request(), settings);
        FAIL() << "shown without the common tables";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(session.table(tables::COMMON_PLEDGECHARGES))) << e.what();
    }
}

TEST_F(PledgeChargesTest, TheChargeOfEachHolding) {
    commonTables();
    rate("RATEFILE", "GOLD", 250, QDate(2020, 4, 14));  // the latest closing rates before the day
    rate("RATEFILE", "SILVER", 50, QDate(2020, 4, 14));
    rate("RATEFILE", "GOLD", 999, QDate(2020, 4, 16));    // after the day
    rate("CLGRATE", "COPPER", 62.5, QDate(2020, 4, 10));  // no closing rate: the clearing rate
    rate("CLGRATE", "TIN", 60, QDate(2020, 4, 10));
    rate("CLGRATE", "ZINC", 59.99, QDate(2020, 4, 10));
    // P1 keeps this row, whose limit is empty, so its flat 5 never applies. For P2 and P3 the
    // March rows below take over.
    for (const char* client : {"P1", "P2", "P3"})
        rateRow(client, QDate(2020, 1, 1), 5, {});
    rateRow("P2", QDate(2020, 3, 1), 40, 60);  // the latest of the client's rows
    rateRow("P3", QDate(2020, 3, 1), 10, 0);
    rateRow("P4   ", QDate(2020, 3, 1), {}, {});  // blanks after the code still match
    holding("P1", "GOLD", 1000);
    holding("P1", "SILVER", 1000);
    // With 4000 pieces the charge equals the rate: 4000 x 62.50 is 250000, and 0.025 percent of
    // that is 62.50. The three rates therefore put the charge above, at and just below P2's limit
    // of 60.
    holding("P2", "COPPER", 4000);  // 62.50 at or above the limit: the flat 40
    holding("P2", "TIN", 4000);     // 60: the flat
    holding("P2", "ZINC", 4000);    // 59.99: above the minimum
    holding("P3", "GOLD", 0);       // worth nothing: the flat 10
    holding("P3", "LEAD", 10);      // no rate at all
    holding("P4", "GOLD", 1000, "MCX", kDay, "B");
    holding("P4", "SILVER", 1000, "NSE");
    db().execute(
        QStringLiteral("UPDATE %1 SET REMARK = 'CORPORATE ACTION' WHERE SCRIPCD = 'SILVER' AND CLIENTTO = 'P4'")
            .arg(table(tables::DEMATLGR_COMM)));
    // Same client and date but another firm. If it were used, its limit of 0 would be reached by
    // every charge and P1 would pay a flat 0.
    rateRow("P1", QDate(2020, 1, 1), 0, 0, "OTHERFIRM");
    // One client without terms stops the run with ChargesNotDefined and is named. The same request
    // goes through once P4 has a row under its exact code.
    const PledgeShow shown = showPledgeCharges(session, request(), settings);
    EXPECT_EQ(shown.outcome, PledgeShow::Outcome::ChargesNotDefined) << "P4's own code is stored with blanks";
    EXPECT_EQ(shown.undefined, QStringList({"P4"}));
    rateRow("P4", QDate(2020, 1, 1), {}, {});
    const PledgeShow again = showPledgeCharges(session, request(), settings);
    ASSERT_EQ(again.outcome, PledgeShow::Outcome::Done);
    // CHRG is 0.025 percent of VALUE, which PER shows rounded as 0.03. SILVER's 50000 gives 12.5,
    // raised to the minimum of 25 in CHRG_NEW, while GOLD's 62.5 is above it and stays.
    EXPECT_EQ(charged("P1"), "GOLD|250000|62.5|0.03|62.5 / SILVER|50000|12.5|0.03|25");
    EXPECT_EQ(charged("P2"), "COPPER|250000|62.5|0.03|40 / TIN|240000|60|0.03|40 / ZINC|239960|59.99|0.03|59.99");
    // A limit of 0 is reached even by a charge of 0, so GOLD costs the flat 10. LEAD has no rate,
    // so its value and charges stay empty instead of becoming 0, and the flat is not applied.
    EXPECT_EQ(charged("P3"), "GOLD|0|0|0.03|10 / LEAD|~|~|0.03|~");
    // The total adds CHRG_NEW, after the minimum: 62.5 + 25 = 87.5. Adding CHRG would give 75.
    EXPECT_EQ(value(QStringLiteral("SELECT TOT_CHRG FROM %1 WHERE CLIENTCODE = 'P1'").arg(kChargeWorkTable)).toDouble(),
              87.5);
    EXPECT_EQ(again.work.type, "PLEDGE");
}

// A client's latest rate row is the one of the greatest date, a dated row
// before an undated one (engines sort an empty date at opposite ends), and
// of rows of one date the one of the greater terms: the same on every engine.
TEST_F(PledgeChargesTest, TheLatestRateRowIsTheSameOnEveryEngine) {
    commonTables();
    rate("CLGRATE", "COPPER", 62.5, QDate(2020, 4, 10));
    struct Case {
        const char* client;
        std::vector<std::pair<QDate, double>> rows;  // date, flat charge (limit 60)
        const char* charge;
    };
    // COPPER is charged 62.5, above the limit of 60, so the last field is the flat of whichever
    // row was chosen: 40 for the right one, 5 or 10 for another. P8 has its 40 between two rows of
    // 10, so taking the first or the last row inserted would fail.
    const Case cases[] = {
        {"P5", {{QDate(2020, 3, 1), 40}, {QDate(), 5}}, "40"},             // the dated row
        {"P6", {{QDate(2020, 3, 1), 40}, {QDate(2020, 3, 1), 10}}, "40"},  // one date: the greater terms
        {"P7", {{QDate(), 40}, {QDate(), 10}}, "40"},                      // none dated: the same rule
        {"P8", {{QDate(2020, 2, 1), 10}, {QDate(2020, 3, 1), 40}, {QDate(), 10}}, "40"},
    };
    for (const Case& c : cases) {
        for (const auto& [dated, flat] : c.rows)
            rateRow(QString::fromLatin1(c.client), dated, flat, 60);
        holding(QString::fromLatin1(c.client), "COPPER", 4000);
    }
    ASSERT_EQ(showPledgeCharges(session, request(), settings).outcome, PledgeShow::Outcome::Done);
    for (const Case& c : cases)
        EXPECT_EQ(charged(QString::fromLatin1(c.client)), QStringLiteral("COPPER|250000|62.5|0.03|") + c.charge)
            << c.client;
}

// Older versions removed every exchange's rows of the date.
TEST_F(PledgeChargesTest, WorkingADateAgainKeepsTheOtherExchanges) {
    commonTables();
    // The client needs a terms row or the run would end in ChargesNotDefined. GOLD has no rate
    // here, but an unpriced holding still gets its row, and this test only counts rows.
    rateRow("P1", QDate(2020, 1, 1), 0, 0);
    holding("P1", "GOLD", 10, "MCX");
    holding("P1", "GOLD", 10, "NSE");
    // NSE is worked first so that the MCX runs have something to lose. The second MCX run checks
    // that a repeat replaces its own row and does not add another.
    ASSERT_EQ(showPledgeCharges(session, request("NSE"), settings).outcome, PledgeShow::Outcome::Done);
    ASSERT_EQ(showPledgeCharges(session, request("MCX"), settings).outcome, PledgeShow::Outcome::Done);
    ASSERT_EQ(showPledgeCharges(session, request("MCX"), settings).outcome, PledgeShow::Outcome::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCH, COUNT(*) FROM %1 GROUP BY EXCH ORDER BY EXCH")
                       .arg(table(tables::PLEDGE_DATEWISE))),
              QStringList({"MCX|1", "NSE|1"}));
}

TEST_F(PledgeChargesTest, TwoForEachPledgeOrRepledgeRow) {
    holding("R1", "GOLD", 1, "MCX", kDay, "M");
    holding("R1", "GOLD", 1, "NSE", kDay, "R", "R");  // by kind and by mark: counted twice
    holding("R1", "GOLD", 1, "MCX", kDay, "R");
    holding("R2", "GOLD", 1, "MCX", kDay, "B");       // a holding: nothing
    holding("R3", "GOLD", 1, "MCX", kDay, "B", "M");  // marked
    holding("OWN1", "GOLD", 1, "MCX", kDay, "M");     // excluded
    // One day past the end of the period, so R4 must not appear.
    holding("R4", "GOLD", 1, "MCX", QDate(2020, 5, 1), "M");
    const PledgeShow shown = showRepledgeCharges(session, request(), settings);
    // The whole list is compared, so a row for R2, OWN1 or R4 would fail the test just as a wrong
    // amount would.
    QStringList got;
    for (const ChargeGridRow& r : shown.rows)
        got << QStringLiteral("%1|%2").arg(r.client).arg(r.charge);
    // R1 gets 2 for the M row, 4 for the NSE row that counts twice and 2 for the last R row, 8 in
    // all. The request is for MCX, so the exchange does not narrow repledge charges. R3 is charged
    // 2 for its mark alone.
    EXPECT_EQ(got, QStringList({"R1|8", "R3|2"}));
    EXPECT_EQ(shown.work.type, "P-RPLG");
}

}  // namespace
