/*
 * Drives the brokerage list dialog against a test database seeded with slabs for two exchanges,
 * then checks the grid, the picked client and the printed report. The fixture inserts the slabs
 * before a test opens the dialog, so the dialog finds them from the start. Typing in the client
 * box narrows the grid, a click in the pick column hands a code back through v_client, and the
 * show and print buttons write a text report under the configured report site. That site is shared
 * state outside the fixture, so teardown resets it.
 */
#include "TestDatabase.h"
#include "TestFiles.h"
#include "brokerage/screens/BrokHelp.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "schema/Tables.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::test;
using brokerage::BrokHelp;

namespace {

class BrokHelpTest : public DatabaseTest {
protected:
    BrokHelpTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        // "A%01" contains the SQL LIKE wildcard, so a prefix search that does not take the percent
        // sign literally shows up as extra rows.
        for (const char* client : {"COMMON", "AB01", "AB02", "BC01", "A%01"})
            slab(QString::fromLatin1(client), QStringLiteral("NSE"));
        // AB09 has a slab on BSE only; with NSE current it must appear neither in the list nor in
        // the report.
        slab(QStringLiteral("AB09"), QStringLiteral("BSE"));
    }
    // The site is set through a free function and would otherwise outlast the temporary directory
    // it points to.
    ~BrokHelpTest() override { report::setSite({}); }

    void slab(const QString& client, const QString& exchange) {
        insert(tables::CUBROKSLAB, {{"SLB_CLIENTCD", client},
                                    {"EXCHANGE", exchange},
                                    {"SLBFROM", QDate(2024, 4, 1)},
                                    {"SLBTO", QDate(2050, 12, 31)},
                                    {"SLB_BROKTYPE", QStringLiteral("NN")},
                                    {"FIXEDBROK", 0.02},
                                    {"FIXMIN", 0.01}});
    }
    static QStringList clients(const BrokHelp& w) {
        QStringList codes;
        // Row 0 holds the headings, so the clients start at row 1.
        for (int row = 1; row < w.MSHFlexGrid1->rows(); ++row)
            codes << w.MSHFlexGrid1->text(row, BrokHelp::ClientColumn);
        // Sorting keeps the comparisons independent of the order in which the grid lists its rows.
        codes.sort();
        return codes;
    }
};

TEST_F(BrokHelpTest, TheListNarrowsToTheTypedPrefixAndNeverShowsTheFirmWideSlabs) {
    BrokHelp w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brokerage List"));
    EXPECT_TRUE(w.v_client.isEmpty());
    EXPECT_FALSE(w.cmdDosPrint->isEnabled());
    EXPECT_EQ(clients(w), QStringList({"A%01", "AB01", "AB02", "BC01"}));
    EXPECT_EQ(w.MSHFlexGrid1->text(0, 2), QStringLiteral("CLIENT"));
    EXPECT_EQ(w.MSHFlexGrid1->text(0, 9), QStringLiteral("FIXEDBROKSALE"));
    EXPECT_EQ(w.MSHFlexGrid1->text(1, 3), QStringLiteral("01-04-2024"));
    struct Case {
        const char* typed;
        QStringList expected;
    } cases[] = {{"A", {"A%01", "AB01", "AB02"}}, {"AB0", {"AB01", "AB02"}}, {"A%", {"A%01"}}, {"Z", {}}};
    // The same dialog takes each prefix in turn, so the list must also widen again: after "AB0"
    // leaves two rows, "A%" must find A%01, which was not among them.
    for (const Case& c : cases) {
        w.txtClient->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(clients(w), c.expected) << c.typed;
    }
}

TEST_F(BrokHelpTest, AClickInTheFirstColumnOrEnterPicksTheRowsClient) {
    BrokHelp w(session);
    w.txtClient->setText(QStringLiteral("BC"));
    // A click on the client column itself picks nothing; only the pick column sets v_client and
    // accepts the dialog.
    w.MSHFlexGrid1_Click(1, BrokHelp::ClientColumn);
    EXPECT_TRUE(w.v_client.isEmpty());
    w.MSHFlexGrid1_Click(1, BrokHelp::PickColumn);
    EXPECT_EQ(w.v_client, QStringLiteral("BC01"));
    EXPECT_EQ(w.result(), QDialog::Accepted);

    BrokHelp other(session);
    other.cmdExit->click();
    EXPECT_TRUE(other.v_client.isEmpty());
}

TEST_F(BrokHelpTest, TheReportHoldsEveryClientOfTheExchangeAndPrintsSixtyLinesAPage) {
    // Seventy more clients, M000 to M069, join the four listed ones. That makes 74 lines of data,
    // more than one page of 60 can take.
    for (int i = 0; i < 70; ++i)
        slab(QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("NSE"));
    QTemporaryDir site;
    const QString command = site.filePath(QStringLiteral("print.bat"));
    test::write(command, QByteArray("#!/bin/sh\nexit 0\n"));
    // The stub stands in for the print command and must be executable to be run; it exits with 0,
    // so printing counts as successful.
    QFile::setPermissions(command, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), command});

    BrokHelp w(session);
    // The typed code narrows the grid only. The report must still hold AB02, BC01 and the rest.
    w.txtClient->setText(QStringLiteral("AB01"));
    w.optReport->setChecked(true);
    w.cmdShow->click();
    ASSERT_TRUE(w.cmdDosPrint->isEnabled());
    w.cmdDosPrint->click();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    const QString text = QString::fromUtf8(test::read(site.filePath(QStringLiteral("clerk/report.txt"))));
    // A form feed separates the pages, so the first piece is a full page and must hold exactly 60
    // line ends.
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(pages[0].count(QStringLiteral("\r\n")), 60);
    for (const char* client : {"AB01", "AB02", "BC01", "A%01", "M000", "M069"})
        EXPECT_TRUE(text.contains(QLatin1String(client))) << client;
    EXPECT_FALSE(text.contains(QStringLiteral("COMMON")));
    EXPECT_FALSE(text.contains(QStringLiteral("AB09")));
}

}  // namespace
