/*
 * Posts customer margins with CustomerMarginPosting and compares the lines in PARTYTRN with
 * amounts worked out by hand. The fixture sets up accounts and settings on three exchanges,
 * margins() writes a client's row in round figures times a scale, and post() runs one day with
 * every prompt answered yes. Each component of a margin has its own CHQNO, ending in N for the new
 * margin and in O for the one taken back. Margin rows must be there before their day is posted,
 * and a day must be posted before the one that reverses it.
 */
#include "TestDatabase.h"
#include "margin/CustomerMarginPosting.h"

using namespace velto;
using namespace velto::margin;

namespace {

const QDate kDay1(2026, 12, 15), kDay2(2026, 12, 16);

struct Yes : MarginPostingPrompts {
    bool proceedWithoutPreviousDate() override { return true; }
    bool confirm() override { return true; }
};

class CustomerMarginPostingTest : public test::DatabaseTest {
protected:
    CustomerMarginPostingTest() {
        for (const char* code : {"C1", "C2", "MA2", "EMARG"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Name ") + code}});
        // C9 has settings but no account in the master, so his control line has no name to show
        // and uses the code instead. C2's margin goes to MA2.
        for (const char* exchange : {"NSE", "BSE", "MCX"}) {
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", exchange}});
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C9"}, {"EXCHANGE", exchange}});  // not in the master
            insert(tables::CUPARTYMST_FIXES,
                   {{"PARTY_CD", "C2"}, {"EXCHANGE", exchange}, {"DAILYMARGINACCOUNTCODE", "MA2"}});
        }
        insert(tables::USERFILE, {{"USERID", "CLERK"}});
    }

    // INITMARGIN 600, SPLMGN1 40, MTMVALUE 200, NET_BUY_PREMIUM 50, MTMLOSS
    // 30, PEAKMGN 70, REGMGN 500, SPLMGN 120, all scaled by `scale`.
    void margins(const QDate& day, const char* exchange, const char* client, double scale, const char* kind = "MG13") {
        // A scale of -1 gives the same components with a minus sign. MARGIN plays no part in the
        // MG13 amounts expected below; it shows in the MG17 line, 1000 * 0.1 = 100. SLNO rises
        // with every row, so no two rows share one.
        insert(tables::CUMARGIN, {{"WDATE", day},
                                  {"EXCHANGE", exchange},
                                  {"FILETYPE", kind},
                                  {"CLIENTCD", client},
                                  {"MARGIN", 1000 * scale},
                                  {"INITMARGIN", 600 * scale},
                                  {"SPLMGN1", 40 * scale},
                                  {"MTMVALUE", 200 * scale},
                                  {"NET_BUY_PREMIUM", 50 * scale},
                                  {"MTMLOSS", 30 * scale},
                                  {"PEAKMGN", 70 * scale},
                                  {"REGMGN", 500 * scale},
                                  {"SPLMGN", 120 * scale},
                                  {"SLNO", ++serial}});
    }

    MarginPostingResult post(const char* exchange, const QDate& day, const QDate& previous) {
        MarginPostingRequest r;
        r.exchange = QString::fromLatin1(exchange);
        // Both dates are the same here; the test that needs them apart builds its own request.
        r.marginDate = r.postingDate = day;
        r.revMarginDate = previous;
        r.controlAccount = QStringLiteral("EMARG");
        // Given in lower case, while the ledger lines are expected to carry CLERK as USERFILE
        // spells it.
        r.userId = QStringLiteral("clerk");
        r.machineIp = QStringLiteral("10.0.0.7");
        r.batchMode = true;
        Yes yes;
        return CustomerMarginPosting(session).run(r, yes);
    }

    QStringList lines(const QString& where, const db::Params& params = {}) {
        return rows(QStringLiteral("SELECT PARTY_CD, CHQNO, MTYPE, NARR, DEBIT, CREDIT, ETAX_CLIENT FROM %1 WHERE %2 "
                                   "ORDER BY PARTY_CD, CHQNO, MTYPE, NARR")
                        .arg(table(tables::PARTYTRN), where),
                    params);
    }

    int serial = 0;
};

TEST_F(CustomerMarginPostingTest, FiveComponentsPerExchangeGroup) {
    struct Case {
        const char* exchange;
        const char* amounts;  // client C1's debits by CHQNO: CRYLN ELMN PEAKN SPANN
        const char* narration;
    };
    // The make-up differs by exchange. NSE: SPANN is INITMARGIN + SPLMGN1 (600 + 40) and ELMN is
    // MTMVALUE (200). BSE: SPANN is INITMARGIN + NET_BUY_PREMIUM (600 + 50) and ELMN is MTMVALUE +
    // SPLMGN1 (200 + 40). MCX: SPANN is REGMGN + NET_BUY_PREMIUM (500 + 50) and ELMN is SPLMGN
    // (120). CRYLN is MTMLOSS and PEAKN is PEAKMGN on all three. The narration calls MCX MSEI,
    // while EXCHANGE and SEGMENT keep the code.
    const Case cases[] = {
        {"NSE", "CRYLN 30|ELMN 200|PEAKN 70|SPANN 640", "CDS Daily Margin(16-12-2026) (NSE) S P A N "},
        {"BSE", "CRYLN 30|ELMN 240|PEAKN 70|SPANN 650", "CDS Daily Margin(16-12-2026) (BSE) S P A N "},
        {"MCX", "CRYLN 30|ELMN 120|PEAKN 70|SPANN 550", "CDS Daily Margin(16-12-2026) (MSEI) S P A N "},
    };
    for (const Case& c : cases) {
        margins(kDay2, c.exchange, "C1", 1);
        const MarginPostingResult r = post(c.exchange, kDay2, kDay1);
        ASSERT_EQ(r.end, MarginPostingResult::End::Committed) << c.exchange << r.message.text.toStdString();
        QStringList got;
        // DEBIT <> 0 leaves out C1's credits, such as the peak margin that is taken back on the
        // same day.
        for (const QString& row :
             rows(QStringLiteral("SELECT CHQNO, DEBIT FROM %1 WHERE PARTY_CD = 'C1' AND EXCHANGE = ? AND DEBIT <> 0 "
                                 "ORDER BY CHQNO")
                      .arg(table(tables::PARTYTRN)),
                  {QString::fromLatin1(c.exchange)}))
            got << row.section(u'|', 0, 0) + u' ' + row.section(u'|', 1);
        EXPECT_EQ(got.join(u'|'), QString::fromLatin1(c.amounts)) << c.exchange;
        // Only C1's SPANN line has this narration, whose closing blank is part of the text.
        EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = ? AND NARR = ? AND SEGMENT = ?",
                        {QString::fromLatin1(c.exchange), QString::fromLatin1(c.narration),
                         QString::fromLatin1(c.exchange) + QStringLiteral("-SX")}),
                  1)
            << c.exchange;
    }
}

// Older data holds some clients' settings twice: each client's margin posts
// once, to his own account or the one his settings name.
TEST_F(CustomerMarginPostingTest, TwinSettingsRowsPostAClientsMarginOnce) {
    margins(kDay2, "NSE", "C1", 1);
    margins(kDay2, "NSE", "C2", 2);
    for (const char* client : {"C1", "C2"})
        twinSettingsRow(QString::fromLatin1(client), QStringLiteral("NSE"));
    ASSERT_EQ(post("NSE", kDay2, kDay1).end, MarginPostingResult::End::Committed);
    // C2's scale of 2 makes MA2's figures twice those of C1. A twin that posted again would repeat
    // each CHQNO in the list, and the joined text would no longer match.
    for (const auto& [party, debits] :
         {std::pair{"C1", "CRYLN 30|ELMN 200|PEAKN 70|SPANN 640"}, {"MA2", "CRYLN 60|ELMN 400|PEAKN 140|SPANN 1280"}}) {
        QStringList got;
        for (const QString& row : rows(QStringLiteral("SELECT CHQNO, DEBIT FROM %1 WHERE PARTY_CD = ? AND DEBIT <> 0 "
                                                      "ORDER BY CHQNO")
                                           .arg(table(tables::PARTYTRN)),
                                       {QString::fromLatin1(party)}))
            got << row.section(u'|', 0, 0) + u' ' + row.section(u'|', 1);
        EXPECT_EQ(got.join(u'|'), QString::fromLatin1(debits)) << party;
    }
}

TEST_F(CustomerMarginPostingTest, DayTwoTakesBackDayOnesBalanceAndEveryEntryBalances) {
    margins(kDay1, "NSE", "C1", 1);
    margins(kDay1, "NSE", "C2", 2);
    margins(kDay1, "NSE", "C1", 0.1, "MG17");
    // Without the peak, a scale of 1 on NSE comes to 640 + 200 + 30 = 870, so this row is worth
    // 2610. With C9's -870 the control account ends at -1740.
    margins(kDay2, "NSE", "C1", 3);
    margins(kDay2, "NSE", "C9", -1);  // a negative component, a client the master lacks
    // Day 1 must be committed before day 2, which takes back what it finds posted for it.
    ASSERT_EQ(post("NSE", kDay1, kDay1.addDays(-1)).end, MarginPostingResult::End::Committed);
    ASSERT_EQ(post("NSE", kDay2, kDay1).end, MarginPostingResult::End::Committed);
    // From here on this name hides the fixture's margins(), so further margin rows have to be
    // written above it.
    const QString margins = QStringLiteral(
                                "SELECT PARTY_CD, SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE CHQNO NOT LIKE 'PEAK%' "
                                "GROUP BY PARTY_CD ORDER BY PARTY_CD")
                                .arg(table(tables::PARTYTRN));
    // Day 2 alone remains: C1 three times 870, C9 minus 870; MA2's day 1 is taken back.
    EXPECT_EQ(rows(margins), (QStringList{"C1|2610", "C9|-870", "EMARG|-1740", "MA2|0"}));
    // The replace drops WDATE from the columns but not from GROUP BY. The two zeros are therefore
    // one per day: peak lines cancel out on each date by themselves.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT WDATE, SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE CHQNO LIKE 'PEAK%' GROUP BY WDATE")
                 .arg(table(tables::PARTYTRN))
                 .replace(QStringLiteral("SELECT WDATE, "), QStringLiteral("SELECT "))),
        (QStringList{"0", "0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1").arg(table(tables::PARTYTRN))),
              QStringList{"0"});
    // A negative component stays on its side and keeps its sign: EMARG is credited with -640, not
    // debited with 640.
    EXPECT_EQ(lines(QStringLiteral("PARTY_CD = 'EMARG' AND NARR = 'CLNT:C9 (S P A N)'")),
              QStringList{"EMARG|SPANN|MG13|CLNT:C9 (S P A N)|0|-640|C9"})
        << "the control line is written under the client's code";
    // Equal counts with and without the condition mean that no line lacks its user, machine or
    // time of change.
    EXPECT_EQ(count(tables::PARTYTRN,
                    "USERID = 'CLERK' AND MACHINEIP = '10.0.0.7' AND CHNGDATE IS NOT NULL "
                    "AND CHNGTIME IS NOT NULL"),
              count(tables::PARTYTRN));
    // AND binds before OR in this condition. C1's MG17 amount of 100 is taken back although day 2
    // has no MG17 row, and MA2's 1280 is the 640 of day 1 at a scale of 2.
    EXPECT_EQ(lines(QStringLiteral("PARTY_CD IN ('MA2', 'EMARG') AND CHQNO = 'ICMTMO' OR (CHQNO = 'SPANO' AND "
                                   "PARTY_CD = 'MA2')")),
              (QStringList{"EMARG|ICMTMO|MG17|CLNT:C1-Name C1 I C M T M|100|0|~",
                           "MA2|SPANO|MG13|CDS RevDlyMarg of 16-12-2026 (NSE)  S P A N|0|1280|~"}));
}

TEST_F(CustomerMarginPostingTest, APostingDateHoldingAnotherMarginDateIsRefused) {
    margins(kDay1, "NSE", "C1", 1);
    margins(kDay2, "NSE", "C1", 1);
    // This puts margin date 15 December under posting date 15 December. The request below asks for
    // the 16th's margin under that same posting date.
    post("NSE", kDay1, kDay1.addDays(-1));
    MarginPostingRequest r;
    r.exchange = QStringLiteral("NSE");
    r.marginDate = kDay2;
    r.postingDate = kDay1;
    r.revMarginDate = kDay1;
    r.controlAccount = QStringLiteral("EMARG");
    r.userId = QStringLiteral("CLERK");
    Yes yes;
    const qint64 before = count(tables::PARTYTRN);
    const MarginPostingResult refused = CustomerMarginPosting(session).run(r, yes);
    EXPECT_EQ(refused.message.text, QStringLiteral("Posting Date already holds the Margin Posting of 15-12-2026!"));
    EXPECT_EQ(count(tables::PARTYTRN), before);
}

}  // namespace
