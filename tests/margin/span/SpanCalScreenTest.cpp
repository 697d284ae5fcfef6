#include "Modal.h"
#include "TestDatabase.h"
#include "common/DateText.h"
#include "common/screens/symbolhelp.h"
#include "margin/screens/SpanCal.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QLineEdit>

namespace velto::margin {
namespace {

using Col = SpanCal::Column;

const QDate kDec(2026, 12, 29);
const QDate kJan(2027, 1, 27);

// The grid's rows as "type|symbol|expiry|strike|option|net", blank rows
// left out.
QStringList filledRows(const SpanCal& w) {
    QStringList out;
    for (int row = 1; row < w.Grid1->rows(); ++row) {
        QStringList cells;
        for (int c = Col::InsTypeColumn; c <= Col::NetPosColumn; ++c)
            cells << w.Grid1->text(row, c);
        if (cells.join(QString()).isEmpty())
            continue;
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Client C1 trades USDINR futures and calls and EURINR futures on NSE; what
// must stay out: a brought-forward trade, an expired contract, a trade after
// the day, a contract netted to nought, another exchange and another client.
// USDINR's December future loses 100 a lot in scenario 1 and is priced 83,
// at an exposure of 3 %.
class SpanCalScreenTest : public test::DatabaseTest {
protected:
    SpanCalScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        for (const char* symbol : {"USDINR", "EURINR"})
            insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"SYMBOL", symbol}});
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "BSE"}, {"SYMBOL", "GBPINR"}});
        trade({{"SYMBOL", "USDINR"}, {"TRN_QTY", 5000}});
        trade({{"SYMBOL", "USDINR"}, {"TRN_QTY", -2000}});
        trade({{"SYMBOL", "USDINR"},
               {"INSTRUMENT_TYPE", "OPTCUR"},
               {"STRIKEPRICE", 84},
               {"OPTIONTYPE", "CE"},
               {"TRN_QTY", 1000}});
        trade({{"SYMBOL", "USDINR"},
               {"INSTRUMENT_TYPE", "OPTCUR"},
               {"STRIKEPRICE", 82.5},
               {"OPTIONTYPE", "PE"},
               {"EXPIRYDATE", kJan},
               {"TRN_QTY", -4000}});
        trade({{"SYMBOL", "EURINR"}, {"TRN_QTY", -2000}});
        trade({{"SYMBOL", "EURINR"}, {"TRN_QTY", 7000}, {"TRADESTATUS", "BF"}});
        trade({{"SYMBOL", "EURINR"}, {"TRN_QTY", 1000}, {"EXPIRYDATE", QDate(2026, 11, 26)}});
        trade({{"SYMBOL", "EURINR"}, {"TRN_QTY", 3000}, {"TRADE_DATE", QDate(2026, 12, 19)}});
        trade({{"SYMBOL", "USDINR"}, {"TRN_QTY", 1000}, {"EXPIRYDATE", kJan}});
        trade({{"SYMBOL", "USDINR"}, {"TRN_QTY", -1000}, {"EXPIRYDATE", kJan}});
        trade({{"SYMBOL", "USDINR"}, {"TRN_QTY", 1000}, {"EXCHANGE", "BSE"}});
        trade({{"SYMBOL", "USDINR"}, {"TRN_QTY", 1000}, {"CLIENTCODE", "C2"}});

        risk({{"SYMBOL", "USDINR"}, {"INDEXTYPE", "FUT"}, {"EXPDATE", kDec}, {"PARA01", 100}});
        risk({{"SYMBOL", "USDINR"}, {"INDEXTYPE", "FUT"}, {"INSTRUMENT_TYPE", "C"}, {"EXPDATE", kDec}, {"PRICE", 83}});
        insert(tables::CUMTMPER, {{"INSTRUMENT", "USDINR"}, {"TYPE", "FUTCUR"}, {"MTMVALPER", 3}});
    }

    void trade(Values v) {
        const Values defaults{{"CLIENTCODE", "C1"},          {"EXCHANGE", "NSE"},  {"TRADE_DATE", QDate(2026, 12, 18)},
                              {"INSTRUMENT_TYPE", "FUTCUR"}, {"EXPIRYDATE", kDec}, {"STRIKEPRICE", 0},
                              {"OPTIONTYPE", "FX"},          {"TRADESTATUS", "11"}};
        for (const auto& d : defaults)
            if (std::none_of(v.begin(), v.end(), [&](const auto& given) { return given.first == d.first; }))
                v.push_back(d);
        insert(tables::CUTRNMAST, v);
    }
    void risk(Values v) {
        v.push_back({QStringLiteral("EXCHANGE"), QStringLiteral("NSE")});
        insert(tables::CUREPCAT_PARAM_FILE, v);
    }
    static void type(SpanCal& w, int row, const QStringList& cells) {
        for (int c = Col::InsTypeColumn; c <= Col::NetPosColumn; ++c)
            w.Grid1->setText(row, c, cells.value(c - 1));
    }
    static bool leave(SpanCal& w, int row, int col) {
        bool cancel = false;
        w.Grid1_LeaveCell(row, col, cancel);
        return cancel;
    }
};

// The window opens on the main window's exchange and today, with its own
// key; Show loads the client's open positions, netted, by symbol.
TEST_F(SpanCalScreenTest, ShowLoadsTheClientsOpenPositions) {
    SpanCal w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Margin Calculator"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Text3->text(), GetServerDate(session).toString(QStringLiteral("dd-MM-yyyy")));
    ASSERT_EQ(w.Combo1->count(), 3);
    EXPECT_EQ(w.Combo1->itemText(0), QStringLiteral("All"));
    EXPECT_EQ(w.Combo1->itemText(1), QStringLiteral("EURINR"));
    EXPECT_EQ(w.Grid1->rows() - 1, 10);
    EXPECT_FALSE(w.Text7->text().isEmpty());
    EXPECT_NE(SpanCal(session).Text7->text(), w.Text7->text()) << "every window draws its own key";

    w.Text1->setText(QStringLiteral("C1"));
    w.Text3->setText(QStringLiteral("18-12-2026"));
    w.Command5_Click();
    EXPECT_EQ(filledRows(w),
              (QStringList{"FUTURE|EURINR|29-12-2026|0.00|FUT|-2000", "FUTURE|USDINR|29-12-2026|0.00|FUT|3000",
                           "OPTION|USDINR|29-12-2026|84.00|CAL|1000", "OPTION|USDINR|27-01-2027|82.50|PUT|-4000"}));
    EXPECT_EQ(w.Grid1->rows() - 1, 10);

    w.Combo1->setCurrentText(QStringLiteral("EURINR"));
    w.Command5_Click();
    EXPECT_EQ(filledRows(w), QStringList{"FUTURE|EURINR|29-12-2026|0.00|FUT|-2000"});

    w.Text1->clear();
    w.Command5_Click();
    EXPECT_TRUE(filledRows(w).isEmpty());
    EXPECT_EQ(w.Grid1->rows() - 1, 10);
}

// A trade without a status is no brought- or carried-forward row: the
// calculator loads it beside the rest of the client's EURINR.
TEST_F(SpanCalScreenTest, ATradeWithoutStatusIsLoaded) {
    trade({{"SYMBOL", "EURINR"}, {"TRN_QTY", 500}, {"TRADESTATUS", QVariant()}});
    SpanCal w(session);
    w.Text1->setText(QStringLiteral("C1"));
    w.Text3->setText(QStringLiteral("18-12-2026"));
    w.Combo1->setCurrentText(QStringLiteral("EURINR"));
    w.Command5_Click();
    EXPECT_EQ(filledRows(w), QStringList{"FUTURE|EURINR|29-12-2026|0.00|FUT|-1500"});
}

// Each check as the user leaves a cell: the text typed, what the cell (and
// the option type) then hold, and the message of a refusal.
TEST_F(SpanCalScreenTest, CellChecksOnLeaving) {
    struct Case {
        int col;
        QString typed;
        QString option;  // what the option type held before
        QString cell, optionAfter, refusal;
    };
    const Case cases[] = {
        {Col::InsTypeColumn, "", "PUT", "FUTURE", "FUT", ""},
        {Col::InsTypeColumn, "FUTURE", "CAL", "FUTURE", "FUT", ""},
        {Col::InsTypeColumn, "OPTION", "PUT", "OPTION", "CAL", ""},
        {Col::ExpiryColumn, "291226", "", "29-12-2026", "", ""},
        {Col::ExpiryColumn, "29122026", "", "29-12-2026", "", ""},
        {Col::ExpiryColumn, "301326", "", "", "", "Invalid Date"},
        {Col::ExpiryColumn, "", "", "", "", ""},
        {Col::StrikeColumn, "", "", "0.00", "", ""},
        {Col::StrikeColumn, "84.25", "", "84.25", "", ""},
        {Col::OptionTypeColumn, "PUT", "PUT", "PUT", "PUT", ""},
        {Col::OptionTypeColumn, "", "", "", "", ""},
        {Col::OptionTypeColumn, "CE", "CE", "", "", "Invalid Value for Option Type"},
    };
    SpanCal w(session);
    for (const Case& c : cases) {
        const QString what = QStringLiteral("column %1, typed \"%2\"").arg(c.col).arg(c.typed);
        w.Grid1->setText(2, Col::OptionTypeColumn, c.option);
        w.Grid1->setText(2, c.col, c.typed);
        const qsizetype messages = dialogs.messages.size();
        EXPECT_EQ(leave(w, 2, c.col), !c.refusal.isEmpty()) << what.toStdString();
        EXPECT_EQ(w.Grid1->text(2, c.col), c.cell) << what.toStdString();
        if (c.col != Col::OptionTypeColumn) {
            EXPECT_EQ(w.Grid1->text(2, Col::OptionTypeColumn), c.optionAfter) << what.toStdString();
        }
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(dialogs.messages.size(), messages) << what.toStdString();
        } else {
            ASSERT_EQ(dialogs.messages.size(), messages + 1) << what.toStdString();
            EXPECT_EQ(dialogs.last().text, c.refusal);
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
            EXPECT_EQ(w.Grid1->row(), 2);
            EXPECT_EQ(w.Grid1->col(), c.col);
        }
    }
    EXPECT_EQ(w.Grid1->rows() - 1, 10) << "leaving a row above the last adds none";

    // Typed letters go in upper case, so a put typed "put" is accepted.
    QChar typed(u'p');
    Q_EMIT w.Grid1->keyPress(typed);
    EXPECT_EQ(typed, QChar(u'P'));

    // Leaving the last row adds one blank row; moving on within it, none more.
    leave(w, 10, Col::InstrumentColumn);
    EXPECT_EQ(w.Grid1->rows() - 1, 11);
    leave(w, 11, Col::InstrumentColumn);
    EXPECT_EQ(w.Grid1->rows() - 1, 12);
    leave(w, 11, Col::ExpiryColumn);
    EXPECT_EQ(w.Grid1->rows() - 1, 12);
}

// Typed rows are priced under the window's key; a row with an empty cell
// stays on the screen but out of the sums; Calculate again gives the same;
// another window's rows are its own.
TEST_F(SpanCalScreenTest, TypedRowsAreCalculatedUnderTheWindowsKey) {
    SpanCal w(session);
    w.Grid1->setCurrent(1, Col::InstrumentColumn);
    {
        auto pick = test::onModal<symbolhelp>(
            [](symbolhelp& help) { Q_EMIT help.grid()->cellClicked(3, symbolhelp::PickColumn); });
        w.Grid1_KeyDown(Qt::Key_F3);
    }
    EXPECT_EQ(w.Grid1->text(1, Col::InstrumentColumn), QStringLiteral("USDINR"));
    type(w, 1, {"FUTURE", "USDINR", "29-12-2026", "0.00", "FUT", "5000"});
    type(w, 2, {"FUTURE", "USDINR", "29-12-2026", "0.00", "FUT", ""});
    type(w, 3, {"OPTION", "USDINR", "29-12-2026", "84.00", "", "2000"});
    type(w, 4, {"FUTURE", "USDINR", "29-12-2026", "0.00", "FUT", "5OO"});

    SpanCal other(session);
    type(other, 1, {"FUTURE", "USDINR", "29-12-2026", "0.00", "FUT", "-1000"});
    other.Command2_Click();
    for (int pass = 0; pass < 2; ++pass) {
        w.Command2_Click();
        EXPECT_EQ(w.Text5->text(), QStringLiteral("500.00")) << pass;
        EXPECT_EQ(w.Text6->text(), QStringLiteral("12450.00")) << pass;
        EXPECT_EQ(count(tables::MARGINCAL, QStringLiteral("CODE = ?"), {w.Text7->text()}), 1) << pass;
    }
    EXPECT_EQ(w.Grid1->text(2, Col::InsTypeColumn), QStringLiteral("FUTURE")) << "the grid is read, not changed";
    EXPECT_EQ(count(tables::MARGINCAL, QStringLiteral("CODE = ?"), {other.Text7->text()}), 1);

    SpanCal empty(session);
    empty.Command2_Click();
    EXPECT_EQ(empty.Text5->text(), QStringLiteral("0.00"));
    EXPECT_EQ(empty.Text6->text(), QStringLiteral("0.00"));
}

// A row no risk array values is named, and no total is shown beside it as
// if it cost nothing; the rows of another window are not its concern.
TEST_F(SpanCalScreenTest, ARowNoRiskArrayValuesIsNamedAndNoTotalShown) {
    SpanCal w(session);
    type(w, 1, {"FUTURE", "USDINR", "29-12-2026", "0.00", "FUT", "5000"});
    type(w, 2, {"FUTURE", "USDINR", "27-01-2027", "0.00", "FUT", "3000"});
    type(w, 3, {"OPTION", "USDINR", "29-12-2026", "85.00", "PUT", "-2000"});
    w.Command2_Click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("The risk parameters of NSE hold no risk array for these positions; import the "
                             "exchange's whole risk parameter file and calculate again:\n"
                             "FUTURE USDINR 27-01-2027\nOPTION USDINR 29-12-2026 85.00 PUT"));
    EXPECT_TRUE(w.Text5->text().isEmpty());
    EXPECT_TRUE(w.Text6->text().isEmpty());

    // Valued again once the rows are the file's.
    type(w, 2, {});
    type(w, 3, {});
    const size_t messages = dialogs.messages.size();
    w.Command2_Click();
    EXPECT_EQ(dialogs.messages.size(), messages);
    EXPECT_EQ(w.Text5->text(), QStringLiteral("500.00"));
    EXPECT_EQ(w.Text6->text(), QStringLiteral("12450.00"));
}

}  // namespace
}  // namespace velto::margin
