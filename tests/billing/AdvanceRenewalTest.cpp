/*
 * Posts single days of advance brokerage and checks when an ending scheme gets a successor, from
 * which date and with which voucher. Each test enters clients and schemes through the fixture,
 * calls post for a day, then reads the results back from the scheme master, the party ledger and
 * the voucher file. The schemes must be in place before the day is posted, since the posting is
 * what closes and renews them. Journal numbers run per date, so clients of one test that renew on
 * the same date affect each other's expected numbers.
 */
#include "AdvancePostingTest.h"

using namespace velto;
using namespace velto::billing;
using velto::test::TestScheme;

namespace {

class AdvanceRenewalTest : public test::AdvancePostingTest {
protected:
    // The renewal voucher of a scheme: its lines in the ledger and the voucher file.
    QStringList renewal(const QString& number, const QDate& on) {
        // Ordering by debit puts the link account's credit line, whose debit is 0, ahead of the
        // client's debit line, so the expected lists have a fixed order.
        QStringList out;
        auto q =
            db().query(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, TRN_FLAG, SBILLNO, VALUE_DATE, NARR FROM %1 "
                                      "WHERE BILLNO = ? AND WDATE = ? ORDER BY DEBIT")
                           .arg(table(tables::PARTYTRN)),
                       {number, on});
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(q.text(0), q.text(1), q.text(2), q.text(3), q.text(4),
                            q.date(5).toString(QStringLiteral("dd-MM-yyyy")), q.text(6));
        // The voucher file count goes in as the last string, so one comparison covers both tables:
        // a renewal ends in "2", one voucher line per side.
        out << QString::number(
            count(tables::VOUFILE, QStringLiteral("VOUNO = ? AND VOUDATE = ? AND FLAG = 'A'"), {number, on}));
        return out;
    }
};

TEST_F(AdvanceRenewalTest, SchemesRenewFromTheDayAfterTheirEnd) {
    struct Case {
        const char* client;
        TestScheme scheme;
        QDate posted;
        QStringList after;  // start|end|former end|JV number|JV date
    };
    // Each scheme is filled by position in TestScheme's field order: "D" in R03 is the type that
    // follows the period 30, and R05 needs {} for the pre-closure to reach the renewal switch "N".
    const QList<Case> cases = {
        {"R01",
         {"R01", {2019, 4, 1}, {2019, 6, 30}, 10000, "END-OF-SCHEME", 3},
         {2019, 6, 30},
         {"01-04-2019|30-06-2019|~|JV1-0104|01-04-2019", "01-07-2019|30-09-2019|~|JV1-0107|01-07-2019"}},
        // A month end: the successor starts after the old scheme's last day.
        {"R02",
         {"R02", {2019, 1, 31}, {2019, 2, 28}, 10000, "END-OF-SCHEME", 1},
         {2019, 2, 28},
         {"31-01-2019|28-02-2019|~|JV1-3101|31-01-2019", "01-03-2019|31-03-2019|~|JV1-0103|01-03-2019"}},
        // A scheme of days renews for as many days, not months.
        {"R03",
         {"R03", {2019, 6, 1}, {2019, 6, 30}, 10000, "END-OF-SCHEME", 30, "D"},
         {2019, 6, 30},
         {"01-06-2019|30-06-2019|~|JV1-0106|01-06-2019", "01-07-2019|30-07-2019|~|JV2-0107|01-07-2019"}},
        {"R04",
         {"R04", {2019, 4, 1}, {2019, 6, 30}, 10000, "END-OF-SCHEME", 3, "M", {2019, 6, 30}},
         {2019, 6, 30},
         {"01-04-2019|30-06-2019|~|JV1-0104|01-04-2019"}},
        {"R05",
         {"R05", {2019, 4, 1}, {2019, 6, 30}, 10000, "END-OF-SCHEME", 3, "M", {}, "N"},
         {2019, 6, 30},
         {"01-04-2019|30-06-2019|~|JV1-0104|01-04-2019"}},
        // Advance left at its end: not renewed, that kind renews when used up.
        {"R06",
         {"R06", {2019, 4, 1}, {2019, 6, 30}, 10000, "END-OF-BROKERAGE", 3},
         {2019, 6, 30},
         {"01-04-2019|30-06-2019|~|JV1-0104|01-04-2019"}},
    };
    QList<QDate> days;
    for (const Case& c : cases) {
        schemeClient(QString::fromLatin1(c.client));
        scheme(c.scheme);
        // A day shared by several cases is posted once. R01 and R03 both renew from 01-07-2019 in
        // that one run and so take JV1-0107 and JV2-0107.
        if (!days.contains(c.posted))
            days << c.posted;
    }
    for (const QDate& d : days)
        ASSERT_EQ(post(d).result.outcome, Outcome::Done);
    for (const Case& c : cases)
        EXPECT_EQ(schemes(QString::fromLatin1(c.client)), c.after) << c.client;
    EXPECT_EQ(renewal(QStringLiteral("JV1-0107"), QDate(2019, 7, 1)),
              (QStringList{"LR01|0|10000|V|JV1-0107|01-07-2019|AMOUNT TRANSFER",
                           "R01|10000|0|V|JV1-0107|01-07-2019|AMOUNT TRANSFER", "2"}))
        << "the client pays the amount again into the link account, from the new start";
    // The number JV2-0107 picks out R03's successor, which must have the amount, renewal type,
    // link account, period and type of the scheme it follows.
    EXPECT_EQ(rows(QStringLiteral("SELECT ADVBROKAMT, AUTORENEW, AUTORENEW_TYPE, ADVLINKCD, ADVPERIOD, ADVTYPE FROM %1 "
                                  "WHERE ADVCLIENTCD = 'R03' AND ADVJVNO = 'JV2-0107'")
                       .arg(table(tables::ADVANCEBROKMST))),
              QStringList{"10000|Y|END-OF-SCHEME|LR03|30|D"});
}

TEST_F(AdvanceRenewalTest, AUsedUpAdvanceEndsTheSchemeAndRenewsItFromTheNextDay) {
    const QDate used(2019, 5, 15);
    schemeClient(QStringLiteral("U01"));
    // Only the 1000 credited below is there to draw on, not the scheme's 5000, so a day's
    // brokerage of 1000 uses it up long before 30-09-2019.
    scheme({QStringLiteral("U01"), {2019, 4, 1}, {2019, 9, 30}, 5000, "END-OF-BROKERAGE", 6});
    linkLine(QStringLiteral("U01"), 1000, {2019, 4, 1});
    brokerage(QStringLiteral("U01"), 1000, used);
    session.vars.machineIp = QStringLiteral("10.0.0.7");
    ASSERT_EQ(post(used).result.outcome, Outcome::Done);
    EXPECT_EQ(schemes(QStringLiteral("U01")), (QStringList{"01-04-2019|15-05-2019|30-09-2019|JV1-0104|01-04-2019",
                                                           "16-05-2019|16-11-2019|~|JV1-1605|16-05-2019"}));
    EXPECT_EQ(renewal(QStringLiteral("JV1-1605"), QDate(2019, 5, 16)),
              (QStringList{"LU01|0|5000|V|JV1-1605|16-05-2019|AMOUNT TRANSFER",
                           "U01|5000|0|V|JV1-1605|16-05-2019|AMOUNT TRANSFER", "2"}));
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("PARTY_CD = 'LU01' AND SBILLNO = 'FORFEIT'")), 0)
        << "emptied by the day: used up, nothing to forfeit";
    // The NOT NULL conditions sit in the filter, so a line without its change time or date yields
    // no row and fails the comparison.
    EXPECT_EQ(rows(QStringLiteral("SELECT SETTNO, MACHINEIP FROM %1 WHERE BILLNO = 'JV1-1605' AND PARTY_CD = 'U01' "
                                  "AND CHNGTIME IS NOT NULL AND CHNGDATE IS NOT NULL")
                       .arg(table(tables::PARTYTRN))),
              QStringList{"N|10.0.0.7"});
}

TEST_F(AdvanceRenewalTest, TwoRenewalsOfOneDayTakeConsecutiveNumbers) {
    // S02 is entered first, yet S01 gets JV1: the numbers follow the client code, not the order of
    // entry. 0608 is 6 August, the day after both schemes end.
    for (const char* code : {"S02", "S01"}) {
        schemeClient(QString::fromLatin1(code));
        scheme({QString::fromLatin1(code), {2019, 8, 1}, day, 2000, "END-OF-SCHEME", 1});
    }
    ASSERT_EQ(post(day).result.outcome, Outcome::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT ADVCLIENTCD, ADVJVNO FROM %1 WHERE ADVBROKSTARTDATE = ? ORDER BY ADVCLIENTCD")
                       .arg(table(tables::ADVANCEBROKMST)),
                   {day.addDays(1)}),
              (QStringList{"S01|JV1-0608", "S02|JV2-0608"}));
}

}  // namespace
