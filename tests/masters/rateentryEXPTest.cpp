/*
 * Drives the closing-rate entry screen against a database seeded with currency contracts, then
 * compares what the grid lists with what the rate table holds. Tests put rates straight into the
 * table, press Show through show(), read the grid with listed() and the table with rates(). A save
 * is tied to the date and exchange last shown, so Show has to come before Save. Lock dates and
 * dialog answers must be in place before the click that meets them.
 */
#include "GridCells.h"
#include "MastersFixture.h"
#include "masters/screens/rateentryEXP.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using masters::rateentryEXP;

namespace {

// The expected strings spell this day out, as 2025-01-29 in table rows and 29-01-2025 in the
// dialog, so they change with it.
const QDate kExpiry(2025, 1, 29);

class rateentryEXPTest : public test::MastersTest {
protected:
    void SetUp() override {
        contract("NSE", "USDINR", kExpiry);
        // A second expiry of the same symbol: the list must still name USDINR once.
        contract("NSE", "USDINR", kExpiry.addMonths(1));
        contract("NSE", "EURINR", kExpiry);
        contract("NSE", "GBPINR", kExpiry.addDays(-1));  // expired before the day
        contract("NSE", "USDINRX", kExpiry);             // no currency pair
        // Belongs to another exchange, so it must stay out of the NSE list.
        contract("BSE", "JPYINR", kExpiry);
    }
    void contract(const char* exchange, const char* symbol, const QDate& expiry) {
        db().execute(
            QStringLiteral("INSERT INTO %1 (EXCHANGE, SYMBOL, EXPIRYDATE) VALUES (?, ?, ?)").arg(table("CUCONTRACTS")),
            {QString::fromLatin1(exchange), QString::fromLatin1(symbol), expiry});
    }
    void rate(const char* exchange, const char* symbol, const QDate& day, const QVariant& price) {
        db().execute(QStringLiteral("INSERT INTO %1 (WDATE, SYMBOL, CLOSPRICE, EXCHANGE) VALUES (?, ?, ?, ?)")
                         .arg(table("CUSYMBOLCLOSPRICE")),
                     {day, QString::fromLatin1(symbol), price, QString::fromLatin1(exchange)});
    }
    // Gives the whole rate table as "exchange|day|symbol|price" strings, sorted because the query
    // sets no order.
    QStringList rates() {
        QStringList list =
            rows(QStringLiteral("SELECT EXCHANGE, WDATE, SYMBOL, CLOSPRICE FROM %1").arg(table("CUSYMBOLCLOSPRICE")));
        // Dates come back with a midnight time; without it the expected strings can name the day
        // alone.
        for (QString& row : list)
            row.replace(QStringLiteral(" 00:00:00"), QString());
        list.sort();
        return list;
    }
    // The grid keeps blank rows below the symbols, so empty cells are skipped. Sorting means that
    // the tests don't fix the order of the rows on screen.
    static QStringList listed(const rateentryEXP& w) {
        QStringList symbols;
        for (const QString& symbol : test::gridColumn(w.fpSpread1, rateentryEXP::SymbolColumn))
            if (!symbol.isEmpty())
                symbols << symbol;
        symbols.sort();
        return symbols;
    }
    void show(rateentryEXP& w, const char* exchange, const QDate& day) {
        w.cboExchange->setCurrentText(QString::fromLatin1(exchange));
        w.txtDate->setText(files::writeDdMmYyyy(day));
        w.cmdShow->click();
    }
    // Locks NSE up to and including the given day: with kExpiry the day itself is locked, with the
    // day before it is open again.
    void lock(const QDate& day) {
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table("CUPARA")),
                     {day});
    }
};

TEST_F(rateentryEXPTest, ShowListsTheSymbolsExpiringOnOrAfterTheDayAndSavesTypedRates) {
    rateentryEXP w(session);
    EXPECT_EQ(w.txtDate->text(), files::writeDdMmYyyy(QDate::currentDate()));
    EXPECT_EQ(w.mnuShow->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(w.mnuSave->shortcut(), QKeySequence(Qt::Key_F9));

    // An empty date is refused before anything is listed.
    w.txtDate->clear();
    w.cmdShow->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trade Date is Missing!"));

    show(w, "NSE", kExpiry);
    // With no rates stored for the day, the symbols come from the contracts: GBPINR has expired,
    // USDINRX is no pair and JPYINR is on BSE.
    EXPECT_EQ(listed(w), (QStringList{"EURINR", "USDINR"}));
    // rows() counts the heading too, hence the 1 taken off. A list built from contracts has 100
    // rows, one built from stored rates at least 20.
    EXPECT_EQ(w.fpSpread1->rows() - 1, 100);
    // The column's values are indexed from 0 while the grid's data rows start at 1, below the
    // heading.
    const int usd = static_cast<int>(test::gridColumn(w.fpSpread1, 1).indexOf(QStringLiteral("USDINR"))) + 1;
    EXPECT_TRUE(w.fpSpread1->cellReadOnly(usd, rateentryEXP::SymbolColumn));
    EXPECT_FALSE(w.fpSpread1->cellReadOnly(usd, rateentryEXP::RateColumn));
    // Five decimals go in and four are stored: 86.12345 is rounded up to 86.1235. EURINR keeps its
    // 0 and so gets no row.
    w.fpSpread1->setText(usd, rateentryEXP::RateColumn, QStringLiteral("86.12345"));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Closing Rates Successfully Updated!"));
    EXPECT_EQ(rates(), QStringList{"NSE|2025-01-29|USDINR|86.1235"}) << "a rate left at 0 is no rate";

    // The stored rates come back as stored; a rate without value shows 0.
    rate("NSE", "GBPINR", kExpiry, QVariant());
    show(w, "NSE", kExpiry);
    // Once the day has rates, the list is taken from them and not from the contracts: EURINR is
    // gone, and GBPINR appears although its contract has expired.
    EXPECT_EQ(listed(w), (QStringList{"GBPINR", "USDINR"}));
    EXPECT_EQ(w.fpSpread1->rows() - 1, 20);
    EXPECT_TRUE(test::gridColumn(w.fpSpread1, rateentryEXP::RateColumn).contains(QStringLiteral("0.0000")));
}

TEST_F(rateentryEXPTest, AListLongerThanTheGridGetsARowForEachAndASaveKeepsThemAll) {
    QStringList stored;
    // 25 symbols are five more than the 20 rows a stored list starts with. None of them has a
    // contract, so they can be listed from the stored rates alone.
    for (int i = 0; i < 25; ++i) {
        // Padding to two digits, SYM00 to SYM24, makes the order of insertion equal the sorted
        // order that listed() returns.
        const QByteArray symbol = QStringLiteral("SYM%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        rate("NSE", symbol.constData(), kExpiry, 80 + i);
        stored << QString::fromLatin1(symbol);
    }
    rateentryEXP w(session);
    show(w, "NSE", kExpiry);
    EXPECT_EQ(listed(w), stored);
    w.cmdSave->click();
    // The prices run from 80 to 104, so no row may drop out as a zero rate; a lower count would
    // mean that rows past the 20th were lost.
    EXPECT_EQ(rates().size(), 25);
}

TEST_F(rateentryEXPTest, SaveWritesOnlyTheDayAndExchangeShown) {
    rate("NSE", "USDINR", kExpiry, 86.5);
    rate("BSE", "USDINR", kExpiry, 86.4);
    rateentryEXP w(session);
    // The date is filled in but Show was not pressed, so there is no list that Save could belong
    // to.
    w.txtDate->setText(files::writeDdMmYyyy(kExpiry));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Show the Closing Rates of this Date and Exchange First!"));

    show(w, "NSE", kExpiry);
    // After showing NSE on kExpiry, the first pair changes the exchange and the second the date;
    // either difference alone must stop the save.
    for (const auto& [exchange, date] : {std::pair{"BSE", kExpiry}, std::pair{"NSE", kExpiry.addDays(1)}}) {
        w.cboExchange->setCurrentText(QString::fromLatin1(exchange));
        w.txtDate->setText(files::writeDdMmYyyy(date));
        // Goes through the menu action, where the check above used the button, so both ways to
        // save are held to the same rule.
        w.mnuSave->trigger();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Show the Closing Rates of this Date and Exchange First!"));
    }
    EXPECT_EQ(rates(), (QStringList{"BSE|2025-01-29|USDINR|86.4", "NSE|2025-01-29|USDINR|86.5"}));
}

TEST_F(rateentryEXPTest, ALockedDayIsNeitherClearedNorSaved) {
    rate("NSE", "USDINR", kExpiry, 86.5);
    rateentryEXP w(session);
    show(w, "NSE", kExpiry);
    // The lock is set after the list was shown, so Save has to look at it again and can't rely on
    // what held at Show.
    lock(kExpiry);
    w.chkRemove->setChecked(true);
    w.cmdShow->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Critical);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    EXPECT_EQ(rates(), QStringList{"NSE|2025-01-29|USDINR|86.5"});

    // Unlocked, "Remove Closing Price" asks first; declined, nothing changes.
    lock(kExpiry.addDays(-1));
    w.chkRemove->setChecked(true);
    // Queued before the click, because the question is asked and answered while the click is
    // handled.
    dialogs.answers.push_back(ui::Answer::No);
    w.cmdShow->click();
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Remove the Closing Rates of 29-01-2025 on NSE? They are removed when you save."));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    EXPECT_EQ(listed(w), QStringList{"USDINR"});
    // The tick outlives a refusal, and the next Show depends on it: it asks again without the box
    // being ticked anew.
    EXPECT_TRUE(w.chkRemove->isChecked());

    // Agreed, it lists the contracts' symbols but removes nothing until saved.
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdShow->click();
    // EURINR is back, which shows that the list now comes from the contracts and no longer from
    // the stored USDINR rate.
    EXPECT_EQ(listed(w), (QStringList{"EURINR", "USDINR"}));
    EXPECT_FALSE(w.chkRemove->isChecked());
    EXPECT_EQ(rates(), QStringList{"NSE|2025-01-29|USDINR|86.5"}) << "nothing saved yet";
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Closing Rates Successfully Updated!"));
    // The save replaces the day's rates with the grid's. Both symbols stand at 0, so the old 86.5
    // goes and nothing takes its place.
    EXPECT_EQ(rates(), QStringList{}) << "the symbols were left at 0";
}

}  // namespace
