#include "CommodityFixture.h"
#include "commodity/screens/tradeimp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace velto::test {
namespace {

using commodity::tradeimp;

// "Daily Trade Import" as a new user meets it: the exchange, the day, "Csv
// File", the file and the codes typed, then Proceed.
class TradeImpScreenTest : public CommodityFixture {
protected:
    TradeImpScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("MCX");
        insert(tables::PARA, {{"EXCHANGE", QStringLiteral("MCX")},
                              {"COMCMID", QStringLiteral("OWNCM")},
                              {"PROCODE", QStringLiteral("PRO01")},
                              {"DEFTRADETYPE", QStringLiteral("C")}});
    }
    void fill(tradeimp& w, const QString& path) {
        w.Text1->setText(QStringLiteral("26-03-2012"));
        w.Text1_LostFocus();
        w.Text2->setText(path);
    }
};

TEST_F(TradeImpScreenTest, ProceedImportsTheFileAndTellsWhatItDid) {
    tradeimp w(session);
    EXPECT_EQ(w.Text5->text(), QStringLiteral("OWNCM"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("PRO01"));
    EXPECT_TRUE(w.Option3->isChecked());
    w.Text1->setText(QStringLiteral("05-03-2024"));
    w.Text1_LostFocus();
    EXPECT_TRUE(w.Text2->text().endsWith(QLatin1String("\\TRD20240305.CSV"))) << w.Text2->text().toStdString();
    fill(w, write({{}, {.tradeNo = "1002", .side = "2"}}));
    w.Command2_Click();
    EXPECT_TRUE(w.ImportOk);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Trade Imported Successfully")});
    EXPECT_EQ(w.Text3->text(), QStringLiteral("2"));
    EXPECT_EQ(count(tables::COTRNMAST), 4);
    EXPECT_EQ(count(tables::DAYTASK, QStringLiteral("TRDIMP = 'OK'")), 1);
}

TEST_F(TradeImpScreenTest, ProceedChecksTheCodesAgain) {
    tradeimp w(session);
    fill(w, write({{}}));
    w.Text5->clear();
    w.Command2_Click();
    EXPECT_FALSE(w.ImportOk);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Invalid Client Code!")});
    EXPECT_EQ(count(tables::COTRNMAST), 0);
}

}  // namespace
}  // namespace velto::test
