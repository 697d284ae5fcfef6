/*
 * Runs the deposit computation on a test database holding one Friday margin day and compares the
 * cells it writes, or must leave alone, with fixed amounts. The fixture's constructor builds the
 * whole day first: margin rows, ledger, vouchers, collateral and the separate back offices, whose
 * registry is then read into the session. The table-driven tests start from a preset request, let
 * a case change switches and rows, run the computation and read the margin table back. Their row
 * changes sit in a transaction that is not committed, so cases share one data set without seeing
 * each other's edits. An expected amount often draws on several fixture rows, so a new ledger line
 * or price can move the figures of many cases.
 */
#include "SiblingOwners.h"
#include "TestDatabase.h"
#include "margin/DepositComputation.h"
#include "margin/MarginEditRules.h"

#include <functional>

using namespace velto;
using namespace velto::margin;

namespace {

// A Friday margin day; the next working day is the Monday.
const QDate kDay(2026, 12, 11), kBefore(2026, 12, 10), kOpening(2026, 12, 1), kSaturday(2026, 12, 12),
    kMonday(2026, 12, 14), kTuesday(2026, 12, 15);
const QString kNse = QStringLiteral("NSE");
// These names serve twice in siblings(): to create a back office's owner and to register it. The
// two have to agree, since a registered owner that does not exist makes a run that needs it end as
// refused.
const QString kCapital = QStringLiteral("NSECAP"), kCommodity = QStringLiteral("COMDB"), kBse = QStringLiteral("BSEDB"),
              kDepository = QStringLiteral("DPDB");

// The margin day of three clients with every source of a deposit, the
// separate back offices as owners of their own, registered as the server's
// registry names them:
//   C1 (margin account M1, cash margin CM1, MCX margin DM1): MG13 margin
//      100000 and an MG17 row; ledger 63000 (a margin block of 40000 taken
//      back, an option-MTM debit of 2000, a line of BSE and one of MCX);
//      collateral 22000; capital market 5000 of which 3000 F&O margin away.
//   C2: MG13 margin 50000 and RS13 margin 60000; ledger 55000; capital -5000.
//   C3: MG13 without a margin; ledger -7000.
class DepositComputationTest : public test::DatabaseTest {
public:
    // What the cases' own set-ups use.
    using DatabaseTest::db;
    using DatabaseTest::insert;
    using DatabaseTest::session;
    using DatabaseTest::Values;

    // An UPDATE, so it has an effect only where CUPARA already holds a row for NSE. The day count
    // decides how far past the as-on date bank receipts are taken: with 1, Friday reaches Monday;
    // with 0 no receipt counts.
    void mtmDays(int days) {
        db().execute(QStringLiteral("UPDATE %1 SET MTMDAYS = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {days, kNse});
    }

    // Changes one column of a scrip that collateral() has already put into the scrip master; for
    // an unknown code the UPDATE touches no row and the case would run on unchanged data. The
    // column name goes into the SQL text because a placeholder can stand only for a value.
    void scrip(const char* code, const char* column, const QVariant& value) {
        db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE SH_CODE = ?").arg(table(tables::SHAREMST), column),
                     {value, code});
    }

    // Books one ledger line with its value date equal to its booking date, so no case here tells
    // the two dates apart. The bill text matters: "CDSMarg" marks a margin block and a text
    // beginning "OPTMTM" an option-MTM line, which the computation may take back out of the
    // balance.
    void line(const char* party, const QDate& day, double debit, double credit, const QVariant& bill = {},
              const QString& exchange = QStringLiteral("NSE")) {
        insert(tables::PARTYTRN, {{"PARTY_CD", party},
                                  {"WDATE", day},
                                  {"VALUE_DATE", day},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit},
                                  {"BILLNO", bill},
                                  {"EXCHANGE", exchange}});
    }

protected:
    // The order counts at the end: siblings() must have created and registered the back offices
    // before the registry is read, because the session keeps what was read and does not see rows
    // registered later.
    DepositComputationTest() {
        margins(tables::CUMARGIN);
        // A row of a file type the run must pass over. Its deposit of 7 has to survive and its
        // CASHCR has to stay NULL, which the presets case checks as "7.00" and "~".
        insert(tables::CUMARGIN, {{"WDATE", kDay},
                                  {"EXCHANGE", kNse},
                                  {"CLIENTCD", "C1"},
                                  {"FILETYPE", "MG17"},
                                  {"MARGIN", 10},
                                  {"DEPOSITMARGIN", 7}});
        // A client with a margin row needs a settings row for the same exchange, or the run is
        // refused, as the C4 case shows. C2 and C3 get one with NULL accounts, so they have
        // neither collateral nor cash margin; QVariant lets NULL and text share one tuple type.
        for (const auto& [client, account, cash] :
             {std::tuple{"C1", QVariant("M1"), QVariant("CM1")}, std::tuple{"C2", QVariant(), QVariant()},
              std::tuple{"C3", QVariant(), QVariant()}})
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", client},
                                              {"EXCHANGE", kNse},
                                              {"MARGINACCOUNT", account},
                                              {"CASHMARGINACCOUNTCODE", cash}});
        // C1's settings for MCX. The daily margin account DM1 adds its 300 to the MCX ledger's
        // 700, which gives the MCXNSEBAL of 1000 in the NSE run.
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "MCX"}, {"DAILYMARGINACCOUNTCODE", "DM1"}});
        mtmDays(1);
        ledger();
        vouchers();
        collateral();
        siblings();
        // The registry is a copy in memory. Cases that clear it or change its rows have to set
        // this member again themselves.
        session.siblings = SiblingDatabases::read(session);
    }

    // The table is a parameter so that the interest-futures table can get the same rows. C2's two
    // margins lie on either side of its ledger of 55000: the MG13 row is capped at 50000, the RS13
    // row with 60000 keeps 55000. The MTM losses differ from row to row, so a loss added to the
    // wrong row shows in the amount.
    void margins(const schema::Table& t) {
        for (const auto& [client, type, margin, loss] :
             {std::tuple{"C1", "MG13", QVariant(100000), 500}, std::tuple{"C2", "MG13", QVariant(50000), 200},
              std::tuple{"C2", "RS13", QVariant(60000), 300}, std::tuple{"C3", "MG13", QVariant(), 100}})
            insert(t, {{"WDATE", kDay},
                       {"EXCHANGE", kNse},
                       {"CLIENTCD", client},
                       {"FILETYPE", type},
                       {"MARGIN", margin},
                       {"MTMLOSS", loss}});
    }

    void ledger() {
        // C1's NSE lines to Friday come to 30000 - 40000 + 35000 - 2000 = 23000. Taking the block
        // of 40000 back gives 63000, and the 1000 of CM1 makes the CASHCR of 64000.
        line("C1", kOpening, 0, 30000);
        // This line and the MCX one below count only when every exchange is asked for: 64000 +
        // 5000 + 700 = 69700.
        line("C1", kOpening, 0, 5000, {}, QStringLiteral("BSE"));
        line("C1", kOpening, 0, 700, {}, QStringLiteral("MCX"));
        line("C1", kBefore, 40000, 0, "CDSMarg");  // the last margin block, taken back
        // It carries the same bill text as the block but is a credit, so it tests that only the
        // debit is taken back. Were the credit removed as well, the ledger would be 28000 instead
        // of 63000.
        line("C1", kBefore, 0, 35000, "CDSMarg");  // a reversal, never taken back
        // Taken back on request, which lifts CASHCR from 64000 to 66000. In the T-day sum it stays
        // a debit even with that switch on: the last T-day case expects 46000 + 5000 = 51000, not
        // 53000.
        line("C1", QDate(2026, 12, 9), 2000, 0, "OPTMTM0912");
        // Dated after the as-on date, so Friday's balance does not see it. On the T-day it is the
        // latest block and is the one taken back, while Thursday's 40000 stays booked: 23000 -
        // 45000 + 45000 = 23000.
        line("C1", kMonday, 45000, 0, "CDSMarg");  // the T-day's block
        line("CM1", QDate(2026, 12, 5), 0, 1000);
        // DM1's balance must not slip into the NSE cash figures: with every exchange asked for
        // CASHCR is 69700, without these 300.
        line("DM1", QDate(2026, 12, 5), 0, 300, {}, QStringLiteral("MCX"));
        line("C2", kOpening, 0, 55000);
        // A debit balance on a client without a margin. The deposit is expected at -7000, which
        // shows that neither a cap nor a floor of 0 is applied when the margin is NULL.
        line("C3", kOpening, 7000, 0);
    }

    // Adds one voucher to the file that bank receipts and uncleared cheques are drawn from. Type,
    // number, date, status and exchange each decide in some case whether it counts, so a new
    // voucher needs them chosen with care.
    void voucher(const char* client, const char* type, const char* number, const QDate& day, double credit,
                 const QVariant& status = {}, const QString& exchange = QStringLiteral("NSE")) {
        insert(tables::VOUFILE, {{"CLIENTCODE", client},
                                 {"VOUTYPE", type},
                                 {"VOUNO", number},
                                 {"VOUDATE", day},
                                 {"CREDIT", credit},
                                 {"STATUS", status},
                                 {"EXCHANGE", exchange}});
    }

    void vouchers() {
        voucher("C1", "BRV", "B1", kDay, 111);  // on the as-on date: not yet due
        // The credits differ so that a sum tells which vouchers were taken: 200 + 400 = 600 for
        // Saturday to Monday, 1400 with Tuesday's 800, and 2200 when the BSE receipt of 1600 joins
        // the first two.
        voucher("C1", "BRV", "B2", kSaturday, 200);
        voucher("C1", "BRV", "B3", kMonday, 400);
        voucher("C1", "BRV", "B4", kTuesday, 800);
        voucher("C1", "BRV", "B5", kMonday, 1600, {}, QStringLiteral("BSE"));
        // The only one of C2's three that counts as an uncleared cheque, hence the expected 2500.
        // The next has status "C" and the last is dated after the as-on date; either would show at
        // once by its size.
        voucher("C2", "JV", "UnPosted", kBefore, 2500);
        voucher("C2", "JV", "UnPosted", kBefore, 9999, QStringLiteral("C"));
        voucher("C2", "JV", "UnPosted", kSaturday, 7777);
    }

    // 100 x 250 at 80% and 20 x 100 at full value; a scrip withdrawn in full.
    void collateral() {
        // The holding is credit less debit, so S2 with 50 in and 50 out adds nothing in spite of
        // its price. S1 gives 100 x 250 x 80% = 20000 and S3, whose NULL haircut means full value,
        // 20 x 100 = 2000: together the 22000 used throughout.
        for (const auto& [scrip, credit, debit, price, variance] :
             {std::tuple{"S1", 100, 0, 250.0, QVariant(80)}, std::tuple{"S2", 50, 50, 10.0, QVariant(90)},
              std::tuple{"S3", 20, 0, 100.0, QVariant()}}) {
            // Booked on the margin account M1, not on the client, and without an exchange. That is
            // why the NSE run and the MCX run, whose C1 is given M1 as well, both find this
            // collateral.
            insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", "M1"},
                                             {"SCRIPCD", scrip},
                                             {"TRXDATE", kOpening},
                                             {"DQTYCREDIT", credit},
                                             {"DQTYDEBIT", debit}});
            // No VALUEDATE is set here. The cases on price days set it themselves, and a price
            // still without a date drops out once prices are pinned to the latest day.
            insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", scrip}, {"CLOSPRICE", price}});
            insert(tables::SHAREMST, {{"SH_CODE", scrip}, {"VARIANCE", variance}});
        }
        // The day's rate file: S1's NSE rate, S3's BSE rate alone.
        insert(tables::RATEFILE,
               {{"RATE_CODE", "S1"}, {"RATE_SETTNO", "N"}, {"WDATE", kDay}, {"CLOS", 300}, {"RATE_VAR", 50}});
        // S3 has no NSE rate, so this one is used, and without RATE_VAR it counts in full: 20 x 90
        // = 1800. With S1 at 100 x 300 x 50% = 15000 the rate-file case comes to 16800.
        insert(tables::RATEFILE, {{"RATE_CODE", "S3"}, {"RATE_SETTNO", "B"}, {"WDATE", kDay}, {"CLOS", 90}});
        // Thursday's rate for S1. It must neither be used for Friday's value nor be counted as a
        // second price when the run looks for scrips rated twice.
        insert(tables::RATEFILE, {{"RATE_CODE", "S1"}, {"RATE_SETTNO", "N"}, {"WDATE", kBefore}, {"CLOS", 290}});
    }

    // Writes into a back office's own tables, where the plain insert() is used for the company's.
    // The owner must exist already, so siblings() creates the owners before its first call.
    void at(const QString& owner, const char* t, const Values& values) {
        test::insertInto(db(), owner, QString::fromLatin1(t), values);
    }

    void siblings() {
        using test::SiblingKind;
        test::makeSiblingOwner(db(), SiblingKind::CapitalMarket, kCapital);
        test::makeSiblingOwner(db(), SiblingKind::Commodity, kCommodity);
        test::makeSiblingOwner(db(), SiblingKind::Bse, kBse);
        test::makeSiblingOwner(db(), SiblingKind::Depository, kDepository);
        // The registry is keyed by exchange code and holds a link and an owner. The messages of
        // refused runs quote them, for instance COM with the link COMLINK.
        test::registerSibling(db(), kNse, QStringLiteral("NSELINK"), kCapital);
        test::registerSibling(db(), QStringLiteral("COM"), QStringLiteral("COMLINK"), kCommodity);
        test::registerSibling(db(), QStringLiteral("BSE"), QStringLiteral("BSELINK"), kBse);
        test::registerSibling(db(), QStringLiteral("DP"), QStringLiteral("DPLINK"), kDepository);
        // An entry with an empty link and an owner that is not created in this set-up. The runs
        // that end as done show that such an entry does not stop a run that has no need of it.
        test::registerSibling(db(), QStringLiteral("DPC"), {}, QStringLiteral("DPCDB"));
        // The capital market's ledger and masters.
        for (const auto& [party, debit, credit, bill] :
             {std::tuple{"C1", 0, 8000, QVariant()}, std::tuple{"C1", 3000, 0, QVariant("F&OMarg")},
              std::tuple{"C2", 5000, 0, QVariant()}, std::tuple{"FD1", 0, 600, QVariant()},
              std::tuple{"NM1", 0, 20000, QVariant()}, std::tuple{"NM2", 0, 20000, QVariant()}})
            at(kCapital, "PARTYTRN",
               {{"PARTY_CD", party}, {"WDATE", kOpening}, {"DEBIT", debit}, {"CREDIT", credit}, {"BILLNO", bill}});
        // C1's accounts in the capital market. FD1 adds 600 to the capital balance, so 64000 +
        // 5000 + 600 = 69600, and NM1 adds 20000 when the margin account is asked for. DPACCOUNTNO
        // and MAINDPID match the client of the holdings and the DPCODE inserted further down.
        at(kCapital, "PARTYMST",
           {{"PAR_CODE", "C1"},
            {"FODAILYMARGINCODE", "FD1"},
            {"MARGINACCOUNT", "NM1"},
            {"DPACCOUNTNO", "1201"},
            {"MAINDPID", "DP01"},
            {"POAFLAG", "Y"}});
        // C2 owes 5000 there, which counts 0 under the credit sign, yet the 20000 of NM2 still
        // counts: 55000 + 0 + 20000 = 75000. The margin account therefore does not pass through
        // the sign rule.
        at(kCapital, "PARTYMST", {{"PAR_CODE", "C2"}, {"MARGINACCOUNT", "NM2"}});
        // With the F&O initial margin set against the balance, the block of 3000 is taken back,
        // this 900 is deducted and the 600 of FD1 is left out: 64000 + 8000 - 900 = 71100.
        at(kCapital, "FOMARGIN", {{"CLIENTCD", "C1"}, {"WDATE", kDay}, {"INITMARGIN", 900}});
        // Ten short calls priced on the day; a short series without a price.
        for (const auto& [series, strike] : {std::pair{"EURINR", 90}, std::pair{"GBPINR", 105}})
            at(kCapital, "FOTRNMAST",
               {{"CLIENTCODE", "C1"},
                {"TRADE_DATE", kOpening},
                {"EXPIRYDATE", QDate(2026, 12, 30)},
                {"INSTRUMENT_TYPE", "OPTCUR"},
                {"SECURITYNAME", series},
                {"OPTIONTYPE", "CE"},
                {"STRIKEPRICE", strike},
                {"TRN_QTY", -10}});
        // Only EURINR has a price, so the short calls cost 10 x 1.5 = 15 and CASHCR becomes 69600
        // + 20000 - 15 = 89585. The unpriced GBPINR series counts nothing and does not stop the
        // run.
        at(kCapital, "FODAILYPRICE",
           {{"WDATE", kDay}, {"CONTNAME", "EURINR"}, {"OPTIONTYPE", "CE"}, {"STRIKEPRICE", 90}, {"CLOSPRICE", 1.5}});
        // Collateral and stock: 10 x 500 at 60%; 20 x 100 of an illiquid
        // scrip at its clearing haircut of 75%; POA 10 x 123.45 at 50%.
        at(kCapital, "SECURITYDEPOSIT",
           {{"CLIENTCD", "C1"}, {"SCRIPCD", "K1"}, {"TRXDATE", kOpening}, {"DQTYCREDIT", 10}, {"DQTYDEBIT", 0}});
        // Stock that lies in the demat ledger and not in the collateral table. It goes to DEMVAL,
        // while K1's collateral is part of SECURITYCR.
        at(kCapital, "DEMATLGR",
           {{"CLIENTCD", "C1"}, {"SCRIPCD", "K2"}, {"DDATE", kOpening}, {"TRXTYPE", "C"}, {"CREDIT", 20}});
        // The scrip master's haircuts differ from those of the rate file, so the amount shows
        // which source was used. K1 counts at the rate file's 60, not at 70; K2's 65 is what the
        // MCX run takes: 20 x 100 x 65% = 1300.
        for (const auto& [scrip, isin, variance] :
             {std::tuple{"K1", "INE000K1", 70}, std::tuple{"K2", "INE000K2", 65}, std::tuple{"K3", "INE000K3", 40}})
            at(kCapital, "SHAREMST", {{"SH_CODE", scrip}, {"ISINCODE", isin}, {"VARIANCE", variance}});
        // Settlement NN01 is the one request() passes as nseSettNo. K2 has no haircut here: the
        // NSE run turns to the clearing rate's 75, the MCX run to the scrip master, and the firm
        // that uses the rate file alone counts it in full, 2000.
        for (const auto& [scrip, rate, variance, illiquid] :
             {std::tuple{"K1", 500.0, QVariant(60), QVariant()}, std::tuple{"K2", 100.0, QVariant(), QVariant("Y")},
              std::tuple{"K3", 123.45, QVariant(50), QVariant()}})
            at(kCapital, "RATEFILE",
               {{"RATE_CODE", scrip},
                {"RATE_SETTNO", "NN01"},
                {"CLOS", rate},
                {"RATE_VAR", variance},
                {"ILIQUID", illiquid}});
        // Only the haircut is taken from this row. The stock is valued at the closing rate of 100,
        // giving 20 x 100 x 75% = 1500; at the 95 given here it would be 1425.
        at(kCapital, "CLGRATE", {{"CLG_SCRIPCD", "K2"}, {"CLG_SETTNO", "BR01"}, {"CLG_RATE", 95}, {"RATE_VAR", 75}});
        // A deposit that runs to the margin day itself still counts. The one below runs longer but
        // has a release date of Thursday, so FDRVAL is 10000 and not 15000.
        at(kCapital, "FDR_ENTRY", {{"CODE", "C1"}, {"AMT", 10000}, {"DATETO", kDay}});
        at(kCapital, "FDR_ENTRY", {{"CODE", "C1"}, {"AMT", 5000}, {"DATETO", kMonday}, {"RELDATE", kBefore}});
        // Holdings of type 11 count and those of type 12 do not: 10 x 123.45 x 50% = 617.25. The
        // 1000 pieces of the second row would make any mix-up plain.
        for (const auto& [type, holding] : {std::pair{"11", 10}, std::pair{"12", 1000}})
            at(kDepository, "HOLDINGMST",
               {{"ISINCODE", "INE000K3"}, {"HOLDING", holding}, {"CLIENTID", "1201"}, {"BFACTYPE", type}});
        at(kDepository, "PARA", {{"DPCODE", "DP01"}});
        // The commodity and BSE back offices: 1200 + 100 and 2000 - 500.
        for (const auto& [owner, party, debit, credit] :
             {std::tuple{kCommodity, "C1", 0, 1200}, std::tuple{kCommodity, "CD1", 0, 100},
              std::tuple{kBse, "C1", 0, 2000}, std::tuple{kBse, "BD1", 500, 0}})
            at(owner, "PARTYTRN", {{"PARTY_CD", party}, {"WDATE", kOpening}, {"DEBIT", debit}, {"CREDIT", credit}});
        // Links C1 to its daily margin account in the commodity office, so that 1200 + 100 = 1300.
        // The BSE office keeps the same kind of link in another table and column, and there BD1's
        // debit lowers the balance: 2000 - 500 = 1500.
        at(kCommodity, "PARTYMST_FIXES", {{"PARTY_CD", "C1"}, {"DAILYMARGINACCOUNTCODE", "CD1"}});
        at(kBse, "PARTYMST", {{"PAR_CODE", "C1"}, {"FODAILYMARGINCODE", "BD1"}});
    }

    // The starting point of the NSE runs. Switches not set here keep the defaults of
    // DepositRequest, which the presets case relies on. The prefix "TES" is none of those the
    // cases set to get a firm's own valuation rules.
    static DepositRequest request() {
        DepositRequest r;
        r.exchange = kNse;
        r.marginDate = r.asOnDate = kDay;
        r.nextDayDate = kMonday;
        r.nseSettNo = QStringLiteral("NN01");
        r.bseSettNo = QStringLiteral("BR01");
        r.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
        r.compPrefix = QStringLiteral("TES");
        return r;
    }

    // Switches off the parts the presets would count, so a case can tick one source and see its
    // amount alone.
    static void nothingTicked(DepositRequest& r) {
        r.finBalance = r.securityValue = r.cashMarginBalance = r.otherExchangeMargin = false;
    }

    // A margin row's column; NULL as "~".
    QString cell(const char* column, const char* client, const char* type = "MG13",
                 const schema::Table& t = tables::CUMARGIN) {
        // The query filters by client and file type but not by date or exchange, so it needs a
        // single such row in the table. That holds for the NSE day; the MCX test reads its rows
        // through a lambda of its own.
        const QVariant v =
            value(QStringLiteral("SELECT %1 FROM %2 WHERE CLIENTCD = ? AND FILETYPE = ?").arg(column, table(t)),
                  {client, type});
        // Keeping NULL apart from "0.00" lets a case tell a row the run never wrote from one
        // computed as zero. Two fixed decimals make the amounts comparable as text.
        return v.isNull() ? QStringLiteral("~") : QString::number(v.toDouble(), 'f', 2);
    }

    // A snapshot for checking that nothing was written, in a fixed order so that two can be
    // compared as lists. It sees only the columns named here: a change to DEMVAL, DPPOA or FDRVAL
    // alone would go unnoticed.
    QStringList all(const schema::Table& t = tables::CUMARGIN) {
        return rows(QStringLiteral("SELECT CLIENTCD, FILETYPE, DEPOSITMARGIN, SECURITYCR, CASHCR, COMBAL, BANKRECP, "
                                   "MTM_T FROM %1 ORDER BY CLIENTCD, FILETYPE")
                        .arg(table(t)));
    }
};

// One cell of the margin table after a run. The value is text in the form cell() returns, so "~"
// stands for NULL and a number needs its two decimals.
struct Expected {
    const char* client;
    const char* type;
    const char* column;
    const char* value;
};

// One run and the cells worth checking, not the full result. "ask" edits a fresh request; "before"
// changes rows or the session and may be left empty, so the loops test it before the call.
struct Case {
    const char* name;
    std::function<void(DepositRequest&)> ask;
    std::vector<Expected> expected;
    std::function<void(DepositComputationTest&)> before = {};
};

// C1's presets: ledger 63000 + collateral 22000 + cash margin 1000.
TEST_F(DepositComputationTest, EachSwitchTakesItsPartAndOnlyItsColumns) {
    // The trace for the T-day cases: MTM_T is compared with the margin, and a row that falls short
    // gets its own MTM loss added to the deposit. C1's 46000 is below 100000, so 86000 + 500 =
    // 86500; C2's MG13 row has 55000 against 50000 and stays as it was, while its RS13 row has
    // 55000 against 60000 and becomes 55300.
    const std::vector<Case> cases = {
        {"presets",
         [](DepositRequest&) {},
         {{"C1", "MG13", "DEPOSITMARGIN", "86000.00"},
          {"C1", "MG13", "SECURITYCR", "22000.00"},
          {"C1", "MG13", "CASHCR", "64000.00"},
          {"C1", "MG13", "MARGINCR", "0.00"},
          {"C1", "MG13", "BANKRECP", "0.00"},
          {"C1", "MG17", "DEPOSITMARGIN", "7.00"},
          {"C1", "MG17", "CASHCR", "~"},
          // capped at the margin, its parts kept; the other file type alike
          {"C2", "MG13", "DEPOSITMARGIN", "50000.00"},
          {"C2", "MG13", "CASHCR", "55000.00"},
          {"C2", "RS13", "DEPOSITMARGIN", "55000.00"},
          // no margin: neither capped nor floored
          {"C3", "MG13", "DEPOSITMARGIN", "-7000.00"},
          {"C1", "MG13", "MTM_T", "~"}}},
        {"nothing ticked",
         nothingTicked,
         {{"C1", "MG13", "DEPOSITMARGIN", "0.00"},
          {"C1", "MG13", "SECURITYCR", "0.00"},
          {"C1", "MG13", "CASHCR", "0.00"},
          {"C1", "MG13", "DPPOA", "0.00"},
          {"C3", "MG13", "DEPOSITMARGIN", "0.00"}}},
        {"every exchange: the BSE and MCX lines join the balance",
         [](DepositRequest& r) { r.allExchanges = true; },
         {{"C1", "MG13", "CASHCR", "69700.00"}}},
        {"option MTM debit taken back",
         [](DepositRequest& r) { r.ignoreOptionMtm = true; },
         {{"C1", "MG13", "CASHCR", "66000.00"}}},
        {"bank receipts of Saturday to Monday, beside the deposit",
         [](DepositRequest& r) { r.bankReceipts = true; },
         {{"C1", "MG13", "BANKRECP", "600.00"}, {"C1", "MG13", "DEPOSITMARGIN", "86000.00"}}},
        {"bank receipts of every exchange",
         [](DepositRequest& r) { r.bankReceipts = r.allExchanges = true; },
         {{"C1", "MG13", "BANKRECP", "2200.00"}}},
        {"bank receipts to Tuesday when Monday is a holiday",
         [](DepositRequest& r) { r.bankReceipts = true; },
         {{"C1", "MG13", "BANKRECP", "1400.00"}},
         [](DepositComputationTest& t) {
             // The request still names Monday as the next day. The holiday row alone stretches the
             // receipts to Tuesday: 200 + 400 + 800 = 1400.
             t.insert(tables::HOLIDAY, {{"HDATE", kMonday}, {"EXCHANGE", kNse}, {"REASON", "Holiday"}});
         }},
        {"no bank receipt with MTM days 0 on a working day",
         [](DepositRequest& r) { r.bankReceipts = true; },
         {{"C1", "MG13", "BANKRECP", "0.00"}},
         [](DepositComputationTest& t) { t.mtmDays(0); }},
        {"uncleared cheques raise the deposit alone",
         [](DepositRequest& r) {
             // Ticking off the rest leaves the cheque of 2500 as the whole deposit, and CASHCR at
             // 0 proves that it is not booked as cash. The RS13 margin of 60000 is high enough not
             // to cap it.
             nothingTicked(r);
             r.unclearedCheques = true;
         },
         {{"C2", "RS13", "DEPOSITMARGIN", "2500.00"}, {"C2", "RS13", "CASHCR", "0.00"}}},
        {"capital market, credit: a debit balance counts 0",
         [](DepositRequest& r) { r.capitalBalance = true; },
         {{"C1", "MG13", "CASHCR", "69600.00"}, {"C2", "RS13", "CASHCR", "55000.00"}}},
        {"capital market, debit",
         [](DepositRequest& r) {
             // Now only debit balances count. C1's credit of 5000 drops out while FD1's 600 stays,
             // 64000 + 600 = 64600, and C2's debit comes off: 55000 - 5000 = 50000.
             r.capitalBalance = true;
             r.capitalSign = CapitalSign::Debit;
         },
         {{"C1", "MG13", "CASHCR", "64600.00"}, {"C2", "RS13", "CASHCR", "50000.00"}}},
        {"capital market with the F&O initial margin against it",
         [](DepositRequest& r) { r.capitalBalance = r.foInitialMargin = true; },
         {{"C1", "MG13", "CASHCR", "71100.00"}}},
        {"capital market's margin account and short options, whatever the sign",
         [](DepositRequest& r) { r.capitalBalance = r.capitalMarginAccount = r.capitalOptionSellValue = true; },
         {{"C1", "MG13", "CASHCR", "89585.00"}, {"C2", "RS13", "CASHCR", "75000.00"}}},
        {"margin account and short options need the capital balance",
         [](DepositRequest& r) { r.capitalMarginAccount = r.capitalOptionSellValue = true; },
         {{"C1", "MG13", "CASHCR", "64000.00"}}},
        {"capital-market collateral at its haircut",
         [](DepositRequest& r) { r.capitalSecurities = true; },
         {{"C1", "MG13", "SECURITYCR", "25000.00"}, {"C1", "MG13", "DEPOSITMARGIN", "89000.00"}}},
        {"capital-market collateral at full value",
         [](DepositRequest& r) {
             // The switch reaches the capital market's collateral only. K1 goes from 3000 to its
             // full 5000, while S1 keeps its 80%: 22000 + 5000 = 27000.
             r.capitalSecurities = true;
             r.varianceApply = false;
         },
         {{"C1", "MG13", "SECURITYCR", "27000.00"}}},
        {"demat stock at the clearing haircut",
         [](DepositRequest& r) { r.capitalStock = true; },
         {{"C1", "MG13", "DEMVAL", "1500.00"}, {"C1", "MG13", "DEPOSITMARGIN", "87500.00"}}},
        {"demat stock without the illiquid scrip",
         [](DepositRequest& r) { r.capitalStock = r.ignoreIlliquidCapital = true; },
         {{"C1", "MG13", "DEMVAL", "0.00"}}},
        {"demat stock of the firm that takes the rate file's haircut alone",
         [](DepositRequest& r) {
             // With this prefix the clearing haircut of 75% is not looked up, and a missing
             // haircut in the rate file counts as 100%.
             r.capitalStock = true;
             r.compPrefix = QStringLiteral("HBQ");
         },
         {{"C1", "MG13", "DEMVAL", "2000.00"}}},
        {"holdings under power of attorney",
         [](DepositRequest& r) { r.dpPoa = true; },
         {{"C1", "MG13", "DPPOA", "617.25"}, {"C1", "MG13", "DEPOSITMARGIN", "86617.25"}}},
        {"open fixed deposits",
         [](DepositRequest& r) { r.capitalFdr = true; },
         {{"C1", "MG13", "FDRVAL", "10000.00"}, {"C1", "MG13", "DEPOSITMARGIN", "96000.00"}}},
        {"commodity, MCX and BSE balances beside the deposit",
         [](DepositRequest& r) { r.commodityBalance = r.mcxBalance = r.bseBalance = true; },
         {{"C1", "MG13", "COMBAL", "1300.00"},
          {"C1", "MG13", "MCXNSEBAL", "1000.00"},
          {"C1", "MG13", "BSEBAL", "1500.00"},
          {"C1", "MG13", "DEPOSITMARGIN", "86000.00"}}},
        {"collateral at the day's rate file",
         [](DepositRequest& r) { r.compPrefix = QStringLiteral("COR"); },
         {{"C1", "MG13", "SECURITYCR", "16800.00"}}},
        {"collateral at the day's rate file, haircuts without the extreme-loss part",
         [](DepositRequest& r) {
             // The haircut then comes from the scrip master's VARIANCE_NOELM, set to 70 for S1
             // below, in place of the rate file's 50: 100 x 300 x 70% = 21000, plus S3's 1800.
             r.compPrefix = QStringLiteral("TIZ");
             r.excludeElmVariance = true;
         },
         {{"C1", "MG13", "SECURITYCR", "22800.00"}},
         [](DepositComputationTest& t) { t.scrip("S1", "VARIANCE_NOELM", 70); }},
        {"collateral at the day's rate file without illiquid scrips",
         [](DepositRequest& r) {
             // Marking S3 as illiquid removes its 1800 and leaves S1's 15000.
             r.compPrefix = QStringLiteral("COR");
             r.ignoreIlliquidCurrency = true;
         },
         {{"C1", "MG13", "SECURITYCR", "15000.00"}},
         [](DepositComputationTest& t) { t.scrip("S3", "ILIQUID", QStringLiteral("Y")); }},
        {"no registry: the separate back offices count nothing",
         [](DepositRequest& r) { r.capitalBalance = r.commodityBalance = r.bseBalance = r.dpPoa = true; },
         {{"C1", "MG13", "CASHCR", "64000.00"}, {"C1", "MG13", "COMBAL", "0.00"}, {"C1", "MG13", "DPPOA", "0.00"}},
         [](DepositComputationTest& t) { t.session.siblings = SiblingDatabases(); }},
        // The T-day: ledger 23000 (Monday's block taken back instead of
        // Thursday's) + collateral 22000 + cash margin 1000.
        {"T-day: the day's MTM loss added once to each row short of its margin",
         [](DepositRequest& r) { r.mtmT1 = true; },
         {{"C1", "MG13", "MTM_T", "46000.00"},
          {"C1", "MG13", "DEPOSITMARGIN", "86500.00"},
          {"C1", "MG13", "CASHCR", "64000.00"},
          {"C2", "MG13", "DEPOSITMARGIN", "50000.00"},
          {"C2", "RS13", "MTM_T", "55000.00"},
          {"C2", "RS13", "DEPOSITMARGIN", "55300.00"},
          {"C3", "MG13", "MTM_T", "-7000.00"},
          {"C3", "MG13", "DEPOSITMARGIN", "-7000.00"},
          {"C1", "MG17", "MTM_T", "~"}}},
        {"T-day with nothing ticked: a sum of 0 is not negative",
         [](DepositRequest& r) {
             // The T-day sum is 0, short of the margin of 100000, so the loss of 500 is still
             // added. This separates a sum of zero from a negative one such as C3's, whose deposit
             // is left unchanged.
             nothingTicked(r);
             r.mtmT1 = true;
         },
         {{"C1", "MG13", "MTM_T", "0.00"}, {"C1", "MG13", "DEPOSITMARGIN", "500.00"}}},
        {"T-day: every capital-market line counts, the other exchange's margin does not",
         [](DepositRequest& r) { r.mtmT1 = r.capitalBalance = r.foInitialMargin = r.ignoreOptionMtm = true; },
         {{"C1", "MG13", "MTM_T", "51000.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before the case touches a row and never committed, so both the case's set-up and
        // what the run wrote are gone before the next case.
        db::Transaction scratch(db());
        if (c.before)
            c.before(*this);
        // Built anew for each case, so a switch ticked by one does not carry over to the next.
        DepositRequest r = request();
        c.ask(r);
        const DepositResult result = DepositComputation(session).run(r);
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        // EXPECT and not ASSERT, so a wrong cell does not hide the remaining cells and cases; the
        // trace above names the case in the failure text.
        for (const Expected& e : c.expected)
            EXPECT_EQ(cell(e.column, e.client, e.type), QString::fromLatin1(e.value))
                << e.client << " " << e.type << " " << e.column;
        // The transaction undoes rows, not members of the session. Without this line the registry
        // emptied by one case would stay empty for those after it.
        session.siblings = SiblingDatabases::read(session);
    }
}

TEST_F(DepositComputationTest, InterestFuturesAreComputedOnTheirOwnTableAndTheDayIsLeftAlone) {
    // The same rows as in the day's table, so the expected amounts are those of the T-day case
    // above and only the target table differs.
    margins(tables::CUMARGIN_INTFUT);
    // Taken before the run, because the day's own rows must come out identical when the
    // interest-futures table is the one computed.
    const QStringList day = all();
    DepositRequest r = request();
    r.interestFutures = r.mtmT1 = true;
    const DepositResult result = DepositComputation(session).run(r);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.message.text, QStringLiteral("Data Updated Successfully"));
    EXPECT_EQ(all(), day);
    EXPECT_EQ(cell("DEPOSITMARGIN", "C1", "MG13", tables::CUMARGIN_INTFUT), QStringLiteral("86500.00"));
    EXPECT_EQ(cell("MTM_T", "C2", "RS13", tables::CUMARGIN_INTFUT), QStringLiteral("55000.00"));
    // The rate day before the T-day: the day's own rate file.
    EXPECT_EQ(result.rateDate, kDay);
}

TEST_F(DepositComputationTest, ARefusedRunListsEveryReasonAndChangesNothing) {
    const QStringList before = all();
    // Like Case, but with the reasons in place of cells. Here "before" has no default and is
    // called without a test, so a new entry must supply one: calling an empty std::function
    // throws.
    struct Refusal {
        const char* name;
        std::function<void(DepositRequest&)> ask;
        std::function<void(DepositComputationTest&)> before;
        QStringList reasons;
    };
    const std::vector<Refusal> refusals = {
        {"a client without settings for the exchange",
         [](DepositRequest&) {},
         [](DepositComputationTest& t) {
             // C4 has a margin row for NSE but settings for BSE alone. Settings of another
             // exchange do not count, so the run has to name the client.
             t.insert(tables::CUMARGIN,
                      {{"WDATE", kDay}, {"EXCHANGE", kNse}, {"CLIENTCD", "C4"}, {"FILETYPE", "MG13"}});
             t.insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C4"}, {"EXCHANGE", "BSE"}});
         },
         {"Client C4 has no settings for NSE"}},
        {"the capital market asked for without a registry",
         [](DepositRequest& r) { r.capitalSecurities = r.capitalStock = r.capitalFdr = true; },
         [](DepositComputationTest& t) { t.session.siblings = SiblingDatabases(); },
         {"\"Include Capital Sec val\" needs the NSE back office, which is not registered",
          "\"Include Capital Stock\" needs the NSE back office, which is not registered",
          "\"Include Capital FDR\" needs the NSE back office, which is not registered"}},
        {"a registered back office whose owner is missing",
         [](DepositRequest& r) { r.commodityBalance = true; },
         [](DepositComputationTest& t) {
             // Points the registry at an owner that does not exist while the link stays. The
             // registry must be read again afterwards, or the session would still hold the old
             // owner and the run would go through.
             t.db().execute(
                 QStringLiteral("UPDATE %1 SET DBUSER = ? WHERE EXCHANGE = ?").arg(t.session.table(tables::DBMAST)),
                 {QStringLiteral("COMGONE"), QStringLiteral("COM")});
             t.session.siblings = SiblingDatabases::read(t.session);
         },
         {"The COM back office COMGONE (link COMLINK) is not in this database"}},
        {"a scrip with two collateral prices",
         [](DepositRequest& r) { r.compPrefix = QStringLiteral("COR"), r.mtmT1 = true; },
         [](DepositComputationTest& t) {
             // A second price would make the holding count twice or at either price. The run
             // refuses although the prefix selects the rate file for the day's own collateral,
             // because the T-day pass is asked for as well.
             t.insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S3"}, {"CLOSPRICE", 1}});
         },
         {"Scrip S3 has 2 prices in SECURITYVALUEPRICE"}},
        // One day's file listing a scrip twice; the other day's rate and the
        // other settlement kind are no second price.
        {"a scrip rated twice on the day in the rate file",
         [](DepositRequest& r) { r.compPrefix = QStringLiteral("COR"); },
         [](DepositComputationTest& t) {
             // This repeats S1's NSE rate for Friday and so makes the second price. The BSE rate
             // below and Thursday's rate are not counted, which is why the message says 2 and not
             // more.
             t.insert(tables::RATEFILE, {{"RATE_CODE", "S1"}, {"RATE_SETTNO", "N"}, {"WDATE", kDay}, {"CLOS", 300}});
             t.insert(tables::RATEFILE, {{"RATE_CODE", "S1"}, {"RATE_SETTNO", "B"}, {"WDATE", kDay}, {"CLOS", 299}});
         },
         {"Scrip S1 has 2 prices in RATEFILE"}},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        db::Transaction scratch(db());
        c.before(*this);
        // Taken after the case's own set-up, since that may add margin rows. Comparing with the
        // snapshot from the top of the test would blame those rows on the run.
        const QStringList changed = all();
        DepositRequest r = request();
        c.ask(r);
        const DepositResult result = DepositComputation(session).run(r);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        // Compares the whole list in its order, so a run that stops at the first reason fails the
        // case with three missing back-office switches.
        EXPECT_EQ(result.refusals, c.reasons);
        EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
        // Checks only the end of the message, one reason to a line; the wording that leads up to
        // them is left open.
        EXPECT_TRUE(result.message.text.endsWith(c.reasons.join(u'\n')));
        EXPECT_EQ(all(), changed);
        session.siblings = SiblingDatabases::read(session);
    }
    DepositRequest r = request();
    // A request without its as-on date is turned down with a message of its own instead of the
    // list of reasons.
    r.asOnDate = {};
    const DepositResult missing = DepositComputation(session).run(r);
    EXPECT_EQ(missing.outcome, Outcome::Refused);
    EXPECT_EQ(missing.message.text, QStringLiteral("Trade Date is Missing!"));
    EXPECT_EQ(all(), before);
}

// A back office that lacks a table the run reads: the error is reported,
// nothing of either pass is kept and no success is claimed.
TEST_F(DepositComputationTest, AnErrorPartWayRollsBackBothPasses) {
    const QStringList before = all();
    // The table is dropped after the snapshot, while the back office itself stays registered and
    // present. The run therefore passes its checks and fails only when it comes to read the fixed
    // deposits.
    db().execute(QStringLiteral("DROP TABLE %1").arg(db::qualified(kCapital, QStringLiteral("FDR_ENTRY"))));
    DepositRequest r = request();
    // The T-day is asked for too, so that the rollback is checked for a run of two passes.
    r.capitalFdr = r.mtmT1 = true;
    const DepositResult result = DepositComputation(session).run(r);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.message.title, QStringLiteral("Error"));
    EXPECT_TRUE(result.message.text.startsWith(QStringLiteral("A table is missing from the company database")))
        << result.message.text.toStdString();
    // The deposits, and the NULLs in the columns not yet computed, must be exactly as before the
    // run.
    EXPECT_EQ(all(), before);
}

// The MCX-SX day on the same run, with that exchange's rules: C1 (margin
// account M1, ledger 700 of MCX, the shared collateral of no exchange) and
// four file codes that may be the firm's own.
TEST_F(DepositComputationTest, TheMcxSxDayTakesItsExchangesRules) {
    const QString mcx = QStringLiteral("MCX");
    // Gives C1's MCX settings the same margin account as for NSE, through which the run finds the
    // 22000 of collateral.
    db().execute(QStringLiteral("UPDATE %1 SET MARGINACCOUNT = ? WHERE PARTY_CD = ? AND EXCHANGE = ?")
                     .arg(table(tables::CUPARTYMST_FIXES)),
                 {QStringLiteral("M1"), QStringLiteral("C1"), mcx});
    // Apart from C1 and PRO1, each row misses one condition of the own-account rule: PRO has no
    // further character, pro2 is in lower case, PRO3 has no file type and PRO4 has another one.
    for (const auto& [client, code, type, margin] :
         {std::tuple{"C1", "C1", QVariant("MG13"), 100000}, std::tuple{"PRO1", "PRO1", QVariant("MG13"), 5000},
          std::tuple{"PR", "PRO", QVariant("MG13"), 4000}, std::tuple{"P2", "pro2", QVariant("MG13"), 3000},
          std::tuple{"PRO3", "PRO3", QVariant(), 2000}, std::tuple{"PRO4", "PRO4", QVariant("MG16"), 1000}}) {
        // The deposit starts at 1 so that a skipped row can be told from one computed as 0. PRO4
        // keeps its 1.00, while PRO3, with a NULL file type, is computed and ends at 0.00.
        insert(tables::CUMARGIN, {{"WDATE", kDay},
                                  {"EXCHANGE", mcx},
                                  {"CLIENTCD", client},
                                  {"ACTUALCODE", code},
                                  {"FILETYPE", type},
                                  {"MARGIN", margin},
                                  {"DEPOSITMARGIN", 1}});
        // C1 has its MCX settings from the constructor; a second row would leave two for the same
        // client and exchange.
        if (QLatin1String(client) != QLatin1String("C1"))
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", client}, {"EXCHANGE", mcx}});
    }
    // Filters by exchange, which cell() does not: C1 has an MG13 row for NSE as well as for MCX.
    // It ignores the file type, so the cases below leave that field empty.
    auto mcxCell = [&](const char* column, const char* client) {
        const QVariant v = value(QStringLiteral("SELECT %1 FROM %2 WHERE CLIENTCD = ? AND EXCHANGE = ?")
                                     .arg(column, table(tables::CUMARGIN)),
                                 {client, mcx});
        return v.isNull() ? QStringLiteral("~") : QString::number(v.toDouble(), 'f', 2);
    };
    // Shared by the pinned case and by the checks after the loop. S3's price keeps no date, so
    // pinning drops its 2000 and leaves S1's 20000.
    auto priceDays = [](DepositComputationTest& t) {
        // S1 priced on Thursday and at the opening, S3 on no day.
        t.db().execute(QStringLiteral("UPDATE %1 SET VALUEDATE = ? WHERE SCRIPCD = ?")
                           .arg(t.session.table(tables::SECURITYVALUEPRICE)),
                       {kBefore, QStringLiteral("S1")});
        // An older price, absurdly high so that using it would show: at 999 S1 alone would count
        // 79920.
        t.insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S1"}, {"CLOSPRICE", 999}, {"VALUEDATE", kOpening}});
    };
    const std::vector<Case> cases = {
        {"presets: the MCX ledger and the collateral of no exchange",
         [](DepositRequest&) {},
         {{"C1", "", "DEPOSITMARGIN", "22700.00"},
          {"C1", "", "CASHCR", "700.00"},
          {"C1", "", "SECURITYCR", "22000.00"}}},
        {"collateral deposited for another exchange does not count",
         [](DepositRequest&) {},
         {{"C1", "", "SECURITYCR", "22000.00"}},
         [](DepositComputationTest& t) {
             // Would add 100 x 250 x 80% = 20000 if the exchange of the deposit were ignored.
             t.insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", "M1"},
                                                {"SCRIPCD", "S1"},
                                                {"TRXDATE", kOpening},
                                                {"DQTYCREDIT", 100},
                                                {"DQTYDEBIT", 0},
                                                {"EXCH", "NSE"}});
         }},
        {"illiquid scrips out of the standard form",
         [](DepositRequest& r) { r.ignoreIlliquidCurrency = true; },
         {{"C1", "", "SECURITYCR", "20000.00"}},
         [](DepositComputationTest& t) { t.scrip("S3", "ILIQUID", QStringLiteral("Y")); }},
        {"pinned prices: the latest price day's rows alone, a second older price no refusal",
         [](DepositRequest& r) { r.pinCollateralPrices = true; },
         {{"C1", "", "SECURITYCR", "20000.00"}},
         priceDays},
        {"prices unpinned count every row the day's refusal allows",
         [](DepositRequest&) {},
         {{"C1", "", "SECURITYCR", "22000.00"}},
         [](DepositComputationTest& t) {
             // Puts the same day on every price. Unpinned, both scrips count as they do without a
             // date, so the amount stays at 22000.
             t.db().execute(
                 QStringLiteral("UPDATE %1 SET VALUEDATE = ?").arg(t.session.table(tables::SECURITYVALUEPRICE)),
                 {kBefore});
         }},
        {"Fin Bal of NSE Currency: the NSE lines and the NSE daily-margin account",
         [](DepositRequest& r) { r.mcxBalance = true; },
         {{"C1", "", "MCXNSEBAL", "23400.00"}, {"C1", "", "DEPOSITMARGIN", "22700.00"}},
         [](DepositComputationTest& t) {
             // The NSE lines are taken as booked, with the margin block not taken back: 23000 +
             // 400 = 23400. The figure stands beside the deposit, which stays at 22700.
             t.line("DMN", kOpening, 0, 400);
             t.db().execute(QStringLiteral("UPDATE %1 SET DAILYMARGINACCOUNTCODE = ? WHERE PARTY_CD = ? AND "
                                           "EXCHANGE = ?")
                                .arg(t.session.table(tables::CUPARTYMST_FIXES)),
                            {QStringLiteral("DMN"), QStringLiteral("C1"), kNse});
         }},
        {"demat stock at the scrip master's haircut",
         [](DepositRequest& r) { r.capitalStock = true; },
         {{"C1", "", "DEMVAL", "1300.00"}}},
        {"demat stock of the firm that takes the rate file's haircut, NULL as 100",
         [](DepositRequest& r) {
             // K2's NULL haircut in the rate file counts as 100%, giving 2000 instead of the 1300
             // at the scrip master's 65%.
             r.capitalStock = true;
             r.compPrefix = QStringLiteral("HBQ");
         },
         {{"C1", "", "DEMVAL", "2000.00"}}},
        {"capital balance without the other exchange's F&O margin",
         [](DepositRequest& r) { r.capitalBalance = true; },
         {{"C1", "", "CASHCR", "5700.00"}}},
        {"POA holdings of a scrip without a clearing rate",
         [](DepositRequest& r) { r.dpPoa = true; },
         {{"C1", "", "DPPOA", "617.25"}}},
        {"Ignore PRO: MG13 rows of PRO and one more character, case as typed",
         [](DepositRequest& r) { r.ownAccountsAtMargin = true; },
         {{"PRO1", "", "DEPOSITMARGIN", "5000.00"},
          {"PR", "", "DEPOSITMARGIN", "0.00"},
          {"P2", "", "DEPOSITMARGIN", "0.00"},
          {"PRO3", "", "DEPOSITMARGIN", "0.00"},
          {"PRO4", "", "DEPOSITMARGIN", "1.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction scratch(db());
        if (c.before)
            c.before(*this);
        // Starts from the exchange's own rules, not from request(), whose switches are meant for
        // NSE. Only the dates, settlement numbers and firm names are copied over, and the next
        // day's date is left as the rules give it.
        DepositRequest r = MarginEditRules::of(mcx).depositRequest(mcx);
        const DepositRequest dates = request();
        r.marginDate = r.asOnDate = dates.marginDate;
        r.nseSettNo = dates.nseSettNo;
        r.bseSettNo = dates.bseSettNo;
        r.companyName = dates.companyName;
        r.compPrefix = dates.compPrefix;
        c.ask(r);
        const DepositResult result = DepositComputation(session).run(r);
        // ASSERT ends the test here, so the cases after a run that is not done are skipped; the
        // cells of such a run would say nothing.
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        for (const Expected& e : c.expected)
            EXPECT_EQ(mcxCell(e.column, e.client), QString::fromLatin1(e.value)) << e.client << " " << e.column;
    }

    db::Transaction scratch(db());
    priceDays(*this);
    // Now the latest price day itself holds two prices for S1. Pinning can set aside the older 999
    // but not choose between 250 and 5, so the run is refused.
    insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S1"}, {"CLOSPRICE", 5}, {"VALUEDATE", kBefore}});
    DepositRequest r = MarginEditRules::of(mcx).depositRequest(mcx);
    r.marginDate = r.asOnDate = kDay;
    r.pinCollateralPrices = true;
    const DepositResult twice = DepositComputation(session).run(r);
    EXPECT_EQ(twice.refusals, QStringList{"Scrip S1 has 2 prices in SECURITYVALUEPRICE"});
    // The 1 put in at the start is still there, so the refusal came before any write.
    EXPECT_EQ(mcxCell("DEPOSITMARGIN", "C1"), QStringLiteral("1.00")) << "nothing written";
    // The same doubled prices with collateral switched off and nothing pinned. The result still
    // reports Thursday as the latest price day.
    r.pinCollateralPrices = false;
    r.securityValue = false;
    EXPECT_EQ(DepositComputation(session).run(r).collateralPriceDate, kBefore);
}

}  // namespace
