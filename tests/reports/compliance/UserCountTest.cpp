#include "TestDatabase.h"
#include "TestFiles.h"
#include "platform/grids/Grid.h"
#include "reports/screens/Mismatch.h"

#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

class UserCountTest : public DatabaseTest {
protected:
    UserCountTest() {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C001"}, {"PAR_NAME", "C001"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C002"}, {"PAR_NAME", "C002"}});
        session.applicationFolder = folder.path();
    }
    void trade(const char* client, const QDate& day, const QVariant& user, const QVariant& orgCode,
               const char* status = "11", const char* exchange = "NSE") {
        insert(tables::CUTRNMAST, {{"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"TRADE_DATE", day},
                                   {"TRN_SLNO", ++serial_},
                                   {"USERID", user},
                                   {"ORGCLIENTID", orgCode},
                                   {"TRADESTATUS", status}});
    }
    static QStringList shown(const reports::Mismatch& w) {
        QStringList lines;
        for (int row = 1; row < w.Grid3->rows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= 5; ++col)
                cells << w.Grid3->text(row, col);
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }
    QTemporaryDir folder;
    int serial_ = 0;
};

TEST_F(UserCountTest, TradesAreCountedPerDayClientUserAndTheCodeTheExchangeRecorded) {
    const QDate day(2026, 12, 4), next(2026, 12, 7);
    trade("C001", day, "101", "C001");
    trade("C001", day, "102", "C001");
    trade("C001", day, "101", "C001", "11", "MCX");  // every exchange together
    trade("C001", day, "101", "X9");                 // booked under another code: a line of its own
    trade("C002", next, QVariant(), QVariant());
    for (const char* status : {"BF", "CF", "CL", "EX", "AS"})
        trade("C001", day, "101", "C001", status);
    trade("GHOST", day, "101", "GHOST");  // not in the client master
    reports::Mismatch w(session);
    EXPECT_EQ(w.windowTitle(), "User Count Report");
    w.Text1->setText("04-12-2026");
    w.Text2->setText("07-12-2026");
    w.Command2->click();
    EXPECT_EQ(shown(w), (QStringList{"04-12-2026|C001|101|C001|2", "04-12-2026|C001|101|X9|1",
                                     "04-12-2026|C001|102|C001|1", "07-12-2026|C002| | |1"}));
    const QString path = QDir(folder.path()).filePath("USER_COUNT.xlsx");
    dialogs.files.push_back(path);
    w.Command6->click();
    EXPECT_EQ(dialogs.last().text, "File Successfully Exported : " + QDir::toNativeSeparators(path));
    const QJsonArray sheet = spreadsheetRows(path);
    ASSERT_EQ(sheet.size(), 5);
    EXPECT_EQ(sheet.at(0).toArray().at(0).toString(), "TDATE");
    EXPECT_EQ(sheet.at(2).toArray().at(3).toString(), "X9");

    // One client, then a second Show with fewer rows leaves none of the first.
    w.Text3->setText("C002");
    w.Command2->click();
    EXPECT_EQ(shown(w), QStringList{"07-12-2026|C002| | |1"});
}

}  // namespace
}  // namespace velto::test
