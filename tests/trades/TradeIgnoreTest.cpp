/*
 * Tests the list of member and client pairs whose trades are to be ignored, from three sides:
 * saving entries, dropping staged trades that match them, and the screen that feeds the save. The
 * first two call TradeIgnoreList directly, while the last goes through the widget's fields and
 * button. Results are checked against the stored rows as well as the returned outcome or the
 * dialog shown.
 */
#include "TestDatabase.h"
#include "trades/ImportSchema.h"
#include "trades/TradeIgnoreList.h"
#include "trades/screens/trd_ignore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::test {
namespace {

using trades::TradeIgnoreEntry;
using trades::TradeIgnoreList;

const QDate kDay{2012, 3, 26};

class TradeIgnoreTest : public DatabaseTest {
protected:
    // Builds a new TradeIgnoreList for each call, so a repeated entry has to be recognised without
    // help from the earlier object.
    RunResult save(const char* tmid, const char* code, const char* exchange) {
        return TradeIgnoreList(session).save({QLatin1String(tmid), QLatin1String(code), QLatin1String(exchange)});
    }
    // Each row comes back as one string with its columns joined by |, and a missing exchange shows
    // as ~. The COALESCE gives such rows a definite place in the order, ahead of BSE and NSE.
    QStringList listed() {
        return rows(QStringLiteral("SELECT TMID, CODE, EXCHANGE FROM %1 ORDER BY TMID, CODE, COALESCE(EXCHANGE, '')")
                        .arg(table(tables::TRADEIGNORE)));
    }
};

TEST_F(TradeIgnoreTest, SavesEachPairOnce) {
    EXPECT_EQ(save("6001", "C1", "BSE").message.text, QStringLiteral("Updated Successfully"));
    EXPECT_EQ(save("6001", "C1", "BSE").outcome, Outcome::AlreadyDone);
    EXPECT_EQ(save("6001", "C1 ", "BSE").outcome, Outcome::Done) << "a code as typed, its trailing blank kept";
    EXPECT_EQ(save("6001", "C1", "NSE").outcome, Outcome::Done);
    EXPECT_EQ(save("6001", "C1", "").outcome, Outcome::Done) << "an empty exchange is taken";
    // The stored exchange reads back as NULL, and in SQL NULL = NULL is not true, so a plain
    // equality test would miss this duplicate and store it twice.
    EXPECT_EQ(save("6001", "C1", "").outcome, Outcome::AlreadyDone);
    EXPECT_EQ(listed(), (QStringList{"6001|C1|~", "6001|C1|BSE", "6001|C1|NSE", "6001|C1 |BSE"}));

    // The three saves run while the array is being initialised, so all of them are over before the
    // loop checks the first. The long TMID has 11 characters, one more than fits.
    const std::pair<RunResult, const char*> refusals[] = {
        {save(" ", "C2", "BSE"), "TMID is Mandatory."},
        {save("6001", "  ", "BSE"), "Client Code is Mandatory."},
        {save("60010000001", "C2", "BSE"),
         "TMID: \"60010000001\" is longer than 10 characters"},  // TMID holds ten characters, on SQLite too
    };
    for (const auto& [result, says] : refusals) {
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String(says))) << result.message.text.toStdString();
    }
    // The count is still four, so the refused entries left no row behind.
    EXPECT_EQ(listed().size(), 4);
}

// The BSE readers drop the staged rows of the listed pairs of their
// exchange, comparing each column: older versions compared the two codes
// written one after the other, so member "AB" with client "C" also dropped
// member "A"'s client "BC".
TEST_F(TradeIgnoreTest, TheBseReadersDropTheListedPairsOfTheirExchange) {
    save("AB", "C", "BSE");
    save("60", "K1", "NSE");
    const QString day = trades::prepareDayTable(session, QStringLiteral("BSE"), kDay);
    // Stages one BSE row. Without a flag IMP_FLAG is NULL, which marks the row as waiting; the
    // defaults describe a row that is inside the run.
    const auto staged = [&](int no, const char* tmid, const char* code, const char* flag = nullptr, QDate date = kDay) {
        insert(day, {{"TRADENO", no},
                     {"TRADE_DATE", date},
                     {"EXCHANGE", "BSE"},
                     {"TMID", tmid},
                     {"ORGCLIENTID", code},
                     {"IMP_FLAG", flag ? QVariant(QString::fromLatin1(flag)) : QVariant()}});
    };
    staged(1, "AB", "C");
    staged(2, "A", "BC");
    staged(3, "60", "K1");      // listed for NSE only
    staged(4, "AB", "C", "Y");  // transferred already: outside the run
    // Lies in the same table but is dated one day later, so the scope for kDay leaves it alone
    // even though its pair is listed.
    staged(5, "AB", "C", nullptr, kDay.addDays(1));
    db::Transaction work(db());
    const trades::TradeScope scope = trades::TradeScope::waiting(session, day, QStringLiteral("BSE"), kDay);
    // Only trade 1 meets every condition: a listed pair, listed for BSE, still waiting and dated
    // kDay. Each of the other four rows fails exactly one of them.
    EXPECT_EQ(TradeIgnoreList::dropIgnoredTrades(session, scope), 1);
    work.commit();
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO FROM %1 ORDER BY TRADENO").arg(table(day))),
              (QStringList{"2", "3", "4", "5"}));
}

TEST_F(TradeIgnoreTest, TheScreenSavesWhatIsTypedAndStartsAfresh) {
    trades::trd_ignore w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trade Ignore"));
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("BSE"));
    EXPECT_EQ(w.txtTmid->maxLength(), 10);
    EXPECT_EQ(w.txtCode->maxLength(), 20);
    w.txtTmid->setText(QStringLiteral("6001"));
    w.txtCode->setText(QStringLiteral("C1"));
    w.cboExchange->setCurrentText(QStringLiteral("NSE"));
    // Read before the click, because a successful save empties the fields.
    const TradeIgnoreEntry entry = w.request();
    EXPECT_EQ(entry.tmid, QStringLiteral("6001"));
    EXPECT_EQ(entry.code, QStringLiteral("C1"));
    EXPECT_EQ(entry.exchange, QStringLiteral("NSE"));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Updated Successfully"));
    EXPECT_EQ(listed(), QStringList{"6001|C1|NSE"});
    EXPECT_TRUE(w.txtTmid->text().isEmpty());
    EXPECT_TRUE(w.txtCode->text().isEmpty());
    // After a save the exchange is blank and does not go back to the BSE shown on opening.
    EXPECT_TRUE(w.cboExchange->currentText().isEmpty());
    // Saving again with nothing typed is refused for the TMID, which confirms that the first entry
    // is not sent a second time.
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("TMID is Mandatory."));
}

}  // namespace
}  // namespace velto::test
