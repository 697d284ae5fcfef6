/*
 * Edits dated tax rates through RateChain on the test database, then checks both the answer given
 * to the user and the rows left behind. A new range closes the latest one on the day before, and
 * deleting a service tax's latest range reopens the one before it. Service tax chains live in
 * STAXMST, where tests use the seeded CGST row or two ranges put in its place; the others live in
 * TAXMASTER. Some tests also read the rates back through the billing lookups, so that the stored
 * ranges must suit their readers.
 */
#include "../BillingTest.h"
#include "billing/RateBook.h"
#include "billing/taxes/RateChain.h"
#include "common/TaxRates.h"

#include <functional>

using namespace velto;
using namespace velto::billing;
using namespace velto::billing::taxes;

namespace {

// The ranges touch without gap or overlap: 31 March 2019 ends the first, 1 April 2019 starts the
// second. The second runs to kOpenRangeEnd, 31-12-2050 in text, the end of a range that nothing
// has closed.
const DateRangeText kGstFirst{QDate(2017, 7, 1), QDate(2019, 3, 31)};
const DateRangeText kGstLatest{QDate(2019, 4, 1), kOpenRangeEnd};

// cgst is built before a test changes any row, yet sees the changes, because each call is handed
// the session and works on the table as it then stands.
class RateChainTest : public test::BillingTest {
protected:
    // NSE's CGST in two ranges, 9 then 9.5; SGST as the upgrade seeds it.
    void twoCgstRanges() {
        // The seeded CGST row runs from 1 July 2017 with no end and would overlap both ranges if
        // it stayed.
        db().execute(
            QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = 'NSE' AND TAXTYPE = 'CGST'").arg(table(tables::STAXMST)));
        staxRate(QStringLiteral("CGST"), 9, kGstFirst.from, kGstFirst.to);
        staxRate(QStringLiteral("CGST"), 9.5, kGstLatest.from, kGstLatest.to);
    }
    // "TYPE range rate" of the chain's rows, in order.
    QStringList stored(
        const QString& where = QStringLiteral("EXCHANGE = 'NSE' AND TAXTYPE IN ('CGST', 'SGST', 'AC01')"),
        const schema::Table& t = tables::STAXMST) {
        // Sorting by type and then start fixes the order of the expected lists: AC01, CGST, SGST.
        // A NULL rate prints as ~ so that it can't pass for 0.
        QStringList out;
        db::Query q = db().query(QStringLiteral("SELECT TAXTYPE, DATEFROM, DATETO, TAXPER FROM %1 WHERE %2 "
                                                "ORDER BY TAXTYPE, DATEFROM")
                                     .arg(table(t), where));
        while (q.next())
            out << QStringLiteral("%1 %2 %3")
                       .arg(q.text(0), DateRangeText{q.date(1), q.date(2)}.text(),
                            q.isNull(3) ? QStringLiteral("~") : QString::number(q.number(3)));
        return out;
    }
    // Hides BillingTest::rate, which writes a tax master row; a test that wants that one has to
    // qualify the name.
    static RateColumns rate(double percent) { return {{QStringLiteral("TAXPER"), percent}}; }
    const RateChain cgst = RateChain::serviceTax(QStringLiteral("NSE"), QStringLiteral("CGST"));
};

// One edit and the answer it must give. A filled after also means that the edit must report done,
// so a success that leaves no listed rows can't be described here.
struct ChainCase {
    const char* name;
    std::function<ChainAnswer(const RateChain& cgst, const Session& s)> act;
    const char* text;
    const char* title;
    QStringList after;  // empty: as before
};

TEST_F(RateChainTest, ServiceTaxChainCases) {
    const QStringList before{QStringLiteral("CGST 01-07-2017-31-03-2019 9"),
                             QStringLiteral("CGST 01-04-2019-31-12-2050 9.5"),
                             QStringLiteral("SGST 01-07-2017-31-12-2050 9")};
    // AC01 has no rows, so saving against kWholeRange inserts one. CGST has rows, none of them
    // with that range, so the same save is refused there.
    const RateChain account = RateChain::serviceTax(QStringLiteral("NSE"), QStringLiteral("AC01"));
    // Each refusal has one cause: 1 January 2018 lies after kGstFirst's start, so only the choice
    // of an older range can stop it. Of the edits that work, opening on 1 January 2021 ends the
    // 9.5 row on 31 December 2020, and deleting the latest moves the 9 row's end from 31 March
    // 2019 to 31 December 2050.
    const ChainCase cases[] = {
        {"the latest range's rate rewritten in place",
         [](const RateChain& c, const Session& s) { return c.saveRate(s, kGstLatest, rate(10)); },
         "Service Tax Successfully Updated",
         "Confirm",
         {before[0], QStringLiteral("CGST 01-04-2019-31-12-2050 10"), before[2]}},
        {"an older range's rate too",
         [](const RateChain& c, const Session& s) { return c.saveRate(s, kGstFirst, rate(8)); },
         "Service Tax Successfully Updated",
         "Confirm",
         {QStringLiteral("CGST 01-07-2017-31-03-2019 8"), before[1], before[2]}},
        {"a type without rows takes the whole range",
         [&](const RateChain&, const Session& s) { return account.saveRate(s, kWholeRange, rate(18)); },
         "Service Tax Successfully Added",
         "Confirm",
         {QStringLiteral("AC01 01-01-2000-31-12-2050 18"), before[0], before[1], before[2]}},
        {"a new range closes the latest on the day before",
         [](const RateChain& c, const Session& s) { return c.openRange(s, kGstLatest, QDate(2021, 1, 1), rate(6)); },
         "Service Tax Details Successfully Added",
         "Confirm",
         {before[0], QStringLiteral("CGST 01-04-2019-31-12-2020 9.5"), QStringLiteral("CGST 01-01-2021-31-12-2050 6"),
          before[2]}},
        {"no new range after an older one",
         [](const RateChain& c, const Session& s) { return c.openRange(s, kGstFirst, QDate(2018, 1, 1), rate(6)); },
         "Latest Date Range Must Be Selected",
         "Error",
         {}},
        {"a new start not after the selected start",
         [](const RateChain& c, const Session& s) { return c.openRange(s, kGstLatest, kGstLatest.from, rate(6)); },
         "Invalid Date Entered!",
         "Validate",
         {}},
        {"a new range without a start",
         [](const RateChain& c, const Session& s) { return c.openRange(s, kGstLatest, QDate(), rate(6)); },
         "Invalid Date Entered!",
         "Validate",
         {}},
        {"a range still shown from another tax type",
         [](const RateChain& c, const Session& s) { return c.saveRate(s, kWholeRange, rate(6)); },
         "No Details found for the selected Date Range",
         "Message",
         {}},
        {"only the latest range may go",
         [](const RateChain& c, const Session& s) { return c.deleteRange(s, kGstFirst); },
         "Latest Date Range Must Be Selected",
         "Error",
         {}},
        {"deleting the latest reopens the one before",
         [](const RateChain& c, const Session& s) { return c.deleteRange(s, kGstLatest); },
         "Service Tax Details Successfully Deleted",
         "Message",
         {QStringLiteral("CGST 01-07-2017-31-12-2050 9"), before[2]}},
        {"deleting a range without a row",
         [&](const RateChain&, const Session& s) { return account.deleteRange(s, kWholeRange); },
         "No Details found for the selected Date Range",
         "Message",
         {}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One case inserts an AC01 row, which twoCgstRanges doesn't remove; left in place, it
        // would show up in the cases after it.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE = 'AC01'").arg(table(tables::STAXMST)));
        twoCgstRanges();
        ASSERT_EQ(stored(), before);
        const ChainAnswer answer = c.act(cgst, session);
        EXPECT_EQ(answer.text, QString::fromLatin1(c.text));
        EXPECT_EQ(answer.title, QString::fromLatin1(c.title));
        EXPECT_EQ(answer.done, !c.after.isEmpty());
        // A refused edit must leave the rows untouched, not just give the right message.
        EXPECT_EQ(stored(), c.after.isEmpty() ? before : c.after);
    }
}

TEST_F(RateChainTest, RangesAndProposals) {
    twoCgstRanges();
    EXPECT_EQ(cgst.ranges(session), (QList<DateRangeText>{kGstFirst, kGstLatest}));
    const RateChain none = RateChain::serviceTax(QStringLiteral("NSE"), QStringLiteral("AC01"));
    EXPECT_EQ(none.ranges(session), QList<DateRangeText>{kWholeRange});
    EXPECT_EQ(kWholeRange.text(), QStringLiteral("01-01-2000-31-12-2050"));

    const RateChain::Proposal first = none.proposeNewRange(session, kWholeRange);
    EXPECT_TRUE(first.refusal.text.isEmpty());
    // The proposal starts one day after the selected range does, since openRange refuses a start
    // equal to it: 1 January 2000 gives 2 January, and 1 April 2019 gives 2 April below.
    EXPECT_EQ(first.from, QDate(2000, 1, 2));
    EXPECT_EQ(first.to, kOpenRangeEnd);
    EXPECT_EQ(cgst.proposeNewRange(session, kGstLatest).from, QDate(2019, 4, 2));
    EXPECT_EQ(cgst.proposeNewRange(session, kGstFirst).refusal.text,
              QStringLiteral("Latest Date Range Must Be Selected"));

    EXPECT_EQ(DateRangeText::parse(QStringLiteral("01-07-2017-31-12-2050")),
              (DateRangeText{QDate(2017, 7, 1), kOpenRangeEnd}));
    // Parsing is strict: a space between the dates, 31 February, or a day and month without
    // leading zeros fail rather than being mended.
    for (const char* bad : {"", "01-07-2017 31-12-2050", "31-02-2017-31-12-2050", "1-7-2017-31-12-2050"})
        EXPECT_FALSE(DateRangeText::parse(QString::fromLatin1(bad))) << bad;
}

TEST_F(RateChainTest, NewGstRangeIsWhatThePostingsRead) {
    const DateRangeText seeded{QDate(2017, 7, 1), kOpenRangeEnd};
    ASSERT_EQ(cgst.ranges(session), QList<DateRangeText>{seeded});
    EXPECT_TRUE(cgst.openRange(session, seeded, QDate(2019, 4, 1), rate(9.5)).done);
    // The days on either side of the change catch an off-by-one in closing the old range: 31 March
    // must still read 9, 1 April already 9.5.
    EXPECT_DOUBLE_EQ(GetCgstRate(session, QDate(2019, 3, 31), QStringLiteral("NSE")), 9);
    EXPECT_DOUBLE_EQ(GetCgstRate(session, QDate(2019, 4, 1), QStringLiteral("NSE")), 9.5);
    EXPECT_TRUE(StaxRates::of(session, QDate(2019, 4, 1), QStringLiteral("NSE")).duplicates().isEmpty());
}

TEST_F(RateChainTest, FailedInsertLeavesTheLatestRangeOpen) {
    twoCgstRanges();
    const QStringList before = stored();
    // The unknown column makes the insert fail. Shortening the 9.5 row to 31 December 2020 is part
    // of the same edit and must not outlive it.
    EXPECT_ANY_THROW(cgst.openRange(session, kGstLatest, QDate(2021, 1, 1), {{QStringLiteral("NO_SUCH_COLUMN"), 1}}));
    EXPECT_EQ(stored(), before) << "closing and inserting are one";
    // 2022 lies past the end that the closing would have set, so a half-done edit would leave this
    // day without its rate.
    EXPECT_DOUBLE_EQ(GetCgstRate(session, QDate(2022, 1, 1), QStringLiteral("NSE")), 9.5);
}

// The tax master keeps a chain per code and code type: a client and a
// branch of one code never write each other's rows.
TEST_F(RateChainTest, TaxMasterChainsKeepTheirCodeType) {
    const QString stamp = QStringLiteral("STAMP");
    // Both rows share code and dates, so nothing but the code type can keep the two chains apart.
    BillingTest::rate(stamp, QStringLiteral("HO"), {{"CODETYPE", "BRANCH"}, {"TAXPER", 0.003}}, kWholeRange.from,
                      kWholeRange.to);
    BillingTest::rate(stamp, QStringLiteral("HO"), {{"TAXPER", 0.001}}, kWholeRange.from,
                      kWholeRange.to);  // no CODETYPE
    const RateChain client = RateChain::taxMaster(exchange, stamp, QStringLiteral("HO"), QStringLiteral("CLIENT"));
    const RateChain branch = RateChain::taxMaster(exchange, stamp, QStringLiteral("HO"), QStringLiteral("BRANCH"));
    const QString rows = QStringLiteral("CLIENTCD = 'HO'");
    // The call needs this-> because the local string rows hides the method of that name. A missing
    // code type prints as ~.
    auto codeTypes = [&] {
        return this->rows(QStringLiteral("SELECT COALESCE(CODETYPE, '~'), TAXPER FROM %1 WHERE %2 ORDER BY CODETYPE")
                              .arg(table(tables::TAXMASTER), rows));
    };

    // Updated, not Added: the client chain takes over the row without a code type instead of
    // inserting a second one.
    EXPECT_EQ(client.saveRate(session, kWholeRange, rate(0.002)).text,
              QStringLiteral("Service Tax Successfully Updated"));
    EXPECT_EQ(codeTypes(), (QStringList{QStringLiteral("BRANCH|0.003"), QStringLiteral("CLIENT|0.002")}))
        << "the unmarked row is the client's, and now says so";
    EXPECT_EQ(
        value(QStringLiteral("SELECT LOGIN_USER FROM %1 WHERE CODETYPE = 'CLIENT'").arg(table(tables::TAXMASTER))),
        session.vars.loginUserId.toUpper());
    EXPECT_TRUE(test::isNearNow(QDateTime(
        value(QStringLiteral("SELECT CHNGDATE FROM %1 WHERE CODETYPE = 'CLIENT'").arg(table(tables::TAXMASTER)))
            .toDate(),
        QTime::fromString(
            value(QStringLiteral("SELECT CHNGTIME FROM %1 WHERE CODETYPE = 'CLIENT'").arg(table(tables::TAXMASTER)))
                .toString(),
            QStringLiteral("HH:mm:ss")))));

    // Closes the client's row on 31 March 2024; the branch's row, with the same code and dates,
    // must stay whole.
    EXPECT_TRUE(client.openRange(session, kWholeRange, QDate(2024, 4, 1), rate(0.004)).done);
    EXPECT_EQ(branch.ranges(session), QList<DateRangeText>{kWholeRange});
    EXPECT_EQ(client.ranges(session),
              (QList<DateRangeText>{{kWholeRange.from, QDate(2024, 3, 31)}, {QDate(2024, 4, 1), kOpenRangeEnd}}));

    // The tax master's default row covers a code's gap: any range may go.
    EXPECT_EQ(client.deleteRange(session, {kWholeRange.from, QDate(2024, 3, 31)}).text,
              QStringLiteral("Details Successfully Deleted"));
    // Unlike a service tax chain, this one doesn't stretch a neighbour over the deleted days: the
    // remaining range still starts on 1 April 2024.
    EXPECT_EQ(client.ranges(session), (QList<DateRangeText>{{QDate(2024, 4, 1), kOpenRangeEnd}}));
    EXPECT_EQ(branch.deleteRange(session, {QDate(2024, 4, 1), kOpenRangeEnd}).text,
              QStringLiteral("No Details found for the selected Date Range"));
    EXPECT_EQ(count(tables::TAXMASTER, QStringLiteral("CLIENTCD = 'HO'")), 2);
}

TEST_F(RateChainTest, TaxMasterRowsAreWhatTheBillsRead) {
    // C001 fits all four rows saved below and must get its own. C002 is in MH but not in B1, C003
    // in B1 but not in MH, so one shows the state row and the other the branch row beating ZZZZZZ,
    // which is all that C004 can fall back on.
    client(QStringLiteral("C001"), {}, QStringLiteral("MH"), QStringLiteral("B1"));
    client(QStringLiteral("C002"), {}, QStringLiteral("MH"), QStringLiteral("B2"));
    client(QStringLiteral("C003"), {}, QStringLiteral("GJ"), QStringLiteral("B1"));
    client(QStringLiteral("C004"));
    const QString stamp = QStringLiteral("STAMP");
    const struct {
        const char* code;
        const char* codeType;
        double rate;
    } saved[] = {
        {"C001", "CLIENT", 0.001}, {"MH", "STATE", 0.002}, {"B1", "BRANCH", 0.003}, {"ZZZZZZ", "CLIENT", 0.004}};
    for (const auto& r : saved) {
        const RateChain chain =
            RateChain::taxMaster(exchange, stamp, QString::fromLatin1(r.code), QString::fromLatin1(r.codeType));
        EXPECT_EQ(chain.saveRate(session, kWholeRange, {{QStringLiteral("TAXPER"), r.rate}}).text,
                  QStringLiteral("Tax Details Successfully Added"));
    }
    const RateBook book = RateBook::load(session, day, exchange);
    const QHash<QString, ClientPlace> places = clientPlaces(session);
    const std::pair<const char*, const char*> found[] = {
        {"C001", "C001"}, {"C002", "MH"}, {"C003", "B1"}, {"C004", "ZZZZZZ"}};
    for (const auto& [who, code] : found) {
        const RateRow* row = book.firstRow(exchange, stamp, places.value(QString::fromLatin1(who)), kAllLevels);
        ASSERT_TRUE(row) << who;
        EXPECT_EQ(row->code, QString::fromLatin1(code)) << who;
    }
    EXPECT_TRUE(book.duplicates().isEmpty());
}

}  // namespace
