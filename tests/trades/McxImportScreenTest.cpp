#include "McxFixture.h"
#include "trades/ImportPricing.h"
#include "trades/screens/FrmFAndOTradeImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::test {
namespace {

using trades::FrmFAndOTradeImport;

// Each MCX-SX option of "Trade Import" as a new user meets it: exchange
// "MCX", the day, the file, the option and "Using Speedy Import"; Cancel
// keeps nothing, OK books the file's trades.
class McxImportScreenTest : public McxFixture {
protected:
    McxImportScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
    }
    // The screen filled as a new user fills it, with a file of one trade of
    // CL001 in the sample's layout; the Greek front end's file ends with its
    // trailer, its count of trades.
    void fill(FrmFAndOTradeImport& w, const LayoutSample& sample, QRadioButton* FrmFAndOTradeImport::*option,
              bool speedy) {
        w.Combo1->setCurrentText(QStringLiteral("MCX"));
        w.Text1->setText(QStringLiteral("26-03-2012"));
        w.Text1_LostFocus();
        (w.*option)->setChecked(true);
        w.Check3->setChecked(speedy);
        QStringList lines{sample.trade(1, QStringLiteral("CL001"))};
        if (&sample == &mcxGreekSample())
            lines << QStringLiteral("1");
        w.TxtFileName->setText(writeLines(lines));
    }
    // The Greek file carries no CTCL id: for the exchange file's rules, a
    // terminal row without one maps it.
    void terminalWithoutCtcl(bool present) {
        if (present)
            terminal({{"EXCHANGE", QStringLiteral("MCX")},
                      {"BRANCHCODE", QStringLiteral("777")},
                      {"CLIENTID", QStringLiteral("CL001")},
                      {"RECORDTYPE", QVariant()}});
        else
            db().execute(QStringLiteral("DELETE FROM %1 WHERE CTCLID IS NULL AND RECORDTYPE IS NULL")
                             .arg(session.table(tables::CUBRANCHFILE)));
    }
};

TEST_F(McxImportScreenTest, EveryMcxOptionOfTheScreenImportsItsFile) {
    const struct {
        const LayoutSample& sample;
        QRadioButton* FrmFAndOTradeImport::*option;
        bool speedy;
        bool noCtcl;  // the file carries no CTCL id, for the exchange file's rules
    } cases[] = {
        {mcxSamples()[0], &FrmFAndOTradeImport::Option1, false, false},
        {mcxSamples()[0], &FrmFAndOTradeImport::Option1, true, false},
        {mcxSamples()[1], &FrmFAndOTradeImport::Option2, false, false},
        {mcxSamples()[2], &FrmFAndOTradeImport::Option12, false, false},
        {mcxSamples()[3], &FrmFAndOTradeImport::Option13, true, false},
        {mcxGreekSample(), &FrmFAndOTradeImport::Option6, false, false},
        {mcxGreekSample(), &FrmFAndOTradeImport::Option6, true, true},
        {mcxSamples()[4], &FrmFAndOTradeImport::Option7, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample.procedure) + (c.speedy ? " speedy" : ""));
        clearDay();
        if (c.noCtcl)
            terminalWithoutCtcl(true);
        FrmFAndOTradeImport w(session, trades::ImportPricing::none());
        fill(w, c.sample, c.option, c.speedy);
        dialogs.messages.clear();
        dialogs.answers.push_back(ui::Answer::Cancel);
        w.Command3->click();
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Trade Imported Successfully"));
        EXPECT_EQ(mcxRows(), 0);
        EXPECT_EQ(bookRows() + count(tables::CUCTRNMAST), 0);

        dialogs.messages.clear();
        dialogs.answers.push_back(ui::Answer::Ok);
        w.Command3->click();
        EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG = 'Y' AND CLIENTCODE = 'CL001'")), 1);
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL001'")) +
                      count(tables::CUCTRNMAST, QStringLiteral("CLIENTCODE = 'CL001'")),
                  1);
        if (c.noCtcl)
            terminalWithoutCtcl(false);
    }
}

// The loader's readers leave "Imported" and "Rejected" as they were, the
// line readers show their counts. With "Calculate Brokerage" the exchange's
// and back office's readers then price again the trade book's trades of the
// day of the client the "Rejected" box names: the box as it stood for the
// loader's readers, this run's count for the line readers. The front ends'
// readers have no such pass.
TEST_F(McxImportScreenTest, TheCountBoxesAndTheClientTheRejectedBoxNames) {
    const QString book = session.table(tables::CUTRNMAST);
    trades::ImportPricing pricing;
    pricing.brokerage = {
        [](Session&) {},
        [](Session& s, const trades::TradeScope& scope) {
            s.db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = 7.5 WHERE %2").arg(scope.sql(s), scope.where()),
                           scope.params());
        }};
    const struct {
        const char* what;
        const LayoutSample& sample;
        QRadioButton* FrmFAndOTradeImport::*option;
        bool speedy, brokerage;
        const char* imported;  // the boxes after the run
        const char* rejected;
        const char* priced;  // the client whose earlier trade is priced again, if any
    } cases[] = {
        {"exchange file", mcxSamples()[0], &FrmFAndOTradeImport::Option1, false, true, "1", "0", "0"},
        {"exchange file, speedy", mcxSamples()[0], &FrmFAndOTradeImport::Option1, true, true, "7", "9", "9"},
        {"Greek file, speedy", mcxGreekSample(), &FrmFAndOTradeImport::Option6, true, true, "7", "9", "9"},
        {"back office", mcxSamples()[4], &FrmFAndOTradeImport::Option7, false, true, "1", "0", "0"},
        {"exchange file, no brokerage", mcxSamples()[0], &FrmFAndOTradeImport::Option1, true, false, "7", "9", nullptr},
        {"single terminal", mcxSamples()[1], &FrmFAndOTradeImport::Option2, false, true, "1", "0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearDay();
        const bool greek = &c.sample == &mcxGreekSample();
        if (greek)
            terminalWithoutCtcl(true);
        // Earlier trades of the day in the book, of accounts numbered as
        // the box's counts.
        for (const auto& [serial, code] : {std::pair{900001, "0"}, std::pair{900002, "9"}})
            insert(tables::CUTRNMAST, {{"EXCHANGE", QStringLiteral("MCX")},
                                       {"TRADE_DATE", kDay},
                                       {"TRADENO", serial},
                                       {"TRN_SLNO", serial},
                                       {"CLIENTCODE", QString::fromLatin1(code)},
                                       {"TRN_BROK", 0}});
        FrmFAndOTradeImport w(session, pricing);
        fill(w, c.sample, c.option, c.speedy);
        w.Check1->setChecked(c.brokerage);
        w.Text4->setText(QStringLiteral("7"));
        w.Text5->setText(QStringLiteral("9"));
        dialogs.answers.push_back(ui::Answer::Ok);
        w.Command3->click();
        EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG = 'Y'")), 1);
        EXPECT_EQ(w.Text4->text(), QString::fromLatin1(c.imported));
        EXPECT_EQ(w.Text5->text(), QString::fromLatin1(c.rejected));
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRN_SLNO > 900000 AND TRN_BROK > 0")), c.priced ? 1 : 0);
        if (c.priced) {
            EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRN_BROK > 0 AND CLIENTCODE = ?"),
                            {QString::fromLatin1(c.priced)}),
                      1);
        }
        db().execute(QStringLiteral("DELETE FROM %1 WHERE TRN_SLNO > 900000").arg(book));
        if (greek)
            terminalWithoutCtcl(false);
    }
}

}  // namespace
}  // namespace velto::test
