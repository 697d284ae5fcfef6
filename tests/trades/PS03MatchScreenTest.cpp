#include "TradeFixture.h"
#include "common/PasswordHash.h"
#include "trades/screens/PS03Match.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace velto::test {
namespace {

using trades::PS03Match;

// "Position Matching" as a new user meets it: both modes over the day's
// book and position rows, and the merger open only to an administrator
// who types his own password.
class PS03MatchScreenTest : public TradeFixture {
protected:
    PS03MatchScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        const auto trade = [&](const QDate& day, const char* symbol, qint64 contracts, double price) {
            insert(tables::CUTRNMAST, {{"CLIENTCODE", "BROKER"},
                                       {"EXCHANGE", "NSE"},
                                       {"TRADE_DATE", day},
                                       {"SYMBOL", symbol},
                                       {"EXPIRYDATE", kExpiry},
                                       {"TRN_QTY", contracts * 1000},
                                       {"UNIT", contracts},
                                       {"TRADEPRICE", price},
                                       {"MULTIPLIER", 1},
                                       {"TRADESTATUS", "11"}});
        };
        trade(kDay, "USDINR", 2, 51.25);
        trade(kDay.addDays(-1), "EURINR", -3, 68.0);
        insert(tables::CUPOSITION, {{"PDATE", kDay},
                                    {"EXCHANGE", "NSE"},
                                    {"SYMBOL", "USDINR"},
                                    {"EXPIRY_DATE", kExpiry},
                                    {"BFLONGQTY", 0},
                                    {"BOPEN_QTY", 0},
                                    {"BFSHORTQTY", 0},
                                    {"SOPEN_QTY", 2},
                                    {"MTMSETT_VAL", 102499.999}});
    }

    // The administrator ADMIN with his password, logged in at `level`.
    void logIn(const char* level) {
        if (count(tables::USERFILE, QStringLiteral("USERID = 'ADMIN'")) == 0)
            insert(tables::USERFILE, {{"USERID", "ADMIN"}});
        db().execute(QStringLiteral("UPDATE %1 SET PASSWRD1 = ? WHERE USERID = 'ADMIN'").arg(table(tables::USERFILE)),
                     {hashPassword(QStringLiteral("SECRET1"))});
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.userLevel = QLatin1String(level);
    }

    static QStringList row(const QTableWidget* grid, int r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return cells;
    }
};

TEST_F(PS03MatchScreenTest, ShowFillsTheListAndTotalsOfEitherMode) {
    PS03Match w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Position Matching(Velto Vs PS03)"));
    EXPECT_TRUE(w.Option1->isChecked());
    w.Text6->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.Command1->click();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(row(w.Grid1, 0), (QStringList{"", "Symbol", "Expiry Date", "OUR", "EXCH", "Diff."}));
    EXPECT_EQ(w.Grid1->rowCount(), 3);
    EXPECT_EQ(row(w.Grid1, 1), (QStringList{"", "USDINR", "28-03-2012", "102500", "102499.999", "0.001"}));
    EXPECT_EQ(w.Grid1->item(1, 5)->background().color(), QColor(164, 197, 247));
    // The difference of the totals is taken from the two shown.
    EXPECT_EQ(QStringList({w.Text3->text(), w.Text4->text(), w.Text5->text()}),
              QStringList({"102500.00", "102500.00", "0.00"}));

    w.Option2->setChecked(true);
    w.Command1->click();
    EXPECT_EQ(w.Grid1->rowCount(), 4);
    EXPECT_EQ(row(w.Grid1, 1), (QStringList{"", "EURINR", "28-03-2012", "3", "0", "3"}));
    EXPECT_EQ(row(w.Grid1, 2), (QStringList{"", "USDINR", "28-03-2012", "2", "2", "0"}));
    EXPECT_EQ(QStringList({w.Text3->text(), w.Text4->text(), w.Text5->text()}), QStringList({"5", "2", "3"}));

    // A later Show with fewer rows keeps nothing of the earlier one.
    w.Text1->setText(QStringLiteral("GBPINR"));
    w.Command1->click();
    EXPECT_EQ(w.Grid1->rowCount(), 15);
    EXPECT_EQ(row(w.Grid1, 1), QStringList(6));
    EXPECT_EQ(QStringList({w.Text3->text(), w.Text4->text(), w.Text5->text()}), QStringList({"0", "0", "0"}));
}

TEST_F(PS03MatchScreenTest, TheMergerOpensOnlyForAnAdministratorWithHisOwnPassword) {
    const struct {
        const char* level;
        const char* typed;
        bool open;
    } cases[] = {
        {"00", "secret1", true},
        {"00", "SECRET2", false},
        {"00", "", false},
        {"01", "SECRET1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.typed);
        logIn(c.level);
        PS03Match w(session);
        EXPECT_FALSE(w.Command6->isEnabled());
        EXPECT_TRUE(w.Text10->isEnabled());
        w.Text10->setText(QLatin1String(c.typed));
        w.Text10_LostFocus();
        EXPECT_EQ(w.Command6->isEnabled(), c.open);
        EXPECT_EQ(w.CmbToExch->isEnabled(), c.open);
    }
}

TEST_F(PS03MatchScreenTest, StartAsksThenMergesAndSaysSo) {
    logIn("00");
    PS03Match w(session);
    w.Text10->setText(QStringLiteral("SECRET1"));
    w.Text10_LostFocus();
    w.AsOnDate->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.CmbToExch->setCurrentText(QStringLiteral("BSE"));
    w.TxtFromExchContra->setText(QStringLiteral("CL001"));
    w.contraLeft(w.TxtToExchContra, QStringLiteral("Invalid ToExch Contra Client Code!"));
    EXPECT_TRUE(dialogs.messages.empty()) << "an empty box is not checked";
    w.TxtToExchContra->setText(QStringLiteral("ZZ9"));
    w.contraLeft(w.TxtToExchContra, QStringLiteral("Invalid ToExch Contra Client Code!"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Invalid ToExch Contra Client Code!")});
    w.TxtToExchContra->setText(QStringLiteral("CL002"));

    dialogs.messages.clear();
    dialogs.answers = {ui::Answer::Yes};
    w.Command6->click();
    ASSERT_EQ(dialogs.messages.size(), 2u) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Are You Sure to do Position Merging! From NSE To BSE"));
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("Position Convertion Done!"));

    w.Command5->click();
    EXPECT_EQ(w.List1->count(), 1);
    EXPECT_EQ(w.List1->item(0)->text(), QStringLiteral("NSE - 26-03-2012"));
}

}  // namespace
}  // namespace velto::test
