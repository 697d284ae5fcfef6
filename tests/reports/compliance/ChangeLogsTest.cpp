/*
 * Checks the change logs at two levels: the functions that count, list and compare logged rows,
 * and the windows that show them. The first tests write log rows by hand, so that their stamps can
 * sit exactly on a limit; the later ones let a save or a plain UPDATE produce the log and read it
 * back. The windows are driven by calling their click handlers, and their messages are read from
 * the recorded dialogs.
 */
#include "TestDatabase.h"
#include "TestFiles.h"
#include "clients/ClientChangeLog.h"
#include "platform/grids/Grid.h"
#include "reports/compliance/ChangeLogs.h"
#include "reports/compliance/MasterLog.h"
#include "reports/screens/Log_Summ.h"
#include "reports/screens/Master_log.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace velto::test {
namespace {

using namespace reports::compliance;

const QDate kDay(2026, 12, 4);

QDateTime at(int hour, int minute, int second = 0) { return QDateTime(kDay, QTime(hour, minute, second)); }

class ChangeLogsTest : public DatabaseTest {
protected:
    ChangeLogsTest() {
        session.exchanges = QStringList{QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
    }
    // A save as older installations logged it: the client's row, and its
    // settings row stamped `apart` seconds later.
    void saved(const char* code, const char* status, const QDateTime& stamp, const char* city = "PUNE",
               const char* method = "SLAB", int apart = 0) {
        // The client's row carries no exchange, while the settings row below is written for NSE
        // only, so a detail asked for another exchange finds nothing to pair.
        insert(tables::CUPARTYMST_LOG, {{"PAR_CODE", code},
                                        {"PAR_NAME", QStringLiteral("Client %1").arg(code)},
                                        {"CITY", city},
                                        {"STATUS", status},
                                        {"CHNGDATE", stamp},
                                        {"LOGIN_USERID", "RAVI"}});
        insert(tables::CUPARTYMST_FIXES_LOG, {{"PARTY_CD", code},
                                              {"EXCHANGE", "NSE"},
                                              {"BROKERAGEMETHOD", method},
                                              {"STATUS", status},
                                              {"CHNGDATE", stamp.addSecs(apart)}});
    }
    // Writes a single line of a voucher; calls with the same number make one voucher of several
    // lines. CHNGDATE holds the day alone and the time stands apart in CHNGTIME, unlike the client
    // logs, whose CHNGDATE holds both.
    void voucherLine(const char* voucher, const char* status, const QDate& day, const char* exchange = "NSE") {
        insert(tables::VOUFILE_LOG, {{"EXCHANGE", exchange},
                                     {"WDATE", day},
                                     {"BILLNO", voucher},
                                     {"CONTROLNO", 7},
                                     {"PARTY_CD", "A"},
                                     {"DEBIT", 10},
                                     {"STATUS", status},
                                     {"CHNGDATE", day},
                                     {"CHNGTIME", "17:45:00"}});
    }
};

TEST_F(ChangeLogsTest, TheDaysChangesAreCountedByKindAndListed) {
    saved("A", "ADD", at(9, 0));
    saved("A", "CHANGE", at(10, 0));
    saved("A", "CHANGE", at(17, 45));  // late in the day: still the day's
    saved("B", "CHANGE", at(11, 0));
    // Midnight of the next day is the first stamp that must not count: a range with an inclusive
    // upper end would make the new clients 2.
    saved("C", "ADD", QDateTime(kDay.addDays(1), QTime(0, 0)));
    for (int line = 0; line < 3; ++line)
        voucherLine("BR/1", "ADD", kDay);  // one voucher of three lines
    voucherLine("BR/2", "DELETE", kDay);
    voucherLine("BR/3", "ADD", kDay, "MCX");
    // The three figures are new, changed and deleted. Client saves count one by one, so A's two
    // and B's one make 3; voucher lines count by voucher, so BR/1 gives 1, and BR/3 belongs to
    // MCX.
    const LogCounts counts = logCounts(session, kDay, QStringLiteral("NSE"));
    EXPECT_EQ(counts.clients, (std::array<qint64, 3>{1, 3, 0}));
    EXPECT_EQ(counts.vouchers, (std::array<qint64, 3>{1, 0, 1}));

    const auto changed = clientLogRows(session, kDay, kDay, ChangeKind::Change);
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed.at(0), (QStringList{"A", "Client A", "", "", "", "04-12-2026", "RAVI"}));
    // B was saved at 11:00, between A's two changes, so a list sorted by time alone would have it
    // second.
    EXPECT_EQ(changed.at(2).at(0), "B");
    // The list gives lines, not vouchers: BR/1 fills three rows here but counted as one above.
    const auto lines = voucherLogRows(session, QStringLiteral("NSE"), kDay, kDay, ChangeKind::New);
    EXPECT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).at(1), "BR/1");
    EXPECT_EQ(lines.at(0).at(9), "17:45:00");
}

TEST_F(ChangeLogsTest, AClientsVersionsPairTheirSettingsAndMarkWhatChanged) {
    saved("A", "CHANGE", at(9, 0));
    saved("A", "CHANGE", at(10, 0), "MUMBAI", "SLAB", 1);  // stamped a second apart: the same save
    saved("A", "CHANGE", at(11, 0), "MUMBAI", "FLAT");
    saved("A", "CHANGE", at(12, 0), "NASIK", "FLAT", 2);  // two seconds: no settings row of its own
    const auto rows =
        clientLogDetail(session, QStringLiteral("A"), QStringLiteral("NSE"), kDay, kDay, ChangeKind::Change);
    // Four saves give three rows: the settings stamped 12:00:02 are too far from the client's
    // 12:00:00 to pair, and a save without its settings is left out.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1).at(5), "MUMBAI");
    EXPECT_EQ(rows.at(2).at(21), "FLAT");
    // Each pair is a row and a column that differs from the row before: PUNE to MUMBAI in row 1,
    // SLAB to FLAT in row 2. Row 0 has nothing before it and is never marked.
    EXPECT_EQ(changedCells(rows), (QList<std::pair<int, int>>{{1, 5}, {2, 21}}));
    EXPECT_TRUE(
        clientLogDetail(session, QStringLiteral("A"), QStringLiteral("MCX"), kDay, kDay, ChangeKind::Change).isEmpty());
}

TEST_F(ChangeLogsTest, TheWindowShowsTheDayOpensItsListsAndExports) {
    clients::ClientChangeLog log(session);
    insert(tables::CUPARTYMST, {{"PAR_CODE", "A"}, {"PAR_NAME", "Client A"}, {"CITY", "PUNE"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "A"}, {"EXCHANGE", "NSE"}});
    log.createLog(QStringLiteral("A"), QStringLiteral("NSE"), false);  // a save a moment ago, as the master saves
    reports::Log_Summ w(session);
    EXPECT_EQ(w.windowTitle(), "Log Summary");
    // The window is never shown, so isVisible would be false for any child; isVisibleTo tells
    // whether the frame itself is hidden.
    EXPECT_FALSE(w.Frame3->isVisibleTo(&w));
    // No day is entered first, so the count of 1 depends on the window opening on the day of the
    // save.
    w.Command1->click();
    EXPECT_EQ(w.Grid1->text(1, 3), "1");
    EXPECT_EQ(w.Grid1->text(2, 2), "0");
    w.Grid1_Click(1, 3);
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_EQ(w.Text2->text(), w.Text1->text());
    // Grid columns stand one to the right of the list's: the code, index 0 in clientLogRows, is in
    // column 1, and the city, index 5 in clientLogDetail, is in column 6 below.
    EXPECT_EQ(w.Grid2->text(1, 1), "A");
    // Nine rows for a single logged save: the row count does not tell how many entries were found.
    EXPECT_EQ(w.Grid2->rows(), 9);
    w.Grid2_Click(1, 2);  // the name, not the code
    EXPECT_EQ(dialogs.last().text, "Client Code is Missing");
    w.Grid2_Click(1, 1);
    EXPECT_EQ(w.Grid3->text(1, 6), "PUNE");
    EXPECT_EQ(w.Grid3->rows(), 18);

    // Answers for the file dialog are queued before each export; this one names no file.
    dialogs.files.push_back(QString());
    w.exportGrid(w.Grid2);
    EXPECT_EQ(dialogs.last().text, "Enter Filename to Export");
    QTemporaryDir folder;
    dialogs.files.push_back(QDir(folder.path()).filePath("clients.xls"));
    w.exportGrid(w.Grid2);
    EXPECT_EQ(dialogs.last().text, "File Exported Successfully");
    // The workbook an ".xls" was asked for is named as its content is.
    const QString path = QDir(folder.path()).filePath("clients.xlsx");
    // Row 1 of the sheet is row 1 of the grid, but its cell 0 is the grid's column 1: the grid's
    // leading column is not exported.
    EXPECT_EQ(spreadsheetRows(path).at(1).toArray().at(0).toString(), "A");
}

TEST_F(ChangeLogsTest, TheJournalOfTheClientTablesIsBrowsedByRangeTableColumnAndAction) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "A"}, {"PAR_NAME", "Client A"}, {"CITY", "PUNE"}, {"PINCODE", "411001"}});
    // Nothing in this test writes MASTER_LOG; the statements alone must leave their entries there.
    // Two columns change in one statement, to show that they share one header.
    db().execute(
        QStringLiteral("UPDATE %1 SET CITY = ?, PINCODE = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
        {QStringLiteral("MUMBAI"), QStringLiteral("400001"), QStringLiteral("A")});
    db().execute(QStringLiteral("UPDATE %1 SET PAR_NAME = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                 {QStringLiteral("Client A Ltd"), QStringLiteral("A")});
    // The day is read from the journal itself, so the test holds even where the database's date
    // differs from this machine's.
    const QDate today = value(QStringLiteral("SELECT MAX(LOG_DATE) FROM %1").arg(table(tables::MASTER_LOG))).toDate();
    // The table and the column are left open, so only the days and the action narrow the search.
    MasterLogFilter updates{today, today, {}, {}, QStringLiteral("U")};
    const auto headers = masterLogHeaders(session, updates);
    ASSERT_EQ(headers.size(), 2);
    QStringList changed;
    // The first cell is dropped, leaving the column, the old value and the new one, as in
    // CITY>PUNE>MUMBAI.
    for (const QStringList& d : masterLogDetail(session, headers.at(0).at(0)))
        changed << d.mid(1).join(QLatin1Char('>'));
    EXPECT_EQ(changed, (QStringList{"CITY>PUNE>MUMBAI", "PINCODE>411001>400001"}));
    MasterLogFilter city = updates;
    city.column = QStringLiteral("CITY");
    // Only the first update touched CITY; the second changed the name alone.
    EXPECT_EQ(masterLogHeaders(session, city).size(), 1);
    MasterLogFilter inserts{today, today, QStringLiteral("CUPARTYMST"), {}, QStringLiteral("I")};
    EXPECT_EQ(masterLogHeaders(session, inserts).size(), 1);
    EXPECT_TRUE(masterLogColumns(session, updates).contains("PAR_NAME"));
    MasterLogFilter backwards{today, today.addDays(-1), {}, {}, {}};
    EXPECT_TRUE(masterLogHeaders(session, backwards).isEmpty());

    reports::Master_log w(session);
    EXPECT_EQ(w.Combo1->currentText(), "All");
    EXPECT_EQ(w.Combo3->currentText(), "Update");
    w.DTP1->setDate(today);
    w.DTP2->setDate(today);
    // The combos stay as they opened, on all tables and updates, so the two updates found above
    // come back; with the heading row that makes 4.
    w.tabledata1();
    EXPECT_EQ(w.Grid1->rows(), 4);  // two headers and an empty row
    w.Grid1_Click(1, 2);            // not the id: nothing
    EXPECT_EQ(w.Grid2->rows(), 1);
    w.Grid1_Click(1, 1);
    EXPECT_EQ(w.Grid2->text(1, 2), "CITY");
    w.Grid1_Click(3, 1);  // the empty row
    // The first update alone needs a heading and two lines, so 2 rows show that its details were
    // cleared.
    EXPECT_EQ(w.Grid2->rows(), 2);
    ASSERT_EQ(w.Tree1->topLevelItemCount(), 1);
    EXPECT_EQ(w.Tree1->topLevelItem(0)->text(0), "A");
    // Both updates are of client A and share one top-level item; its children match the two
    // updates, not the three columns changed.
    EXPECT_EQ(w.Tree1->topLevelItem(0)->childCount(), 2);
}

}  // namespace
}  // namespace velto::test
