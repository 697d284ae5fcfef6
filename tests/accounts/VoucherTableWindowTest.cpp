#include "TestDatabase.h"
#include "accounts/screens/map.h"
#include "common/screens/Information.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::accounts;

namespace {

class VoucherTableWindowTest : public test::DatabaseTest {
protected:
    static QStringList headings(const grid::Grid& g) {
        QStringList names;
        for (int c = 1; c < g.cols(); ++c)
            names << g.text(0, c);
        return names;
    }
};

TEST_F(VoucherTableWindowTest, ShowsTheLedgerOwnersVoucherRowsAndWritesNothingBack) {
    map empty(session);
    EXPECT_EQ(empty.windowTitle(), "about");
    EXPECT_EQ(empty.Grid1->rows(), 1) << "an empty table gives its heading row only";
    EXPECT_TRUE(headings(*empty.Grid1).contains("VOUTYPE"));

    for (const char* voucher : {"JV0001", "JV0002"})
        insert(tables::VOUFILE, {{"VOUTYPE", "JV"}, {"VOUNO", voucher}, {"VOUDATE", QDate(2026, 4, 1)}});
    map w(session);
    ASSERT_EQ(w.Grid1->rows(), 3);
    const int vouNo = static_cast<int>(headings(*w.Grid1).indexOf("VOUNO")) + 1;
    EXPECT_EQ(w.Grid1->text(1, vouNo) + w.Grid1->text(2, vouNo), "JV0001JV0002");
    w.Command1->click();
    EXPECT_EQ(w.Grid1->rows(), 4);
    EXPECT_EQ(w.DataGrid1->text(w.DataGrid1->row(), w.DataGrid1->col()), "JEQ");
    EXPECT_EQ(db().queryRow(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table(tables::VOUFILE)))->integer(0), 2);
}

TEST_F(VoucherTableWindowTest, InformationShowsWhereTheSessionRuns) {
    session.comdb = QStringLiteral("VELTODB");
    session.vars.machineIp = QStringLiteral("10.0.0.7");
    session.applicationFolder = QStringLiteral("/opt/velto");
    Information w(session);
    EXPECT_EQ(w.windowTitle(), "Information");
    EXPECT_EQ((QStringList{w.Label1->text(), w.Text1->text(), w.Label2->text(), w.Text2->text(), w.Label3->text(),
                           w.Text3->text(), w.Command1->text()}),
              (QStringList{"Database Name", "VELTODB", "Machine IP", "10.0.0.7", "Program Folder", "/opt/velto",
                           "Exit(Esc)"}));
}

}  // namespace
