#include "McxFixture.h"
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
class McxImportScreenTest : public McxFixture {};

TEST_F(McxImportScreenTest, EveryMcxOptionOfTheScreenImportsItsFile) {
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
    session.currentExchange = QStringLiteral("NSE");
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
            terminal({{"EXCHANGE", QStringLiteral("MCX")},
                      {"BRANCHCODE", QStringLiteral("777")},
                      {"CLIENTID", QStringLiteral("CL001")},
                      {"RECORDTYPE", QVariant()}});
        FrmFAndOTradeImport w(session);
        w.Combo1->setCurrentText(QStringLiteral("MCX"));
        w.Text1->setText(QStringLiteral("26-03-2012"));
        w.Text1_LostFocus();
        (w.*c.option)->setChecked(true);
        w.Check3->setChecked(c.speedy);
        QStringList lines{c.sample.trade(1, QStringLiteral("CL001"))};
        if (&c.sample == &mcxGreekSample())
            lines << QStringLiteral("3");  // the Greek front end's trailer: its count of trades
        w.TxtFileName->setText(writeLines(lines));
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
            db().execute(QStringLiteral("DELETE FROM %1 WHERE CTCLID IS NULL AND RECORDTYPE IS NULL")
                             .arg(session.table(tables::CUBRANCHFILE)));
    }
}

}  // namespace
}  // namespace velto::test
