/*
 * Runs contract numbering and pre-printed numbering against a test database and compares both the
 * returned result and the register rows with worked values. The fixture's helpers insert clients,
 * trades and notes already numbered; a test then runs a request and reads the register back. A run
 * goes on from the serials it finds there, so the expected numbers follow from the notes seeded
 * beforehand and from the order of the runs. The cases cover who is selected, in which order, when
 * a run is refused, and several sessions numbering at once.
 */
#include "TestDatabase.h"
#include "contracts/ContractNumbering.h"
#include "contracts/ContractRegister.h"
#include "contracts/PrePrintedNumbering.h"

#include <QThread>
#include <functional>

namespace velto::contracts {
namespace {

// The tenth and eleventh are neighbouring days, so a range over both has no day between them. Both
// lie after kInit, from which the serials count.
const QDate kTenth(2015, 4, 10), kEleventh(2015, 4, 11), kInit(2015, 4, 1);

class ContractNumberingTest : public test::DatabaseTest {
protected:
    // The update has no WHERE, so the parameter rows of all exchanges get the same start date.
    // Tests about a missing date set it to NULL again.
    ContractNumberingTest() {
        db().execute(QStringLiteral("UPDATE %1 SET COCONTINITDATE = ?").arg(table(tables::CUPARA)), {kInit});
    }

    // Writes the master row and the settings for one exchange only, so on another exchange the
    // client has no settings. The two flags are separate: generate goes to CONTRACTGENERATE of the
    // exchange, while FOCONTGEN on the master is what the pre-printed notes go by. The apostrophes
    // in address and city are there for the worked day, which checks where they survive.
    void client(const QString& code, const QString& branch = QStringLiteral("BR1"),
                const QString& generate = QStringLiteral("Y"), const QString& exchange = QStringLiteral("NSE")) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", "CLIENT " + code},
                                    {"PAR_ADD1", "12, Mill's Lane"},
                                    {"PAR_ADD2", "Near O'Brien's"},
                                    {"CITY", "O'Fallon"},
                                    {"PINCODE", "400001"},
                                    {"EMAILNO", code + "@example.com"},
                                    {"BRANCHIND", branch},
                                    {"FOCONTGEN", "Y"}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", exchange}, {"CONTRACTGENERATE", generate}});
    }
    // With the defaults a trade is worth 62.5 x 1000 = 62500; the quantity is negative, yet the
    // note's value is expected without a sign. Pass another book to place the trade among the
    // custodial ones.
    void trade(const QString& code, const QDate& day, const QString& status = QStringLiteral("11"),
               const QString& exchange = QStringLiteral("NSE"), double price = 62.5, int qty = -1000,
               const schema::Table& book = tables::CUTRNMAST) {
        insert(book, {{"CLIENTCODE", code},
                      {"TRADE_DATE", day},
                      {"EXCHANGE", exchange},
                      {"TRADESTATUS", status},
                      {"TRADEPRICE", price},
                      {"TRN_QTY", qty}});
    }
    // Puts a numbered note straight into the register without a run, so a test can choose the
    // serial that the next run finds.
    void note(const QString& code, const QDate& day, int serial, const QString& exchange = QStringLiteral("NSE")) {
        insert(tables::CUPARTYCONT, {{"PARTY_CD", code},
                                     {"PDATE", day},
                                     {"EXCHANGE", exchange},
                                     {"CONTSLNO", serial},
                                     {"CONTNO", numberLabel(exchange) + "/" + QString::number(serial)}});
    }
    // Each call builds a new ContractNumbering, so a second run can't lean on anything the first
    // kept in its object.
    NumberingResult number(NumberingRequest r) { return ContractNumbering(session).run(r); }
    static NumberingRequest days(const QDate& from, const QDate& to, const QString& exchange = QStringLiteral("NSE")) {
        NumberingRequest r;
        r.exchange = exchange;
        r.from = from;
        r.to = to;
        return r;
    }
    // Gives each note as PARTY_CD|dd-MM|CONTNO|CONTSLNO|EXCHANGE, by serial. PDATE must stay
    // second in the SELECT, since fields[1] is rewritten below.
    QStringList notes(const schema::Table& t = tables::CUPARTYCONT) {
        // The day as a number of days, which both engines print alike.
        QStringList all;
        for (const QString& row : rows(QStringLiteral("SELECT PARTY_CD, PDATE, CONTNO, CONTSLNO, EXCHANGE FROM %1 "
                                                      "ORDER BY CONTSLNO, EXCHANGE")
                                           .arg(table(t)))) {
            QStringList fields = row.split(QLatin1Char('|'));
            fields[1] = db::toDateTime(fields[1]).date().toString(QStringLiteral("dd-MM"));
            all << fields.join(QLatin1Char('|'));
        }
        return all;
    }
};

// A01 and C15 get 121 and 122 on the tenth, and A01 gets 123 on the eleventh: one run numbers day
// after day without starting again.
TEST_F(ContractNumberingTest, WorkedDayGoesOnFromTheRegisterAndSkipsNumberedClients) {
    for (const char* code : {"A01", "B07", "C15"})
        client(QString::fromLatin1(code));
    // The highest serial since the first of April, so the run starts at 121.
    note(QStringLiteral("OLD"), QDate(2015, 4, 9), 120);
    note(QStringLiteral("OLD"), QDate(2015, 3, 31), 900);  // before the initialization date: not counted
    // B07 has his note for the tenth, so his trade below draws no serial. Being lower than 120,
    // his 119 doesn't move the start either.
    note(QStringLiteral("B07"), kTenth, 119);
    // A01's two trades make one note, and their values add up whatever the sign of the quantity:
    // 62.5 x 1000 + 62.25 x 2000 = 62500 + 124500 = 187000.
    trade(QStringLiteral("A01"), kTenth, QStringLiteral("11"), QStringLiteral("NSE"), 62.5, -1000);
    trade(QStringLiteral("A01"), kTenth, QStringLiteral("12"), QStringLiteral("NSE"), 62.25, 2000);
    trade(QStringLiteral("B07"), kTenth);
    trade(QStringLiteral("C15"), kTenth);
    trade(QStringLiteral("A01"), kEleventh);

    const NumberingResult result = number(days(kTenth, kEleventh));
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.message.title, "Message");
    EXPECT_EQ(result.message.text, "Contract Note Generated Successfully");
    ASSERT_EQ(result.days.size(), 2);
    EXPECT_EQ(result.days[0].firstSerial, 121);
    EXPECT_EQ(result.days[0].lastSerial, 122);
    EXPECT_EQ(result.days[1].firstSerial, 123);
    // The bounds leave out the seeded serials 119, 120 and 900. Apostrophes are gone from the two
    // address lines but stay in the city.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, CONTNO, CONTVALUE, CONT_ADD1, CONT_ADD2, CONT_CITY, CONT_EMAILNO "
                                  "FROM %1 WHERE CONTSLNO > 120 AND CONTSLNO < 900 ORDER BY CONTSLNO")
                       .arg(table(tables::CUPARTYCONT))),
              (QStringList{"A01|NSE/121|187000|12, Mills Lane|Near OBriens|O'Fallon|A01@example.com",
                           "C15|NSE/122|62500|12, Mills Lane|Near OBriens|O'Fallon|C15@example.com",
                           "A01|NSE/123|62500|12, Mills Lane|Near OBriens|O'Fallon|A01@example.com"}));

    // A second run adds nothing and says the same.
    const NumberingResult again = number(days(kTenth, kEleventh));
    // With a note in place for each client and day the run has nothing to write, which counts as
    // success. The six rows are three seeded and three new.
    EXPECT_EQ(again.rows, 0);
    EXPECT_EQ(again.message.text, "Contract Note Generated Successfully");
    EXPECT_EQ(count(tables::CUPARTYCONT), 6);
}

// Each case numbers the tenth from a fresh register, after its own set-up.
struct NumberingCase {
    // Also ends the test's name, so it must be unique and hold only characters GoogleTest accepts
    // there.
    const char* name;
    // Alters a request that already asks for the tenth on NSE, so a case states only its
    // difference.
    std::function<void(NumberingRequest&)> ask;
    QStringList expected;  // PARTY_CD|CONTNO of the new notes, by serial
};

class NumberingCases : public ContractNumberingTest, public ::testing::WithParamInterface<NumberingCase> {};

// All cases share these clients and trades. The first trades are entered in the reverse of binary
// order, so the expected order can't come from the order of entry.
TEST_P(NumberingCases, NumbersWhomTheRequestSelects) {
    client(QStringLiteral("A-1"));
    client(QStringLiteral("A1"), QStringLiteral("BR2"));
    client(QStringLiteral("B2"));
    client(QStringLiteral("a1"));
    client(QStringLiteral("NOGEN"), QStringLiteral("BR1"), QStringLiteral("N"));
    client(QStringLiteral("MX1"), QStringLiteral("BR1"), QStringLiteral("Y"), QStringLiteral("MCX"));
    client(QStringLiteral("CL1"));
    client(QStringLiteral("FWD"));
    for (const char* code : {"a1", "B2", "A1", "A-1", "NOGEN"})
        trade(QString::fromLatin1(code), kTenth);
    trade(QStringLiteral("A1"), kTenth, QString());  // no status: an ordinary trade
    // His only trade is a closed-out one, so he appears just in the case that asks for those.
    trade(QStringLiteral("CL1"), kTenth, QStringLiteral("CL"));
    // FWD has nothing but BF and CF trades and is in no expected list, not even when closed-out
    // trades are included.
    trade(QStringLiteral("FWD"), kTenth, QStringLiteral("BF"));
    trade(QStringLiteral("FWD"), kTenth, QStringLiteral("CF"));
    trade(QStringLiteral("MX1"), kTenth, QStringLiteral("11"), QStringLiteral("MCX"));
    trade(QStringLiteral("B2"), kTenth, QStringLiteral("11"), QStringLiteral("NSE"), 62.5, 1000, tables::CUCTRNMAST);
    // NSE therefore goes on at 8. The MCX and custodial cases start at 1, as this note doesn't
    // count for them.
    note(QStringLiteral("OLD"), QDate(2015, 4, 2), 7);

    NumberingRequest r = days(kTenth, kTenth);
    GetParam().ask(r);
    const NumberingResult result = number(r);
    ASSERT_FALSE(result.failed()) << result.message.text.toStdString();
    // The custodial flag, possibly set by the case, decides which register is read. The date
    // filter keeps OLD's seeded note out.
    const QStringList all = rows(QStringLiteral("SELECT PARTY_CD, CONTNO FROM %1 WHERE PDATE = ? ORDER BY CONTSLNO")
                                     .arg(table(r.custodial ? tables::CUPARTYCONT_CUST : tables::CUPARTYCONT)),
                                 {kTenth});
    EXPECT_EQ(all, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, NumberingCases,
    ::testing::Values(
        // Binary order on both engines: "-" before digits, upper before lower case.
        NumberingCase{
            "AllClientsInBinaryOrder", [](NumberingRequest&) {}, {"A-1|NSE/8", "A1|NSE/9", "B2|NSE/10", "a1|NSE/11"}},
        NumberingCase{"ClosedOutWhenAsked",
                      [](NumberingRequest& r) { r.includeClosedOut = true; },
                      {"A-1|NSE/8", "A1|NSE/9", "B2|NSE/10", "CL1|NSE/11", "a1|NSE/12"}},
        NumberingCase{"Branch", [](NumberingRequest& r) { r.branch = QStringLiteral("BR2"); }, {"A1|NSE/8"}},
        NumberingCase{"ClientRange",
                      [](NumberingRequest& r) {
                          // Both ends belong to the range. In binary order A-1 comes before A1,
                          // and CL1 and a1 come after B2, so only A1 and B2 are left.
                          r.clientFrom = QStringLiteral("A1");
                          r.clientTo = QStringLiteral("B2");
                      },
                      {"A1|NSE/8", "B2|NSE/9"}},
        NumberingCase{
            "RangeWithoutLastCodeSelectsNobody", [](NumberingRequest& r) { r.clientFrom = QStringLiteral("A1"); }, {}},
        // The MCX register rows keep "MCX"; their serials run apart from NSE's.
        NumberingCase{"MseiNumbers", [](NumberingRequest& r) { r.exchange = QStringLiteral("MCX"); }, {"MX1|MSEI/1"}},
        NumberingCase{"CustodialRunStartsAtOne", [](NumberingRequest& r) { r.custodial = true; }, {"B2|NSE/1"}}),
    [](const ::testing::TestParamInfo<NumberingCase>& c) { return std::string(c.param.name); });

// Only an explicit N for the exchange being numbered holds a client back: NOGEN has one, MX1 has
// his for MCX, and NOSET has no settings at all.
TEST_F(ContractNumberingTest, AClientWithoutSettingsOnTheExchangeIsNumberedAsANewClientWouldBe) {
    client(QStringLiteral("A01"));
    client(QStringLiteral("NOGEN"), QStringLiteral("BR1"), QStringLiteral("N"));
    client(QStringLiteral("MX1"), QStringLiteral("BR1"), QStringLiteral("N"), QStringLiteral("MCX"));
    // Inserted by hand because client() would also write a settings row.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "NOSET"}, {"PAR_NAME", "CLIENT NOSET"}, {"BRANCHIND", "BR1"}});
    for (const char* code : {"A01", "NOGEN", "MX1", "NOSET"})
        trade(QString::fromLatin1(code), kTenth);
    const NumberingResult result = number(days(kTenth, kTenth));
    ASSERT_FALSE(result.failed()) << result.message.text.toStdString();
    // MX1's settings of another exchange say nothing of NSE.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, CONTNO FROM %1 ORDER BY CONTSLNO").arg(table(tables::CUPARTYCONT))),
              (QStringList{"A01|NSE/1", "MX1|NSE/2", "NOSET|NSE/3"}));
}

// The check looks at the last earlier day with trades that call for a note, not at the calendar
// day before.
TEST_F(ContractNumberingTest, PreviousTradingDayMustBeNumberedFirst) {
    client(QStringLiteral("A01"));
    client(QStringLiteral("NOGEN"), QStringLiteral("BR1"), QStringLiteral("N"));
    const QDate eighth(2015, 4, 8), ninth(2015, 4, 9);
    trade(QStringLiteral("A01"), eighth);
    trade(QStringLiteral("A01"), ninth);
    trade(QStringLiteral("NOGEN"), kTenth);  // his trades make no day count
    trade(QStringLiteral("A01"), kEleventh);

    // The first numbering since the initialization date has nothing to check.
    ASSERT_EQ(number(days(eighth, eighth)).rows, 1);
    // Refused because of the ninth, where A01 traded and has no note. The tenth has only NOGEN's
    // trade and is passed over.
    const NumberingResult refused = number(days(kEleventh, kEleventh));
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.title, "Validate");
    EXPECT_EQ(refused.message.text, "Previous Contract Notes are Not Generated!");
    EXPECT_EQ(count(tables::CUPARTYCONT), 1);

    ASSERT_EQ(number(days(ninth, ninth)).rows, 1);
    // The same request now succeeds, although the tenth still has no note.
    ASSERT_EQ(number(days(kEleventh, kEleventh)).rows, 1);
    EXPECT_EQ(notes(), (QStringList{"A01|08-04|NSE/1|1|NSE", "A01|09-04|NSE/2|2|NSE", "A01|11-04|NSE/3|3|NSE"}));
}

// The financial year's start stands in for the missing date, and serials go on across runs just
// the same: 1, then 2.
TEST_F(ContractNumberingTest, WithoutInitializationDateSerialsCountFromTheFinancialYear) {
    db().execute(QStringLiteral("UPDATE %1 SET COCONTINITDATE = NULL, FINYRFROM = ?").arg(table(tables::CUPARA)),
                 {kInit});
    client(QStringLiteral("A01"));
    trade(QStringLiteral("A01"), kTenth);
    trade(QStringLiteral("A01"), kEleventh);
    ASSERT_EQ(number(days(kTenth, kTenth)).rows, 1);
    ASSERT_EQ(number(days(kEleventh, kEleventh)).rows, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTNO FROM %1 ORDER BY PDATE").arg(table(tables::CUPARTYCONT))),
              (QStringList{"NSE/1", "NSE/2"}));
    EXPECT_EQ(serialStartDate(session, QStringLiteral("NSE")), kInit);

    // With both dates gone there is no day to count serials from, so the run is refused and the
    // register keeps its two notes.
    db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = NULL WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    trade(QStringLiteral("A01"), QDate(2015, 4, 13));
    const NumberingResult refused = number(days(QDate(2015, 4, 13), QDate(2015, 4, 13)));
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.title, "Validate");
    EXPECT_EQ(refused.message.text, "Contract Initialization Date of NSE is not set in Parameters!");
    EXPECT_EQ(count(tables::CUPARTYCONT), 2);
}

TEST_F(ContractNumberingTest, TwoWorkstationsNumberingAtOnceNeitherRepeatNorSkip) {
    // Three branches numbering the same day at once: each reads the day's
    // last serial, so only the register's lock keeps them from drawing the
    // same ones. Two rounds, the second day's numbering after the first's.
    const QStringList branches{QStringLiteral("BR1"), QStringLiteral("BR2"), QStringLiteral("BR3")};
    const QList<QDate> rounds{QDate(2015, 4, 9), kTenth};
    for (int c = 0; c < 33; ++c) {
        // Padded to two digits, C00 to C32, so that order by code is also order by number.
        const QString code = QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0'));
        // 33 clients over three branches give 11 each, the row count each run must report.
        client(code, branches[c % 3]);
        for (const QDate& day : rounds)
            trade(code, day);
    }
    for (const QDate& day : rounds)
        test::atOnce(database, owner(), 3, [&](Session& s, int i) {
            // The run uses the session handed to this worker, not the fixture's, so the three
            // really compete.
            NumberingRequest r = days(day, day);
            r.branch = branches[i];
            EXPECT_EQ(ContractNumbering(s).run(r).rows, 11) << qPrintable(r.branch);
        });
    // 66 rows, 66 different serials and a highest of 66 together mean 1 to 66 without gap or
    // repeat: 3 branches x 11 clients x 2 days.
    EXPECT_EQ(count(tables::CUPARTYCONT), 66);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTSLNO) FROM %1").arg(table(tables::CUPARTYCONT))), 66);
    EXPECT_EQ(value(QStringLiteral("SELECT MAX(CONTSLNO) FROM %1").arg(table(tables::CUPARTYCONT))), 66);
    // Each branch's clients in order within its run, the second day after the first.
    EXPECT_EQ(
        value(QStringLiteral("SELECT MIN(CONTSLNO) FROM %1 WHERE PDATE = ?").arg(table(tables::CUPARTYCONT)), {kTenth}),
        34);
}

// These are plain inserts, so it is the database that refuses, not a check in the numbering run.
// Client, day and exchange together must be unique: another serial doesn't help, while the same
// serial on BSE goes in.
TEST_F(ContractNumberingTest, RegisterRefusesASecondNoteForAClientsDay) {
    note(QStringLiteral("A01"), kTenth, 1);
    EXPECT_THROW(note(QStringLiteral("A01"), kTenth, 2), db::DbError);
    note(QStringLiteral("A01"), kTenth, 1, QStringLiteral("BSE"));
}

TEST_F(ContractNumberingTest, PrePrintedNotesNumberMarkedClientsOverEveryExchange) {
    db().execute(QStringLiteral("UPDATE %1 SET COCONTINITDATE = NULL").arg(table(tables::CUPARA)));
    client(QStringLiteral("B01"));
    client(QStringLiteral("A01"));
    client(QStringLiteral("X01"));
    db().execute(QStringLiteral("UPDATE %1 SET FOCONTGEN = 'N' WHERE PAR_CODE = 'X01'").arg(table(tables::CUPARTYMST)));
    trade(QStringLiteral("B01"), kTenth, QStringLiteral("11"), QStringLiteral("BSE"));
    trade(QStringLiteral("A01"), kTenth);
    trade(QStringLiteral("X01"), kTenth);
    trade(QStringLiteral("A01"), kEleventh);
    // Serial 5 is also the highest in the register, so the pre-printed notes start at 6 even for
    // the day before it.
    note(QStringLiteral("B01"), kEleventh, 5);  // a note of any exchange counts
    trade(QStringLiteral("B01"), kEleventh);

    PrePrintedRequest r;
    r.tradeDate = kTenth;
    // A01 and B01 get 6 and 7, by code although B01's trade was entered first. X01 is left out for
    // his FOCONTGEN of N.
    EXPECT_EQ(PrePrintedNumbering(session).run(r), 2);
    // With the range on, the run also reaches the eleventh, past the unchanged trade date. A01
    // gets 8 there, B01 already has a note, and a repeat finds nothing left.
    r.dateRange = true;
    EXPECT_EQ(PrePrintedNumbering(session).run(r), 1);
    EXPECT_EQ(PrePrintedNumbering(session).run(r), 0);
    // The filter drops the seeded note, whose number has no CDS. B01's trade was on BSE, yet his
    // number carries the NSE label too.
    EXPECT_EQ(notes().filter(QStringLiteral("CDS")),
              (QStringList{"A01|10-04|NSE/CDS6|6|~", "B01|10-04|NSE/CDS7|7|~", "A01|11-04|NSE/CDS8|8|~"}));
}

}  // namespace
}  // namespace velto::contracts
