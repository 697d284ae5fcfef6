/*
 * Checks which contract notes a layout and a request select, what each trade and bill sum on them
 * comes to, and which notes are left out with what reason. The tests start from the YIBU layout,
 * often with one rule changed, and pass it with a request to the fixture's select, which returns
 * short texts for the notes and the omissions and can also hand back the notes themselves. Rows
 * are added or spoilt in the database before the selection, so the results follow from the
 * fixture's data plus those changes.
 */
#include "TextNoteFixture.h"
#include "contracts/NoteNumbers.h"

#include <functional>

namespace velto::contracts {
namespace {

class TextNoteSourceTest : public TextNoteFixture {
protected:
    // Works on a copy, so a rule changed for one case does not reach the layout that other cases
    // look up.
    static TextNoteLayout yibuWith(const std::function<void(TextNoteLayout&)>& change) {
        TextNoteLayout l = *textNoteLayout(QStringLiteral("YIBU"));
        change(l);
        return l;
    }
};

TEST_F(TextNoteSourceTest, TheSelectionKeepsTheLayoutsRulesAndSaysWhoItLeavesOut) {
    // Each text is client, day of the month and contract number. NSE/999 comes last because
    // numbers compare as text, and the byte 9 is above the byte 1.
    const QStringList all{"C1 10 NSE/1000", "C1 11 NSE/1001", "C3 10 NSE/1002", "C2 10 NSE/999"};
    // Both functions are changes to a fresh starting point, the request from both() and the YIBU
    // layout, so no case sees another's settings.
    struct Case {
        const char* what;
        std::function<void(NoteReportRequest&)> request;
        std::function<void(TextNoteLayout&)> rules;
        QStringList notes, leftOut;
    };
    const auto none = [](auto&) {};
    // C3 belongs to a branch without a master row, while C1 passes the branch rule. In the last
    // case C3 fails both rules but is reported once, with the settings as the reason.
    const Case cases[] = {
        {"every note, by contract number byte-wise", none, none, all, {}},
        {"the window's branch",
         [](NoteReportRequest& r) { r.branch = QStringLiteral("B1"); },
         none,
         {"C2 10 NSE/999"},
         {}},
        {"a client range",
         [](NoteReportRequest& r) { r.fromClient = QStringLiteral("C1"), r.toClient = "C2"; },
         none,
         {"C1 10 NSE/1000", "C1 11 NSE/1001", "C2 10 NSE/999"},
         {}},
        {"a first client without a last one",
         [](NoteReportRequest& r) { r.fromClient = QStringLiteral("C1"); },
         none,
         {},
         {}},
        {"the main window's branch restriction",
         [](NoteReportRequest& r) { r.userFlag = QStringLiteral("BRANCH"), r.branchName = "B1"; },
         none,
         {"C2 10 NSE/999"},
         {}},
        {"one day", [](NoteReportRequest& r) { r.from = kDay2; }, none, {"C1 11 NSE/1001"}, {}},
        {"a branch row needed, HO for none",
         none,
         [](TextNoteLayout& l) { l.needsBranch = true; },
         {"C1 10 NSE/1000", "C1 11 NSE/1001", "C2 10 NSE/999"},
         {"C3 10: the branch ZZ is not in the branch master"}},
        {"a settings row needed",
         none,
         [](TextNoteLayout& l) { l.needsSettings = l.needsBranch = true; },
         {"C1 10 NSE/1000", "C1 11 NSE/1001", "C2 10 NSE/999"},
         {"C3 10: the client has no settings for NSE"}},
    };
    for (const Case& c : cases) {
        NoteReportRequest r = both();
        c.request(r);
        const auto [notes, leftOut] = select(yibuWith(c.rules), r);
        EXPECT_EQ(notes, c.notes) << c.what;
        EXPECT_EQ(leftOut, c.leftOut) << c.what;
    }
}

TEST_F(TextNoteSourceTest, TradesAreValuedAsTheBillValuesThemAtTheirDaysRate) {
    QList<TextNote> notes;
    select(*textNoteLayout(QStringLiteral("YIBU")), both(), &notes);
    // The net is negative for a purchase, with the costs added, and positive for a sale, with them
    // taken off. Order 1001 gives -(121000 + 1 brokerage + 0.1 tax) = -121001.1, and order 1002
    // gives 60750 - 1.25 - 0.125 = 60748.625.
    QStringList listed;
    for (const TextNote& n : notes)
        for (const TextTrade& t : n.trades)
            listed << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(n.client, t.orderNo, t.securityName.left(12), plainForm(t.value()),
                               plainForm(t.serviceTax), plainForm(t.lot), plainForm(t.net()));
    // No brought- or carried-forward rows, nor another exchange's; a cross
    // pair in rupees at its reference rate, a yen future at its multiplier;
    // the second day at 12 %.
    EXPECT_EQ(listed,
              QStringList(
                  {"C1 1001 FUTCURUSDINR 121000 0.1 1000 -121001.1", "C1 1002 FUTCURUSDINR 60750 0.125 1000 60748.625",
                   "C1 1007 FUTCURUSDINR 61000 0.12 1000 -61001.12", "C3 1006 FUTCURUSDINR 60000 0.1 1000 -60001.1",
                   "C2 1005 FUTCUREURUSD 82669.7 0.2 1 -82671.9", "C2 1010 FUTCURJPYINR 832.5 0.05 1000 831.95"}));
}

// The exchanges' order numbers run to 16 digits and more: a server hands the
// column over as a double, and each must still print in every digit.
TEST_F(TextNoteSourceTest, OrderAndTradeNumbersPrintInAllTheirDigits) {
    // 9007199254740991 is 2^53 - 1, the top of the range in which a double holds every whole
    // number exactly.
    const struct {
        qint64 orderNo, tradeNo;
        const char* printed;
    } cases[] = {
        {1100000000000019, 5001, "1100000000000019 5001"},
        {9007199254740991, 999999999999999, "9007199254740991 999999999999999"},
        {1001, 123456789012345, "1001 123456789012345"},
    };
    for (const auto& c : cases) {
        // Serial 1 is the first trade of the first note, which is the one read back below. Each
        // pass overwrites both numbers, so the cases do not mix.
        db().execute(
            QStringLiteral("UPDATE %1 SET ORDERNO = ?, TRADENO = ? WHERE TRN_SLNO = 1").arg(table(tables::CUTRNMAST)),
            {c.orderNo, c.tradeNo});
        QList<TextNote> notes;
        select(*textNoteLayout(QStringLiteral("YIBU")), both(), &notes);
        ASSERT_FALSE(notes.isEmpty());
        const TextTrade& first = notes.first().trades.first();
        EXPECT_EQ(first.orderNo + QLatin1Char(' ') + first.tradeNo, QLatin1String(c.printed));
    }
}

TEST_F(TextNoteSourceTest, AnUnprintableNoteIsLeftOutAndTheRunGoesOn) {
    // Serial 9 becomes trade 5009 on the note of C2 and is then robbed of its brokerage. The
    // market lot of the dollar contract is set to 0 as well, which does no harm until a layout
    // prints lots.
    trade("C2", kDay1, 9, kUsd, 1000, 60, 0);
    db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = NULL WHERE TRN_SLNO = 9").arg(table(tables::CUTRNMAST)));
    db().execute(QStringLiteral("UPDATE %1 SET MKTLOT = 0 WHERE CONTNAME = ?").arg(table(tables::CUCONTRACTS)), {kUsd});
    const auto [notes, leftOut] = select(yibuWith([](auto&) {}), both());
    EXPECT_EQ(notes, QStringList({"C1 10 NSE/1000", "C1 11 NSE/1001", "C3 10 NSE/1002"}));
    // One bad trade drops the whole note, though the other trades of C2 on that day are sound.
    EXPECT_EQ(leftOut, QStringList{"C2 10: trade 5009 has no brokerage"});
    // In lots, a lot of 0 cannot print.
    const auto [inLots, lotsLeftOut] = select(yibuWith([](TextNoteLayout& l) { l.lots = true; }), both());
    // C1 and C3 trade the contract whose lot is now 0, and the note of C2 holds trade 5009 in it,
    // so nothing is left to print.
    EXPECT_EQ(inLots, QStringList());
    EXPECT_EQ(lotsLeftOut.first(), "C1 10: trade 5001 has the market lot 0 of FUTCURUSDINR26MAR2014");
}

TEST_F(TextNoteSourceTest, BillSumsAreTheNotesExchangeAndDayAndForSomeLayoutsItsDailyMtmBillsOnly) {
    // With the daily MTM rule only the first bill counts. Without it C1 gets 2.5 + 50 + 7 + 1000 =
    // 1059.5 and tax 0.31 + 6 + 1000 = 1006.31. The BSE bill stays out both times, the lower-case
    // number shows that the prefix match heeds case, and empty amounts count as 0.
    bill("C1", kDay1, "DLYMTM0001", 2.5, 0.31);
    bill("C1", kDay1, "DLYMTM0002", 100, 12, "BSE");
    bill("C1", kDay1, "OPTDLY0001", 50, 6);
    bill("C1", kDay1, "EXPMTM0001", 7, {});
    bill("C1", kDay1, "dlymtm0003", 1000, 1000);
    bill("C2", kDay1, "DLYMTM0004", {}, {});
    const auto sums = [&](const TextNoteLayout& l) {
        QList<TextNote> notes;
        select(l, both(), &notes);
        QStringList listed;
        for (const TextNote& n : notes)
            listed << QStringLiteral("%1 %2 %3 %4")
                          .arg(n.client, n.day.toString(QStringLiteral("dd")), plainForm(n.bills.brokerage),
                               plainForm(n.bills.serviceTax));
        return listed;
    };
    EXPECT_EQ(sums(*textNoteLayout(QStringLiteral("YIBU"))),
              QStringList({"C1 10 2.5 0.31", "C1 11 0 0", "C3 10 0 0", "C2 10 0 0"}));
    EXPECT_EQ(sums(yibuWith([](TextNoteLayout& l) { l.dailyMtmBillsOnly = false; })),
              QStringList({"C1 10 1059.5 1006.31", "C1 11 0 0", "C3 10 0 0", "C2 10 0 0"}));
}

}  // namespace
}  // namespace velto::contracts
