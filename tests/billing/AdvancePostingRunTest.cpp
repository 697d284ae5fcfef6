/*
 * Checks the amounts and accounts of an advance posting: brokerage with tax moved from a client's
 * link account, and the forfeiture of what is left when a scheme ends or is closed early. The
 * tests enter clients, schemes, link balances and either trades or bills, call post() once for the
 * day and read back the ledger lines as joined text. Tables of cases go through a single run, so
 * neighbouring clients must not affect one another. Some tests also check that each control number
 * balances within its exchange.
 */
#include "AdvancePostingTest.h"
#include "BooksFixture.h"
#include "common/DataLock.h"

using namespace velto;
using namespace velto::billing;
using velto::test::TestScheme;

namespace {

class AdvancePostingRunTest : public test::AdvancePostingTest {
protected:
    const QDate from{2019, 7, 1}, to{2019, 9, 30};

    // The day's transfers of a client: link debit and client credit.
    QStringList transfer(const QString& client, const QDate& on) {
        // Returns two lines for one transfer, in descending account order. LA01 therefore comes
        // before A01, but for a client such as P01 the client's own line comes first. A forfeiture
        // is left out by its SBILLNO, and a client with nothing moved gives an empty list.
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, ETAX_CLIENT FROM %1 WHERE VALUE_DATE = ? AND "
                                   "TRN_FLAG = 'G' AND SBILLNO IS NULL AND PARTY_CD IN (?, ?) ORDER BY PARTY_CD DESC")
                        .arg(table(tables::PARTYTRN)),
                    {on, QStringLiteral("L") + client, client});
    }
    // The lines of a link account's forfeiture.
    QStringList forfeiture(const QString& client) {
        // The other accounts of a forfeiture do not name the client, so the query finds the link
        // account's line first and then joins every forfeiture line with the same bill and control
        // number. Sorting by debit puts a positive link debit last, after the credits.
        return rows(QStringLiteral("SELECT f.PARTY_CD, f.DEBIT, f.CREDIT, f.BROK FROM %1 f JOIN %1 l ON "
                                   "l.BILLNO = f.BILLNO AND l.CONTROLNO = f.CONTROLNO WHERE l.PARTY_CD = ? AND "
                                   "l.SBILLNO = 'FORFEIT' AND f.SBILLNO = 'FORFEIT' ORDER BY f.DEBIT, f.PARTY_CD")
                        .arg(table(tables::PARTYTRN)),
                    {QStringLiteral("L") + client});
    }
    // Postings that do not balance per control number and exchange.
    QStringList unbalanced() {
        // Debits and credits may differ by less than half of 0.01, which absorbs floating-point
        // noise in the sums but still catches a difference of one hundredth.
        return rows(QStringLiteral("SELECT CONTROLNO, EXCHANGE FROM %1 WHERE BILLNO LIKE 'JV%' GROUP BY CONTROLNO, "
                                   "EXCHANGE HAVING ABS(SUM(COALESCE(DEBIT, 0)) - SUM(COALESCE(CREDIT, 0))) >= 0.005")
                        .arg(table(tables::PARTYTRN)));
    }
};

// The amount moved is the brokerage plus tax, but never more than the link account holds. For
// 10.37 the tax is 1.8666, which gives 12.24 after rounding to two places, while 1180 against a
// balance of 1000 moves just 1000.
TEST_F(AdvancePostingRunTest, TheDaysBrokerageWithTaxCappedAtWhatIsLeft) {
    struct Case {
        const char* client;
        double brok, credit, debit;
        int preClosed;  // days before the posting day; -1 none
        double moved;   // 0: nothing
    };
    const Case cases[] = {
        {"A01", 1000, 10000, 0, -1, 1180},  // 18 per cent whatever the rate master holds
        {"A02", 1000, 1180, 0, -1, 1180},   // used up exactly
        {"A03", 1000, 1000, 0, -1, 1000},   // capped
        {"A04", 10.37, 10000, 0, -1, 12.24}, {"A05", 1000, 500, 500, -1, 0},  // balance 0
        {"A06", 1000, 0, 100, -1, 0},                                         // negative
        {"A07", 1000, 0, 0, -1, 0},                                           // no ledger line
        {"A08", 1000, 10000, 0, 1, 0},                                        // closed early yesterday
        {"A09", 1000, 5000, 0, 0, 1180},  // closed early today: the day's posting first, then the forfeiture
        {"A10", 0, 10000, 0, -1, 0},         {"A11", -50, 10000, 0, -1, 0},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        schemeClient(code);
        // A preClosed of -1 gives a null date, meaning not closed early. 0 closes the scheme on
        // the posting day and 1 on the day before. The empty renewal type keeps the schemes from
        // being renewed.
        scheme({code, from, to, 10000, {}, 3, "M", c.preClosed < 0 ? QDate() : day.addDays(-c.preClosed)});
        // With both amounts zero no line is entered, so A07 has no ledger history at all. A05
        // reaches the same zero balance through a credit and an equal debit.
        if (c.credit || c.debit)
            linkLine(code, c.credit, from, {}, c.debit);
        brokerage(code, c.brok, day);
    }
    schemeClient(QStringLiteral("A12"));  // no link account
    scheme({QStringLiteral("A12"), from, to});
    // Clears the link account in the client master only. The scheme row still names LA12 and that
    // account holds 10000, yet no transfer is expected.
    db().execute(
        QStringLiteral("UPDATE %1 SET FDMARGINCODE = NULL WHERE PAR_CODE = 'A12'").arg(table(tables::CUPARTYMST)));
    linkLine(QStringLiteral("A12"), 10000, from);
    brokerage(QStringLiteral("A12"), 1000, day);
    // Has trades but neither a scheme nor a master row. The final number of the day, checked
    // below, would be higher if anything were posted for it.
    brokerage(QStringLiteral("NOSCHEME"), 1000, day);

    session.vars.loginName = QStringLiteral("Clerk1");
    const AdvancePostingResult r = post(day);
    ASSERT_EQ(r.result.outcome, Outcome::Done) << r.result.message.text.toStdString();
    EXPECT_EQ(r.result.message.text, QStringLiteral("Advance Posting Completed"));
    EXPECT_EQ(r.lastDate, day);
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        // The first arg() fills every %1 with the code and the second fills %2. A double is
        // written with at most six significant digits, which is enough for 1180 or 12.24 but would
        // not be for larger amounts with decimals.
        const QStringList expected = c.moved == 0 ? QStringList()
                                                  : QStringList{QStringLiteral("L%1|%2|0|%1").arg(code).arg(c.moved),
                                                                QStringLiteral("%1|0|%2|~").arg(code).arg(c.moved)};
        EXPECT_EQ(transfer(code, day), expected) << c.client;
    }
    EXPECT_TRUE(transfer(QStringLiteral("A12"), day).isEmpty());
    // Sorted by debit, the link account's line follows three credits: the control account and two
    // taxes. value() gives an empty string for a shorter list, so a missing forfeiture fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(forfeiture(QStringLiteral("A09")).value(3), QStringLiteral("LA09|3820|0|~"))
        << "5000 less the day's 1180";
    EXPECT_EQ(forfeiture(QStringLiteral("A08")), QStringList()) << "closed before the day: nothing of it";
    // A09 is the only client whose scheme closes on the day. The others run to 30 September or
    // were closed earlier, so exactly one link account is forfeited.
    EXPECT_EQ(
        count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'JV%' AND SBILLNO = 'FORFEIT' AND PARTY_CD LIKE 'L%'")), 1);
    EXPECT_EQ(rows(QStringLiteral(
                       "SELECT NARR, USERID, TRN_TYPE, POSTED FROM %1 WHERE PARTY_CD = 'A01' AND BILLNO LIKE 'JV%'")
                       .arg(table(tables::PARTYTRN))),
              QStringList{QStringLiteral("Brok credited|%1|V|A").arg(session.vars.loginName)});
    // Numbers of the day in client order, the forfeiture after the transfers.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT BILLNO FROM %1 WHERE PARTY_CD IN ('LA01', 'LA04', 'LA09') AND BILLNO LIKE 'JV%' "
                            "ORDER BY CONTROLNO")
                 .arg(table(tables::PARTYTRN))),
        (QStringList{"JV1-0508", "JV4-0508", "JV5-0508", "JV6-0508"}));
    // The counter file must agree with the last number handed out, or a later voucher of the day
    // could repeat one.
    EXPECT_EQ(rows(QStringLiteral("SELECT LASTNO FROM %1 WHERE BILLTYPE = 'JV' AND BILLDATE = ?")
                       .arg(table(tables::BILLNOFILE)),
                   {day}),
              QStringList{"6"});
    // The voucher file mirrors the ledger pair under the same number, with the same debit and
    // credit.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CLIENTCODE, DEBIT, CREDIT, VOUTYPE, FLAG, SETTNO FROM %1 WHERE VOUNO = 'JV1-0508' "
                            "ORDER BY DEBIT")
                 .arg(table(tables::VOUFILE))),
        (QStringList{"A01|0|1180|JV|A|N", "LA01|1180|0|JV|A|N"}));
    EXPECT_EQ(unbalanced(), QStringList());
}

// A locked day's advance posting is neither posted again nor deleted.
TEST_F(AdvancePostingRunTest, NothingGoesInOrOutOnALockedDate) {
    schemeClient(QStringLiteral("A01"));
    scheme({QStringLiteral("A01"), from, to});
    linkLine(QStringLiteral("A01"), 10000, from);
    brokerage(QStringLiteral("A01"), 1000, day);
    // Posted while the date is still open, so that there is something for the refused runs to
    // replace or delete.
    ASSERT_EQ(post(day).result.outcome, Outcome::Done);
    // The lock date is the posting day itself, so this shows that the lock includes its own date.
    parameters({{"DATABLOCKDATE", day}});
    const QStringList before = books();
    for (const bool deleteOnly : {false, true}) {
        const AdvancePostingResult refused = post(day, AdvanceBasis::TradeDate, deleteOnly);
        EXPECT_EQ(refused.result.outcome, Outcome::Refused);
        EXPECT_EQ(refused.result.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(refused.result.message.text, QLatin1String(kDataLockedMessage));
        EXPECT_EQ(refused.result.message.icon, ui::Icon::Critical);
        EXPECT_EQ(books(), before);
    }
}

// The balance is treated as including tax: 1180 splits into 1000 and 18 per cent of it. A client
// in the dealing state bears CGST with SGST, or with UTT in a union territory, and a client
// elsewhere or with no state bears IGST.
TEST_F(AdvancePostingRunTest, ForfeituresCarveOutTheGstTheBalanceHolds) {
    struct Case {
        const char* client;
        const char* state;  // "": none
        double balance;
        QStringList lines;  // account|debit|credit|BROK, by debit then account
    };
    // Taxes are rounded first and the control account takes the remainder, so the lines always add
    // up. For 100, each tax is 7.63 and 84.74 remains. For 14.75, each comes to 1.125 and is
    // posted as 1.12, which leaves 12.51 rather than 12.50. A negative balance keeps the same
    // sides with negative amounts.
    const QList<Case> cases = {
        {"F01", "27", 1180, {"ADVCTRL|0|1000|~", "CGST-27|0|90|1000", "SGST-27|0|90|1000", "LF01|1180|0|~"}},
        {"F02", "09", 1180, {"ADVCTRL|0|1000|~", "IGST-27|0|180|1000", "LF02|1180|0|~"}},
        {"F03", "04", 1180, {"ADVCTRL|0|1000|~", "CGST-04|0|90|1000", "UTT-04|0|90|1000", "LF03|1180|0|~"}},
        {"F04", "", 1180, {"ADVCTRL|0|1000|~", "IGST-27|0|180|1000", "LF04|1180|0|~"}},
        {"F05", "27", 100, {"ADVCTRL|0|84.74|~", "CGST-27|0|7.63|84.74", "SGST-27|0|7.63|84.74", "LF05|100|0|~"}},
        {"F06", "27", 14.75, {"ADVCTRL|0|12.51|~", "CGST-27|0|1.12|12.51", "SGST-27|0|1.12|12.51", "LF06|14.75|0|~"}},
        {"F07", "27", -1180, {"LF07|-1180|0|~", "ADVCTRL|0|-1000|~", "CGST-27|0|-90|-1000", "SGST-27|0|-90|-1000"}},
    };
    // A union territory dealt in from its own branch.
    insert(tables::BRANCHMST, {{"CODE", "DL"}, {"STCODE", "04"}});
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        schemeClient(code, QString::fromLatin1(c.state));
        // The scheme ends on the posting day, and its balance is forfeited that same day.
        scheme({code, QDate(2019, 5, 6), day});
        // linkLine() takes credit and debit separately, so a negative balance is entered as a
        // debit of its absolute value.
        linkLine(code, c.balance > 0 ? c.balance : 0, QDate(2019, 5, 6), {}, c.balance < 0 ? -c.balance : 0);
    }
    // Ties F03 to the branch in state 04. Client and dealing state then agree, which selects the
    // CGST and UTT accounts of 04 instead of IGST-27.
    db().execute(
        QStringLiteral("UPDATE %1 SET BRANCHIND = 'DL' WHERE PAR_CODE = 'F03'").arg(table(tables::CUPARTYMST)));
    // Another exchange's advance on the same link account is not this one's to forfeit.
    linkLine(QStringLiteral("F01"), 500, QDate(2019, 5, 6), QStringLiteral("MCX"));

    const AdvancePostingResult r = post(day);
    ASSERT_EQ(r.result.outcome, Outcome::Done) << r.result.message.text.toStdString();
    for (const Case& c : cases)
        EXPECT_EQ(forfeiture(QString::fromLatin1(c.client)), c.lines) << c.client;
    // A single DISTINCT row means that every line of the forfeiture carries the same branch and
    // state values, the tax lines included.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT BRCODE, CLIENT_STATECD, DEALING_STATECD, DEALING_BRCODE FROM %1 "
                                  "WHERE SBILLNO = 'FORFEIT' AND BILLNO = (SELECT BILLNO FROM %1 WHERE PARTY_CD = "
                                  "'LF03' AND SBILLNO = 'FORFEIT')")
                       .arg(table(tables::PARTYTRN))),
              QStringList{"DL|04|04|04"});
    // With no state or branch on the client, those columns stay null and the dealing side falls
    // back to the default state 27.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DISTINCT BRCODE, CLIENT_STATECD, DEALING_STATECD, DEALING_BRCODE, NARR FROM %1 "
                            "WHERE SBILLNO = 'FORFEIT' AND BILLNO = (SELECT BILLNO FROM %1 WHERE PARTY_CD = 'LF04' AND "
                            "SBILLNO = 'FORFEIT')")
                 .arg(table(tables::PARTYTRN))),
        QStringList{"~|~|27|DEF|Forfeited"});
    // No brokerage is entered in this test, so the JV vouchers can only come from forfeitures and
    // the two counts must match.
    EXPECT_EQ(count(tables::VOUFILE, QStringLiteral("FLAG = 'A' AND VOUNO LIKE 'JV%'")),
              count(tables::PARTYTRN, QStringLiteral("SBILLNO = 'FORFEIT'")));
    EXPECT_EQ(unbalanced(), QStringList());
}

// Runs one data set on both bases and expects the same books. The total rate is 14 plus two cesses
// of 0.5, so a balance of 1150 forfeits 1000 with 140, 5 and 5.
TEST_F(AdvancePostingRunTest, BeforeGstTheServiceTaxAndCessesOfTheDayOnEitherBasis) {
    // Changed before any data is entered, because the helpers and the dates below use it. The GST
    // rates of the fixture start only on 1 July 2017.
    day = QDate(2017, 6, 15);
    parameters({{"STAXPER", 14},
                {"SBCCONTROLCODE", "SBC"},
                {"KKCCONTROLCODE", "KKC"},
                {"SBCAPPDATE", QDate(2015, 11, 15)},
                {"KKCAPPDATE", QDate(2016, 6, 1)}});
    for (const char* type : {"SBC", "KKC"})
        insert(tables::SBCSTAXMST, {{"SBCTAXTYPE", type},
                                    {"SBCTAXPER", 0.5},
                                    {"DATEFROM", QDate(2015, 11, 15)},
                                    {"DATETO", QDate(2017, 6, 30)}});
    for (const AdvanceBasis basis : {AdvanceBasis::TradeDate, AdvanceBasis::BillDate}) {
        SCOPED_TRACE(basis == AdvanceBasis::TradeDate ? "trade date" : "bill date");
        schemeClient(QStringLiteral("P01"));
        schemeClient(QStringLiteral("P02"));
        scheme({QStringLiteral("P01"), QDate(2017, 4, 1), QDate(2017, 9, 30)});
        scheme({QStringLiteral("P02"), QDate(2017, 4, 1), day});
        linkLine(QStringLiteral("P01"), 10000, QDate(2017, 4, 1));
        linkLine(QStringLiteral("P02"), 1150, QDate(2017, 4, 1));
        brokerage(QStringLiteral("P01"), 1000, day);
        // The trade basis has to work out the 140 from the rate, while the bill basis finds it in
        // STAX. Entering both a trade and a bill lets one setup serve either pass.
        bill(QStringLiteral("P01"), BillType::DlyMtm, {{"BROK", 1000}, {"STAX", 140}});

        const AdvancePostingResult r = post(day, basis);
        ASSERT_EQ(r.result.outcome, Outcome::Done) << r.result.message.text.toStdString();
        // The transfer takes the brokerage and its service tax, 1140 in all. The two cesses are
        // not part of it, though they are carved out of the forfeiture below.
        EXPECT_EQ(transfer(QStringLiteral("P01"), day), (QStringList{"P01|0|1140|~", "LP01|1140|0|P01"}));
        EXPECT_EQ(forfeiture(QStringLiteral("P02")),
                  (QStringList{"ADVCTRL|0|1000|~", "KKC|0|5|~", "SBC|0|5|~", "STAX|0|140|~", "LP02|1150|0|~"}));
        // Empties what the pass entered and posted, so that the second basis starts with fresh
        // balances and no duplicate clients. The number file is not cleared, so voucher numbers
        // may run on and are not compared here.
        for (const schema::Table& t : {test::booksTable(tables::PARTYTRN), tables::VOUFILE, tables::ADVANCEBROKMST,
                                       tables::CUPARTYMST, tables::CUTRNMAST, tables::CUBILL, tables::ADV_MAX})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
    }
}

// A bill of the GST period holds the brokerage's tax in its GST columns,
// beside the GST of the other charges it taxes (TOTAL_CHRG): the bill basis
// moves the brokerage with its share of every part, as the trade basis
// moves 800 of brokerage as 944.
TEST_F(AdvancePostingRunTest, TheBillBasisMovesTheBrokerageWithItsGst) {
    struct Case {
        const char* client;
        Values bill;
        double moved;
    };
    // The brokerage's share of the tax is BROK over TOTAL_CHRG. In G03 that is 800 of 1000, so 144
    // of the 180 moves and 36 stays. With a TOTAL_CHRG of zero there is no tax to share out and
    // the brokerage moves alone.
    const Case cases[] = {
        {"G01", {{"BROK", 800}, {"CGST", 72}, {"SGST", 72}, {"TOTAL_CHRG", 800}}, 944},
        {"G02", {{"BROK", 800}, {"CGST", 72}, {"UTT", 72}, {"TOTAL_CHRG", 800}}, 944},
        {"G03", {{"BROK", 800}, {"NSETAX", 200}, {"IGST", 180}, {"TOTAL_CHRG", 1000}}, 944},  // the tax on 200 stays
        {"G04", {{"BROK", 800}, {"TOTAL_CHRG", 0}}, 800},                                     // exempt
        {"G05", {{"BROK", 800}, {"STAX", 0}}, 800},                                           // no GST columns
    };
    for (const Case& c : cases) {
        schemeClient(QString::fromLatin1(c.client));
        scheme({QString::fromLatin1(c.client), from, to});
        linkLine(QString::fromLatin1(c.client), 10000, from);
        bill(QString::fromLatin1(c.client), BillType::DlyMtm, c.bill);
    }
    const AdvancePostingResult r = post(day, AdvanceBasis::BillDate);
    ASSERT_EQ(r.result.outcome, Outcome::Done) << r.result.message.text.toStdString();
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        EXPECT_EQ(transfer(code, day), (QStringList{QStringLiteral("L%1|%2|0|%1").arg(code).arg(c.moved),
                                                    QStringLiteral("%1|0|%2|~").arg(code).arg(c.moved)}))
            << c.client;
    }
    EXPECT_EQ(unbalanced(), QStringList());
}

// Two bills for one trade date are moved separately, each under its own bill date. The first takes
// 800 plus 144, which is 944 of the 1200 held, so the second finds 256 left for its 590.
TEST_F(AdvancePostingRunTest, TheBillBasisTakesEachBillDateAsBilled) {
    schemeClient(QStringLiteral("B01"));
    scheme({QStringLiteral("B01"), from, to});
    linkLine(QStringLiteral("B01"), 1200, from);
    bill(QStringLiteral("B01"), BillType::DlyMtm, {{"BROK", 800}, {"STAX", 144}});
    // Differs from the first bill in its bill date, one day after the trade date in BDATE.
    insert(tables::CUBILL, {{"BDATE", day},
                            {"CLIENTID", "B01"},
                            {"BILLNO", "OPT/B01"},
                            {"EXCHANGE", exchange},
                            {"BILLTYPE", "O"},
                            {"BILLDATE", day.addDays(1)},
                            {"BROK", 500},
                            {"STAX", 90}});
    const AdvancePostingResult r = post(day, AdvanceBasis::BillDate);
    ASSERT_EQ(r.result.outcome, Outcome::Done) << r.result.message.text.toStdString();
    const QString narr = QStringLiteral("Brok debited for Trade Date 05-08-2019");
    QStringList moved;
    // transfer() does not return WDATE, which is what tells the two moves apart: it holds the bill
    // date, while VALUE_DATE holds the trade date for both.
    auto q = db().query(QStringLiteral("SELECT WDATE, VALUE_DATE, DEBIT, NARR FROM %1 WHERE PARTY_CD = 'LB01' AND "
                                       "TRN_FLAG = 'G' ORDER BY WDATE")
                            .arg(table(tables::PARTYTRN)));
    while (q.next())
        moved << QStringLiteral("%1|%2|%3|%4")
                     .arg(q.date(0).toString("dd-MM"), q.date(1).toString("dd-MM"), q.text(2), q.text(3));
    EXPECT_EQ(moved, (QStringList{"05-08|05-08|944|" + narr, "06-08|05-08|256|" + narr}))
        << "the second bill date sees the first's move and takes what is left";
}

}  // namespace
