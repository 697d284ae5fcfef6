/*
 * Seeds dated debits and credits for clients in three groups and compares the late payment reports
 * built from them, line by line, with expected text. Most tests fill a request, pass it to
 * latePaymentInterest and flatten the returned grid lines into strings. A balance is credit minus
 * debit, so money owed is negative and so is its interest. The last test drives the window
 * instead, through its grid, preview and exported workbook.
 */
#include "GridCells.h"
#include "Modal.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "accounts/interest/LatePaymentInterest.h"
#include "accounts/screens/cointerest.h"
#include "common/screens/FrmMG13.h"
#include "platform/grids/Grid.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>

namespace velto::test {
namespace {

using accounts::LatePaymentReport;
using accounts::LatePaymentRequest;

// G1: A1 owes 100 and A2 is owed 100 from before April. G2: B1 owes 1,000
// and pays 400 on 2 April. G3: D1's two records of 5 April net to -30, D2
// owes 10 that day. C1 belongs to no group.
class LatePaymentInterestTest : public DatabaseTest {
protected:
    LatePaymentInterestTest() {
        for (const auto& [code, group] :
             {std::pair{"A1", "G1"}, {"A2", "G1"}, {"B1", "G2"}, {"D1", "G3"}, {"D2", "G3"}, {"C1", ""}})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}, {"GROUPCLIENT", group}});
        record("A1", {2006, 3, 31}, 100, 0);
        record("A2", {2006, 3, 31}, 0, 100);
        record("B1", {2006, 3, 20}, 1000, 0);
        record("B1", {2006, 4, 2}, 0, 400);
        record("D1", {2006, 4, 5}, 50, 0);
        record("D1", {2006, 4, 5}, 0, 20);
        record("D2", {2006, 4, 5}, 10, 0);
        record("C1", {2006, 3, 1}, 500, 0);
    }
    // Stores one movement, not a running balance: B1's debit of 1000 and later credit of 400 make
    // the report show -1000 and then -600.
    void record(const char* code, QDate day, double debit, double credit) {
        insert(tables::BALANCEFILE, {{"PARTY_CODE", code}, {"BDATE", day}, {"DEBIT", debit}, {"CREDIT", credit}});
    }
    // Turns each grid line into one comparable string: the first cell is dropped, empty cells at
    // the end are trimmed, the rest are joined with '|', and a bold line gets a trailing '*'.
    // Empty cells further left stay, so a movement row without its date reads '|D2|-10'.
    static QStringList shown(const QList<accounts::GridLine>& lines) {
        QStringList out;
        for (const auto& l : lines) {
            QStringList cells = l.cells.mid(1);
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            out << cells.join('|') + (l.bold ? "*" : "");
        }
        return out;
    }
};

// Each case adjusts a request for 1 to 3 April 2006 at 15%. A day's interest on 100 is 100 * 15 /
// 100 / 365 = 0.041, rounded to 0.04, so three days give 0.12. Choosing a client does not narrow
// the groups: G2 and G3 still appear, with a total of 0.
TEST_F(LatePaymentInterestTest, EachReportWalksEveryDayOnce) {
    const QString end = QStringLiteral("**** End Of Report ****");
    struct Case {
        const char* name;
        std::function<void(LatePaymentRequest&)> set;
        QStringList lines;
    } cases[] = {
        {"one client day by day, every group listed",
         [](LatePaymentRequest& r) { r.client = "A1"; },
         {"GROUP:|G1*", "Client:|A1*", "Opening Bal.|-100", "01-04-2006|-100|-0.04", "02-04-2006|-100|-0.04",
          "03-04-2006|-100|-0.04", "Int % |15|Total Interest|-0.12*", "", "Group Total|-0.12", "GROUP:|G2*",
          "Group Total|0", "GROUP:|G3*", "Group Total|0", end}},
        {"a reversed range walks no day",
         [](LatePaymentRequest& r) {
             r.client = "A1";
             r.group = "G1";
             std::swap(r.from, r.to);
         },
         {"GROUP:|G1*", "Client:|A1*", "Opening Bal.|-100", "Int % |15|Total Interest|0*", "", "Group Total|0", end}},
        {"ten days of 100 owed: each day's interest rounded before it is added; a credit shown, not counted",
         [](LatePaymentRequest& r) {
             // Ten days tell the two ways of rounding apart: 10 * 0.04 = 0.4, whereas 10 * 0.0411
             // would round to 0.41.
             r.group = "G1";
             r.to = QDate(2006, 4, 10);
             r.report = LatePaymentReport::ClientSummary;
         },
         {"GROUP:|G1*", "A1|-0.4", "A2|0", "Group Total|-0.4", end}},
        {"Include Credit: the credit offsets the debit",
         [](LatePaymentRequest& r) {
             r.group = "G1";
             r.to = QDate(2006, 4, 10);
             r.includeCredit = true;
             r.report = LatePaymentReport::ClientSummary;
         },
         {"GROUP:|G1*", "A1|-0.4", "A2|0.4", "Group Total|0", end}},
        {"the group's combined balance: -1,000 then +400, three days counted once each",
         [](LatePaymentRequest& r) {
             // The daily balances add up to -1000 - 600 - 600 = -2200, and interest is taken once
             // on that sum: 2200 * 15 / 100 / 365 = 0.904, shown as 0.9. Rounding day by day gives
             // 0.41 + 0.25 + 0.25 = 0.91, the figure in the window test's client summary.
             r.group = "G2";
             r.report = LatePaymentReport::GroupDetail;
         },
         {"Group:|G2*", "Opening Bal.|-1000", "01-04-2006|-1000|-1000", "02-04-2006|400|-600", "03-04-2006|400|-600",
          "Total Amount|-2200|Int % |15|Total Interest|-0.9*", "", end}},
        {"a group without records in the range is walked like the rest",
         [](LatePaymentRequest& r) {
             // A1's -100 and A2's 100 cancel in the combined balance, so there is no interest. The
             // next case shows -300 for the same group and days, because there A2's credit is not
             // counted.
             r.group = "G1";
             r.report = LatePaymentReport::GroupDetail;
         },
         {"Group:|G1*", "Opening Bal.|0", "01-04-2006|0|0", "02-04-2006|0|0", "03-04-2006|0|0",
          "Total Amount|0|Int % |15|Total Interest|0*", "", end}},
        {"one line per group, each client rounded on his own",
         [](LatePaymentRequest& r) {
             // The unknown client has no effect on this report: the groups keep their full
             // figures. G3 is 0 because its records are dated 5 April, after the range ends.
             r.client = "NOBODY";
             r.report = LatePaymentReport::GroupSummary;
         },
         {"G1|-300|-0.12", "G2|-2200|-0.9", "G3|0|0", end}},
        {"the group's movements by date, the date on its first row",
         [](LatePaymentRequest& r) {
             r.group = "G3";
             r.to = QDate(2006, 4, 10);
             r.report = LatePaymentReport::GroupMovements;
         },
         {"G3|Opening Bal.|0*", "05-04-2006|D1|-30", "|D2|-10", end}},
        {"no group, no movements list",
         [](LatePaymentRequest& r) { r.report = LatePaymentReport::GroupMovements; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dates and rate are set before c.set runs, so that a case can override them.
        LatePaymentRequest r;
        r.from = QDate(2006, 4, 1);
        r.to = QDate(2006, 4, 3);
        r.rateText = QStringLiteral("15");
        c.set(r);
        EXPECT_EQ(shown(accounts::latePaymentInterest(session, r).lines), c.lines);
    }
    EXPECT_EQ(accounts::latePaymentGroups(session), (QStringList{"G1", "G2", "G3"}));
}

// Records come back in no particular order: a later date stored before an
// earlier one, and a second record of a date stored after the next date's.
TEST_F(LatePaymentInterestTest, RecordsStoredOutOfDateOrderAreWalkedByDate) {
    // B1 already has a credit of 400 on 2 April. Taken by date, the balance goes from -1000 to
    // -1000 + 400 + 50 = -550 and then to -550 + 100 = -450. In stored order the 50 would come
    // after the 100 of 3 April.
    record("B1", {2006, 4, 3}, 0, 100);
    record("B1", {2006, 4, 2}, 0, 50);
    LatePaymentRequest r;
    r.from = QDate(2006, 4, 1);
    r.to = QDate(2006, 4, 3);
    r.rateText = QStringLiteral("15");
    r.group = QStringLiteral("G2");
    EXPECT_EQ(shown(accounts::latePaymentInterest(session, r).lines),
              (QStringList{"GROUP:|G2*", "Client:|B1*", "Opening Bal.|-1000", "01-04-2006|-1000|-0.41",
                           "02-04-2006|-550|-0.23", "03-04-2006|-450|-0.18", "Int % |15|Total Interest|-0.82*", "",
                           "Group Total|-0.82", "**** End Of Report ****"}));
}

// A branch user, or a sub-branch user, with the group box left empty sees
// the groups the box offers him, his own, and no other group's clients.
TEST_F(LatePaymentInterestTest, ABranchUserSeesTheGroupsOfHisOwnClients) {
    // B1 is in G2 and D2 in G3. One client of the branch is enough for a group to be offered: D1,
    // also in G3, stays outside BR1.
    db().execute(
        QStringLiteral("UPDATE %1 SET BRANCHIND = ? WHERE PAR_CODE IN ('B1', 'D2')").arg(table(tables::CUPARTYMST)),
        {QStringLiteral("BR1")});
    LatePaymentRequest r;
    r.from = QDate(2006, 4, 1);
    r.to = QDate(2006, 4, 1);
    r.rateText = QStringLiteral("15");
    r.report = LatePaymentReport::ClientSummary;
    const auto listed = [&] {
        QStringList groups;
        for (const QString& line : shown(accounts::latePaymentInterest(session, r).lines))
            if (line.startsWith(QLatin1String("GROUP:")))
                groups << line;
        return groups;
    };
    session.USERFLAG = QStringLiteral("BRANCH");
    session.BRANCHNAME = QStringLiteral("BR1");
    EXPECT_EQ(accounts::latePaymentGroups(session), (QStringList{"G2", "G3"}));
    EXPECT_EQ(listed(), (QStringList{"GROUP:|G2*", "GROUP:|G3*"}));
    r.group = QStringLiteral("G1");
    EXPECT_EQ(listed(), QStringList{}) << "another branch's group typed in";
    r.group.clear();
    session.USERFLAG = QStringLiteral("SUBBRANCH");
    // A sub-branch is matched by group name: G2 drops out although BRANCHNAME is still BR1.
    session.SubBranchname = QStringLiteral("G3");
    EXPECT_EQ(accounts::latePaymentGroups(session), QStringList{"G3"});
    EXPECT_EQ(listed(), QStringList{"GROUP:|G3*"});
}

// View fills the grid below its headings; Preview writes it to the workbook
// the user is asked for, never over another without a word.
TEST_F(LatePaymentInterestTest, TheWindowShowsAndExportsTheGrid) {
    QTemporaryDir folder;
    report::setSite({{}, folder.filePath("print"), {}, folder.filePath("export")});
    accounts::cointerest window(session);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Interest Calculation Report(Commoidty)"));
    EXPECT_EQ(window.Combo1->count(), 4);
    // The start date and rate are left as the window sets them; the three daily amounts checked
    // below fit 1 April and 15%.
    window.Text5->setText(QStringLiteral("B1"));
    window.Text2->setText(QStringLiteral("03-04-2006"));
    window.Option4->setChecked(true);
    window.Command1_Click();
    EXPECT_EQ(window.Grid1->text(0, 1), QStringLiteral("Client"));
    EXPECT_EQ(gridColumn(window.Grid1, 1), (QStringList{"GROUP:", "Group Total", "GROUP:", "B1", "Group Total",
                                                        "GROUP:", "Group Total", "**** End Of Report ****"}));
    EXPECT_EQ(window.Grid1->displayText(4, 2), QStringLiteral("-0.91")) << "-0.41, -0.25 and -0.25, day by day";
    const QString book = folder.filePath("export/Late Payment Charges 03-04-2006.xlsx");
    // The answer to the file chooser is queued before the click that opens it. chooserStarts then
    // shows that the window proposed this same path, named after the end date.
    dialogs.files.push_back(book);
    {
        auto preview = onModal<FrmMG13>(
            [](FrmMG13& viewer) { EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Late Payment Charges Report")); });
        window.Command3_Click();
    }
    EXPECT_EQ(dialogs.chooserStarts, QStringList{book});
    const QString page =
        accounts::latePaymentPrint({"Client", "Interest"}, {{"B1", "-0.91"}}, "01-04-2006", "03-04-2006")
            ->text({.linesPerPage = 0, .charactersPerInch = 12});
    EXPECT_TRUE(page.contains(QStringLiteral("Late Payment Charges"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Date Range : 01-04-2006 To 03-04-2006")));
    EXPECT_TRUE(page.contains(QStringLiteral("-0.91")));
    const QJsonArray sheet = spreadsheetRows(book);
    ASSERT_EQ(sheet.size(), 9);
    EXPECT_EQ(sheet[0].toArray()[1].toString(), QStringLiteral("Interest"));
    EXPECT_EQ(sheet[4].toArray()[1].toDouble(), -0.91);
    // Reset before the temporary folder is deleted, so that the site does not keep pointing into
    // it.
    report::setSite({});
}

}  // namespace
}  // namespace velto::test
