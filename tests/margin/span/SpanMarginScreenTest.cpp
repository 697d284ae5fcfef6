#include "Modal.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "common/screens/FrmMG13.h"
#include "margin/screens/SPAN_NEW.h"
#include "margin/span/SpanMarginShow.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace velto::margin {
namespace {

const QDate kDay(2026, 12, 18);

// The rows as text: NULL as "~", the day as "dd-mm-yyyy", amounts to paise.
QStringList rowsOf(const report::ReportData& data) {
    QStringList out;
    for (const QVariantList& row : data.rows) {
        QStringList cells;
        for (int c = 0; c < int(row.size()); ++c) {
            const QVariant& v = row[c];
            const QString field = data.fields.value(c);
            if (v.isNull())
                cells << QStringLiteral("~");
            else if (field == QLatin1String("TDATE"))
                cells << db::toDate(v).toString(QStringLiteral("dd-MM-yyyy"));
            else if (c >= row.size() - 3)
                cells << QString::number(v.toDouble(), 'f', 2);
            else
                cells << v.toString();
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// C1 holds USDINR (SPAN 5000, exposure 300) and EURINR (SPAN -7000,
// exposure 200, premium 100); C2 only paid a premium of 250; C9 is no client
// of the client master. Another day's row is not shown.
class SpanMarginScreenTest : public test::DatabaseTest {
protected:
    SpanMarginScreenTest() {
        for (const char* code : {"C1", "C2"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Client %1").arg(code)}});
        margin("C1", "USDINR", 5000, 300);
        margin("C1", "EURINR", -7000, 200, 100);
        margin("C2", {}, 0, 0, 250);
        margin("C9", "USDINR", 900, 90);
        margin("C1", "USDINR", 1, 1, 1, kDay.addDays(-1));
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), QString()});
    }
    ~SpanMarginScreenTest() override { report::setSite({}); }

    void margin(const QString& client, const QString& symbol, double span, double exposure, QVariant premium = {},
                const QDate& day = kDay) {
        insert(tables::SYMBOLMARGIN, {{"WDATE", day},
                                      {"CLIENTCD", client},
                                      {"SYMBOL", symbol.isEmpty() ? QVariant() : QVariant(symbol)},
                                      {"SPAN", span},
                                      {"MTMVALUE", exposure},
                                      {"PREM_MARGIN", premium}});
    }

    QTemporaryDir site;
};

// Client-wise a SPAN summing below nought counts as none, and the grid
// counts the premium in SPAN and total where the report leaves it out;
// symbol-wise every SPAN shows as it is.
TEST_F(SpanMarginScreenTest, TheFourLayoutsOfTheStoredMargins) {
    using span::SpanMarginRows;
    EXPECT_EQ(rowsOf(span::spanMarginGrid(session, kDay, SpanMarginRows::Clientwise)),
              (QStringList{"C1|Client C1|~|100.00|500.00|600.00", "C2|Client C2|~|250.00|0.00|250.00"}));
    EXPECT_EQ(rowsOf(span::spanMarginGrid(session, kDay, SpanMarginRows::Symbolwise)),
              (QStringList{"C1|Client C1|EURINR|-6900.00|200.00|-6700.00", "C1|Client C1|USDINR|5000.00|300.00|5300.00",
                           "C2|Client C2|~|250.00|0.00|250.00"}));
    EXPECT_EQ(
        rowsOf(span::spanMarginReportData(session, kDay, SpanMarginRows::Clientwise)),
        (QStringList{"18-12-2026|C1|Client C1|~|0.00|500.00|500.00", "18-12-2026|C2|Client C2|~|0.00|0.00|0.00"}));
    const test::DataCase c(QStringLiteral("margin/span/display"));
    for (const auto& [rows, file] : {std::pair{SpanMarginRows::Clientwise, "clientwise.txt"},
                                     std::pair{SpanMarginRows::Symbolwise, "symbolwise.txt"}})
        c.expectText(QLatin1String(file), span::spanMarginReport(session, kDay, rows, {})->text(span::kSpanMarginText));
}

// The report goes to the last installed dot-matrix printer or plotter,
// with the wide stationery; elsewhere it keeps its own printer and page.
TEST_F(SpanMarginScreenTest, TheReportTakesTheLastDotMatrixPrinter) {
    struct Case {
        std::vector<report::PrinterInfo> installed;
        QString printer;
        double widthMm;
    };
    const Case cases[] = {
        {{}, {}, 210},
        {{{"HP_LaserJet", "HP LaserJet"}}, {}, 210},
        {{{"LQ2070", "Epson LQ-2070 ESC/P 2"}, {"HP_LaserJet", {}}, {"Hewlett-Packard HP-GL/2 Plotter", {}}},
         "Hewlett-Packard HP-GL/2 Plotter",
         330},
        {{{"Hewlett-Packard HP-GL/2 Plotter", {}}, {"LQ2070", "Epson LQ-2070 ESC/P 2"}}, "LQ2070", 330},
    };
    for (const Case& c : cases) {
        const auto r = span::spanMarginReport(session, kDay, span::SpanMarginRows::Clientwise, c.installed);
        EXPECT_EQ(r->printer(), c.printer);
        EXPECT_EQ(r->pageSetup().widthMm, c.widthMm) << c.printer.toStdString();
    }
}

// Show fills the grid from row 1; a day without margins says so and leaves
// one blank row; Dos Print prints the report as text.
TEST_F(SpanMarginScreenTest, ShowAndDosPrintOnTheWindow) {
    SPAN_NEW window(session);
    window.Text1->setText(QStringLiteral("18-12-2026"));
    window.Option2->setChecked(true);
    window.Command6_Click();
    ASSERT_EQ(window.FGrid1->rows(), 4);
    EXPECT_EQ(window.FGrid1->text(1, 3), QStringLiteral("EURINR"));
    EXPECT_EQ(window.FGrid1->text(1, 4), QStringLiteral("-6900.00"));
    EXPECT_EQ(window.FGrid1->text(2, 6), QStringLiteral("5300.00"));

    window.Text1->setText(QStringLiteral("17-11-2026"));
    window.Command6_Click();
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Margin Not Calculated For Given Date!, First Calculate Date for given Date!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(window.FGrid1->rows(), 2);
    EXPECT_TRUE(window.FGrid1->text(1, 1).isEmpty());

    const test::PrintPipe print(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    window.Text1->setText(QStringLiteral("18-12-2026"));
    window.Command4_Click();
    const QString printed = print.printed();
    EXPECT_TRUE(printed.contains(QStringLiteral("Client Symbolwise Margin"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("-7000.00")));
    EXPECT_FALSE(printed.contains(QStringLiteral("C9")));
}

// The keys the buttons name run them wherever the focus is in the window:
// F8 shows, F9 calculates (no risk parameters loaded here), F11 views.
TEST_F(SpanMarginScreenTest, TheKeysTheButtonsNameRunThem) {
    SPAN_NEW window(session);
    window.show();
    window.Text1->setText(QStringLiteral("18-12-2026"));
    window.Option2->setChecked(true);
    window.Text2->setFocus();
    QTest::keyClick(window.Text2, Qt::Key_F8);
    EXPECT_EQ(window.FGrid1->rows(), 4) << "F8 shows the day's margins";

    QTest::keyClick(window.Text2, Qt::Key_F9);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("No risk parameters of")))
        << dialogs.last().text.toStdString();

    bool viewed = false;
    auto viewer = test::onModal<FrmMG13>([&](FrmMG13& v) {
        viewed = true;
        v.reject();
    });
    QTest::keyClick(window.Text2, Qt::Key_F11);
    EXPECT_TRUE(viewed) << "F11 views the report";
}

}  // namespace
}  // namespace velto::margin
