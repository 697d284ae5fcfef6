#include "Modal.h"
#include "PrintPipe.h"
#include "TestFiles.h"
#include "TurnoverFixture.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/TurnBrokCo1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velto::test {
namespace {

using reports::TurnBrokCo1;

class TurnBrokCo1ScreenTest : public TurnoverFixture {
protected:
    TurnBrokCo1ScreenTest() {
        session.exchanges = {"NSE", "BSE"};
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = site.path();
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
        addAll(standardBook());
        add({"C2", QDate(2024, 1, 15), "FUTCUR", "USDINR", QDate(2024, 1, 29), 2000, 83.25, 3.5}, true);
    }
    ~TurnBrokCo1ScreenTest() override { report::setSite({}); }
    static void onThePeriod(TurnBrokCo1& w) {
        w.Text1->setText(QStringLiteral("02-01-2024"));
        w.Text2->setText(QStringLiteral("31-01-2024"));
        w.Combo2->setCurrentText(QStringLiteral("All"));
    }
    static QStringList headingsOf(const TurnBrokCo1& w) {
        QStringList out;
        for (int c = 1; c < w.Grid1->cols(); ++c)
            out << w.Grid1->text(0, c);
        return out;
    }
    // The file the export is told to write: the page file is the print's alone.
    QString exportFile() { return site.filePath(QStringLiteral("turnover.txt")); }
    void answerExport() { dialogs.files.push_back(exportFile()); }

    QTemporaryDir site;
    const PrintPipe print{site.path()};
};

TEST_F(TurnBrokCo1ScreenTest, OpensOnTodayTheMainExchangeAndTenEmptyRows) {
    TurnBrokCo1 w(session);
    EXPECT_EQ(w.windowTitle(), "Turnover-Brokerage Statement");
    EXPECT_EQ(w.Combo2->currentText(), "NSE");
    EXPECT_EQ(w.Combo2->itemText(w.Combo2->count() - 1), "All");
    EXPECT_EQ(w.Combo4->currentText(), "Only");
    EXPECT_EQ(w.Text1->text(), QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_EQ(w.Text2->text(), w.Text1->text());
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_EQ(w.Combo1->currentText(), "");
    EXPECT_EQ(headingsOf(w), reports::turnover::groupedHeadings());
    EXPECT_EQ(w.Grid1->rows(), 11);
}

TEST_F(TurnBrokCo1ScreenTest, RefusesMissingAndInvalidDatesAndChangesNothing) {
    TurnBrokCo1 w(session);
    w.Text1->setText(QStringLiteral("020124"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text1->text(), "02-01-2024");
    EXPECT_EQ(w.Text2->text(), "02-01-2024");
    w.Text2->setText(QStringLiteral("31-02-2024"));
    w.Text2_LostFocus();
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(dialogs.last().text, "Invalid Date!");
    EXPECT_EQ(w.Text2->text(), "31-02-2024");
    const struct {
        QLineEdit* emptied;
        const char* message;
    } cases[] = {{w.Text1, "From Date is Mising!"}, {w.Text2, "To Date is Mising!"}};
    for (const auto& c : cases) {
        onThePeriod(w);
        c.emptied->clear();
        for (QPushButton* b : {w.Command1, w.Command2, w.Command3, w.Command7}) {
            const size_t before = dialogs.messages.size();
            b->click();
            ASSERT_EQ(dialogs.messages.size(), before + 1);
            EXPECT_EQ(dialogs.last().title, "Validate");
            EXPECT_EQ(dialogs.last().text, c.message);
        }
    }
    EXPECT_EQ(w.Grid1->text(1, 1), "");
    EXPECT_EQ(w.Text5->text(), "");
    EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));
}

TEST_F(TurnBrokCo1ScreenTest, ShowFillsEveryReportTypeWithItsTotals) {
    TurnBrokCo1 w(session);
    onThePeriod(w);
    for (const QString& type : reports::turnover::turnoverReportTypes()) {
        w.Combo1->setCurrentText(type);
        w.Command1->click();
        const auto kind = reports::turnover::turnoverKind(type, false);
        const auto want = reports::turnover::turnoverGrid(session, *kind, *w.selection());
        EXPECT_EQ(headingsOf(w), want.headings) << type.toStdString();
        const int n = int(want.rows.size());
        EXPECT_EQ(w.Grid1->rows() - 1, std::max(10, n + 1)) << type.toStdString();
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < want.rows[r].size(); ++c)
                EXPECT_EQ(w.Grid1->text(r + 1, c + 1), want.rows[r][c]) << type.toStdString();
        EXPECT_EQ(w.Grid1->text(n + 1, 2), "");
        EXPECT_EQ(w.Text5->text(), want.brokerage) << type.toStdString();
        EXPECT_EQ(w.Text6->text(), want.turnover);
        if (want.active) {
            EXPECT_EQ(w.Text9->text(), *want.active);
        }
    }
}

TEST_F(TurnBrokCo1ScreenTest, ClientWiseShowsTwoDecimalsAndTotalsWhatItShows) {
    TurnBrokCo1 w(session);
    onThePeriod(w);
    w.Combo1->setCurrentText("ClientWise");
    w.Command1->click();
    EXPECT_EQ(headingsOf(w), reports::turnover::clientWiseHeadings());
    EXPECT_EQ(w.Grid1->text(1, 1), "C1");
    EXPECT_EQ(w.Grid1->text(1, 2), "C1        (Asha Traders)");
    // 12.5 + 4.25 of futures, 3 + 0.5 + 0.75 of options.
    EXPECT_EQ(w.Grid1->text(1, 3), "16.75");
    EXPECT_EQ(w.Grid1->text(1, 4), "4.25");
    EXPECT_EQ(w.Grid1->text(1, 5), "21.00");
    double shown = 0;
    for (int r = 1; r < w.Grid1->rows(); ++r)
        shown += w.Grid1->number(r, 12);
    EXPECT_DOUBLE_EQ(w.Text6->text().toDouble(), shown);

    // The custodial clients' trades alone, the grid's layout kept.
    w.Check5->setChecked(true);
    w.Command1->click();
    EXPECT_EQ(w.Grid1->text(1, 1), "C2");
    EXPECT_EQ(w.Grid1->text(2, 1), "");
    EXPECT_EQ(w.Text5->text(), "3.50") << "totals in two decimals";
    // Other report types have no custodial statement: the grid stays.
    w.Combo1->setCurrentText("SymbolWise");
    w.Command1->click();
    EXPECT_EQ(w.Grid1->text(1, 1), "C2");
    EXPECT_EQ(w.Text5->text(), "3.50") << "totals in two decimals";
}

TEST_F(TurnBrokCo1ScreenTest, ViewExportAndDosPrintGiveOneStatement) {
    TurnBrokCo1 w(session);
    onThePeriod(w);
    for (const QString& type : reports::turnover::turnoverReportTypes()) {
        w.Combo1->setCurrentText(type);
        QString caption, layout;
        auto viewer = onModal<FrmMG13>([&](FrmMG13& shown) {
            caption = shown.windowTitle();
            shown.accept();
        });
        w.Command7->click();
        EXPECT_EQ(caption, "TurnOver Brokerage Statement") << type.toStdString();
        ASSERT_TRUE(w.report());
        EXPECT_EQ(w.report()->name(), type == "ClientWise" ? "TurnBrokCo1Rpt_NEW" : "TurnBrokCo1Rpt");
        const QString text = w.report()->text(reports::turnover::kTurnoverText);

        answerExport();
        w.Command3->click();
        EXPECT_EQ(dialogs.last().title, "Message");
        EXPECT_EQ(dialogs.last().text, "Turnover-Brokerage Statement Exported Successfully");
        QFile file(exportFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), text);

        w.Command2->click();
        EXPECT_EQ(print.printed(), text);
    }
    // Custodian trades only: "ClientWise" reports the custodial clients.
    w.Check5->setChecked(true);
    w.Combo1->setCurrentText("ClientWise");
    answerExport();
    w.Command3->click();
    QFile file(exportFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString custodial = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(custodial.contains("Bharat Exim"));
    EXPECT_FALSE(custodial.contains("Asha Traders"));
    // ... and the other types nothing: no file, no message of success.
    QFile::remove(exportFile());
    w.Combo1->setCurrentText("SymbolWise");
    const size_t before = dialogs.messages.size();
    w.Command3->click();
    EXPECT_EQ(dialogs.messages.size(), before);
    EXPECT_FALSE(QFile::exists(exportFile()));
}

TEST_F(TurnBrokCo1ScreenTest, TheMenuItemOpensTheWindow) {
    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("TurnBrokCo1"));
}

TEST_F(TurnBrokCo1ScreenTest, LeavingTheBranchListsItsSubBranches) {
    for (const auto& [sub, main] : {std::pair{"S1", "B1"}, {"S2", "B2"}, {"S3", "B1"}})
        insert(tables::BRANCHMST_SUB,
               {{"SUBCODE", sub}, {"MAINCODE", main}, {"SUBNAME", QStringLiteral("Sub %1").arg(sub)}});
    TurnBrokCo1 w(session);
    const auto listed = [&] {
        QStringList out;
        for (int i = 0; i < w.Combo5->count(); ++i)
            out << w.Combo5->itemText(i);
        return out;
    };
    EXPECT_EQ(listed(), (QStringList{"S1", "S2", "S3"}));
    w.Combo3->setCurrentText("B1");
    w.Combo3_LostFocus();
    EXPECT_EQ(listed(), (QStringList{"S1", "S3"}));
    w.Combo3->setCurrentText("");
    w.Combo3_LostFocus();
    EXPECT_EQ(listed(), (QStringList{"S1", "S2", "S3"}));
}

// Older versions said the workbook was written whether or not it was.
TEST_F(TurnBrokCo1ScreenTest, XlsSaysItExportedOnlyWhenTheFileIsWritten) {
    TurnBrokCo1 w(session);
    dialogs.files.push_back(site.filePath("no/such/folder/Turnover_Brok_Currency.xlsx"));
    w.Command8->click();
    EXPECT_FALSE(dialogs.texts().join('\n').contains("File Export to"));
    EXPECT_FALSE(QFile::exists(site.filePath("no/such/folder/Turnover_Brok_Currency.xlsx")));
}

TEST_F(TurnBrokCo1ScreenTest, XlsSavesTheGridAsShown) {
    TurnBrokCo1 w(session);
    onThePeriod(w);
    w.Combo1->setCurrentText("SymbolWise");
    w.Command1->click();
    w.Text1->clear();  // the workbook needs no dates
    const QString path = site.filePath("Turnover_Brok_Currency.xlsx");
    dialogs.files.push_back(path);
    w.Command8->click();
    EXPECT_EQ(dialogs.last().title, "Message");
    EXPECT_EQ(dialogs.last().text, "File Export to " + path);
    const QJsonArray rows = spreadsheetRows(path);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toArray().at(1).toString(), "Client Code");
    EXPECT_EQ(rows.at(0).toArray().at(4).toString(), "Symbol");
    EXPECT_EQ(rows.at(1).toArray().at(4).toString(), w.Grid1->text(1, 5));
}

}  // namespace
}  // namespace velto::test
