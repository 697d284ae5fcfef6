#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/DateText.h"
#include "platform/grids/Grid.h"
#include "reports/positions/SymbolPositions.h"
#include "reports/screens/SymbolPosNew.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using reports::positions::SymbolPositionRequest;
using reports::positions::symbolPositions;

const QDate kDay{2024, 1, 5};
const QDate kJan{2024, 1, 31}, kFeb{2024, 2, 28}, kMar{2024, 3, 29};

class SymbolPositionsTest : public DatabaseTest {
protected:
    SymbolPositionsTest() {
        session.applicationFolder = folder.path();
        session.exchanges = {QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("MCX");
        trade("C2", kFeb, 5, kDay.addDays(-2));
        trade("C1", kJan, 3, kDay.addDays(-1));
        trade("C1", kFeb, -2, kDay);
        trade("C2", kMar, 4, kDay.addDays(-1));  // nets to nothing: no March column
        trade("C2", kMar, -4, kDay);
        trade("C1", kJan, 7, kDay.addDays(-3), "BF");  // carried positions never count
        trade("C3", kFeb, 1, kDay, "11", "SILVER");
    }
    void trade(const char* client, const QDate& expiry, double qty, const QDate& on, const char* status = "11",
               const char* symbol = "GOLD") {
        insert(tables::COTRNMAST, {{"TRADE_DATE", on},
                                   {"EXCHANGE", "MCX"},
                                   {"CLIENTCODE", client},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"TRN_QTY", qty},
                                   {"TRADESTATUS", status}});
    }
    // The headings, then CLIENT|SYMBOL|each expiry|TOTAL per row.
    QStringList table(const SymbolPositionRequest& r) {
        const auto t = symbolPositions(session, r);
        QStringList out{t.headings().join(u'|')};
        for (const auto& row : t.rows) {
            QStringList cells{row.client, row.symbol};
            for (double v : row.byExpiry)
                cells << QString::number(v);
            out << (cells << QString::number(row.total)).join(u'|');
        }
        return out;
    }

    QTemporaryDir folder;
};

TEST_F(SymbolPositionsTest, ClientsByExpiryAsOnTheDayOrForIt) {
    const struct {
        const char* name;
        SymbolPositionRequest request;
        QStringList table;
    } cases[] = {
        {"as on the day",
         {"MCX", kDay, "GOLD", {}, false},
         {"CLIENTCODE|SYMBOL|31-Jan-2024|28-Feb-2024|TOTAL", "C1|GOLD|3|-2|1", "C2|GOLD|0|5|5"}},
        {"for the day",
         {"MCX", kDay, "GOLD", {}, true},
         {"CLIENTCODE|SYMBOL|28-Feb-2024|29-Mar-2024|TOTAL", "C1|GOLD|-2|0|-2", "C2|GOLD|0|-4|-4"}},
        {"one client", {"MCX", kDay, "GOLD", "C2", false}, {"CLIENTCODE|SYMBOL|28-Feb-2024|TOTAL", "C2|GOLD|5|5"}},
        {"a day without trades in the symbol", {"MCX", kDay.addDays(1), "GOLD", {}, true}, {"CLIENTCODE|SYMBOL|TOTAL"}},
        {"after January's expiry",
         {"MCX", kFeb, "GOLD", {}, false},
         {"CLIENTCODE|SYMBOL|28-Feb-2024|TOTAL", "C1|GOLD|-2|-2", "C2|GOLD|5|5"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table(c.request), c.table) << c.name;
}

TEST_F(SymbolPositionsTest, TheWindowTotalsTheColumnsAndSavesAWorkbook) {
    reports::SymbolPosNew w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Symbol wise Position"));
    EXPECT_FALSE(w.Command2->isEnabled());
    w.Command1_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Symbol is Missing!")});
    w.Text1->setText(QStringLiteral("05-01-2024"));
    w.Text3->setText(QStringLiteral("GOLD"));
    w.Command1_Click();
    ASSERT_EQ(w.Grid1->rows(), 4) << "the headings, two clients and the total row";
    EXPECT_EQ(w.Grid1->text(3, 1), QStringLiteral("Total"));
    EXPECT_EQ(w.Grid1->text(3, 3), QStringLiteral("3"));
    EXPECT_EQ(w.Grid1->text(3, 4), QStringLiteral("3"));
    EXPECT_EQ(w.Grid1->text(3, 5), QStringLiteral("6"));
    EXPECT_TRUE(w.Command2->isEnabled());
    EXPECT_EQ(w.Text4->text(),
              folder.filePath(QStringLiteral("NET") + GetServerDate(session).toString(QStringLiteral("ddMMyyyy")) +
                              QStringLiteral(".xlsx")));
    const QString book = folder.filePath(QStringLiteral("positions.xlsx"));
    w.Text4->setText(book);
    dialogs.messages.clear();
    w.Command2_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("File Successfully Exported : ") + book});
    const QJsonArray rows = spreadsheetRows(book);
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[2].toString(), QStringLiteral("31-Jan-2024"));
    EXPECT_EQ(rows[3].toArray()[0].toString(), QStringLiteral("Total"));

    // The older twin: as on the date always, and no total row.
    reports::SymbolPos older(session);
    EXPECT_EQ(older.windowTitle(), QStringLiteral("Client Position"));
    older.Text1->setText(QStringLiteral("05-01-2024"));
    older.Command1_Click();
    EXPECT_EQ(older.Grid1->rows(), 1) << "an empty symbol matches nothing";
    older.Text3->setText(QStringLiteral("GOLD"));
    older.Command1_Click();
    EXPECT_EQ(older.Grid1->rows(), 3);
}

}  // namespace
}  // namespace velto::test
