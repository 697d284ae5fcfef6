/*
 * Checks the day book at three levels: the rows it lists, the text of its report, and the window
 * that views, exports and prints it. The rows are turned into short strings so that a whole list,
 * order included, can be compared at once. The window test points the report site at a temporary
 * directory and a print pipe, presses each button in turn and reads back what came out. That site
 * is shared state outside the fixture, so the test clears it at the end.
 */
#include "DataCase.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "RegistersFixture.h"
#include "TestFiles.h"
#include "common/DateText.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/ReportSite.h"
#include "trades/registers/DayBook.h"
#include "trades/screens/DayBookfrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;
using trades::DayBookRequest;

namespace {

class DayBookTest : public test::RegistersFixture {
protected:
    DayBookTest() { session.vars.companyName = QStringLiteral("Velto Test Brokers Ltd"); }

    // "client buy-qty buy-value sale-qty sale-value status" of each line.
    QStringList lines(const DayBookRequest& r) {
        QStringList out;
        // arg() writes a double with six significant digits, so a value such as 400.617 may be
        // rounded, and a figure of a million or more would appear in exponent form.
        trades::dayBookRows(session, r).open([&](const QVariantList& row) {
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(row[2].toString())
                       .arg(row[5].toDouble())
                       .arg(row[6].toDouble())
                       .arg(row[10].toDouble())
                       .arg(row[11].toDouble())
                       .arg(row[12].toString());
        });
        return out;
    }

    // The directory is deleted together with the fixture, so nothing may keep a path into it after
    // the test.
    QTemporaryDir site;
};

// Booking order by serial number, then by the order of booking where two
// serial numbers are alike; expiry close-outs never; clients missing from
// the master never; BF and CF only when asked.
TEST_F(DayBookTest, ListsTheDaysTradesInBookingOrder) {
    // The cases below reuse these lines by index, so adding or moving one shifts day[3], day[4]
    // and the rest.
    const QStringList day{"CL001 5 400.617 0 0 11",  "CL001 0 0 5 402.5 11",     "CL003 0 0 2000 148500 11",
                          "CL002 1000 74250 0 0 EX", "BROKER 1000 74250 0 0 11", "PRO01 1000 74250 0 0 11",
                          "CL001 0 0 0 0 AS"};
    // BF and CF rows take their place by the same order as trades: the BF row falls between the
    // fourth and fifth line, the CF row between the sixth and seventh. A null date gives no lines,
    // even with BF and CF asked for.
    const struct {
        const char* name;
        DayBookRequest request;
        QStringList lines;
    } cases[] = {
        {"the day", {QStringLiteral("NSE"), kDay, {}, false}, day},
        {"with BF and CF",
         {QStringLiteral("NSE"), kDay, {}, true},
         {day[0], day[1], day[2], day[3], "CL001 1000 74250 0 0 BF", day[4], day[5], "CL002 0 0 1000 74250 CF",
          day[6]}},
        {"one contract", {QStringLiteral("NSE"), kDay, kContract, false}, day},
        {"a contract nobody traded", {QStringLiteral("NSE"), kDay, QStringLiteral("NOMATCH"), false}, {}},
        {"no day", {QStringLiteral("NSE"), QDate(), {}, true}, {}},
        {"another exchange", {QStringLiteral("BSE"), kDay, {}, false}, {"CL001 1000 74250 0 0 11"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(c.request), c.lines) << c.name;
}

TEST_F(DayBookTest, PrintsAsExpected) {
    const test::DataCase c(QStringLiteral("trades/registers/DayBookRp"));
    // The comparison is with a stored text, so a change of layout or of the fixture's trades needs
    // a new expected.txt. The empty contract lets every contract through.
    c.expectText(QStringLiteral("expected.txt"),
                 trades::dayBookReport(session, {QStringLiteral("NSE"), kDay, {}, true})->text(trades::kDayBookText));
}

// View in the shared viewer, Export and Dos Print, each from the fields as
// they stand, with and without "Include BF/CF".
TEST_F(DayBookTest, TheWindowViewsExportsAndPrints) {
    const test::PrintPipe print(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    session.exchanges = {QStringLiteral("NSE")};
    session.currentExchange = QStringLiteral("NSE");
    trades::DayBookfrm w(session);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Text1->text(), GetServerDate(session).toString(QStringLiteral("dd-MM-yyyy")));
    w.Text1->setText(QStringLiteral("26-03-2012"));
    int pages = 0;
    {
        // The handler has to be in place before the click, because the viewer is modal and the
        // click returns only once it is closed. The page count starts at 0 and is set in here, so
        // finding 1 afterwards also proves that the viewer opened.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("Day Book"));
            pages = shown.CRV->pageCount();
            shown.accept();
        });
        w.Command1->click();
    }
    EXPECT_EQ(pages, 1);

    // The file name is queued before the click, as the answer to the file dialog that Export asks
    // for.
    dialogs.files.push_back(site.filePath(QStringLiteral("day book.txt")));
    w.Command3->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Exported Successfully"));
    const QString exported = QString::fromUtf8(test::read(site.filePath(QStringLiteral("day book.txt"))));
    EXPECT_TRUE(exported.contains(QStringLiteral("PRO01"))) << exported.toStdString();
    EXPECT_FALSE(exported.contains(QStringLiteral(" BF "))) << exported.toStdString();

    w.Check1->setChecked(true);
    // The number of messages is taken first to show that a successful print, unlike an export,
    // reports nothing.
    const std::size_t before = dialogs.messages.size();
    w.Command2->click();
    const QString printed = print.printed();
    EXPECT_EQ(dialogs.messages.size(), before);
    EXPECT_TRUE(printed.contains(QStringLiteral(" BF "))) << printed.toStdString();
    // The blanks around the text keep client codes such as CL001 from matching.
    EXPECT_FALSE(printed.contains(QStringLiteral(" CL "))) << printed.toStdString();
    report::setSite({});
}

}  // namespace
