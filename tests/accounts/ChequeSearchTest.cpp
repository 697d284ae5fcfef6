/*
 * Checks the search for postings by a range of cheque numbers, the text form of its amounts, and
 * the screen that shows both. posting() adds rows that differ only in cheque, exchange and debit,
 * and found() runs the search and returns the cheque texts sorted. The screen test then follows
 * the same search through the boxes and the button into the grid.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "accounts/cheques/ChequeSearch.h"
#include "accounts/screens/misscheque.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::accounts;

namespace {

class ChequeSearchTest : public test::DatabaseTest {
protected:
    void posting(const char* cheque, const char* exchange = "NSE", double debit = 100) {
        insert(tables::PARTYTRN, {{"PARTY_CD", "C001"},
                                  {"WDATE", QDate(2024, 4, 5)},
                                  {"EXCHANGE", QString::fromLatin1(exchange)},
                                  {"NARR", "Cheque Paid"},
                                  {"CHQNO", QString::fromLatin1(cheque)},
                                  {"DEBIT", debit},
                                  {"CREDIT", 0}});
    }
    // The result is sorted as text, so the tests do not depend on the order of the query. Expected
    // lists must follow this order: " 175 " comes first, since a blank sorts before digits, and
    // 1000 comes before 150. Duplicates are kept.
    QStringList found(const char* first, const char* last, const char* exchange = "NSE") {
        QStringList cheques;
        for (const ChequePosting& p : postingsOfCheques(session, QString::fromLatin1(exchange),
                                                        QString::fromLatin1(first), QString::fromLatin1(last)))
            cheques << p.cheque;
        cheques.sort();
        return cheques;
    }
};

TEST_F(ChequeSearchTest, ChequesOfDigitsCompareByValueAndTextCodesNeverMatch) {
    for (const char* cheque : {"100", "150", "200", "1000", "0120", "MRG150", "150A", " 175 ", "0", "00", "99"})
        posting(cheque);
    posting("150", "BSE");
    posting("150");  // both sides of one voucher carry the cheque
    // Comparing as text would put 1000 between 100 and 200 and find nothing from 99 to 1000. By
    // value, 0120 counts as 120 and " 175 " as 175, while MRG150 and 150A have no value and stay
    // out. A reversed range is simply empty.
    struct Case {
        const char* first;
        const char* last;
        QStringList cheques;
    } cases[] = {
        {"100", "200", {" 175 ", "0120", "100", "150", "150", "200"}},  // 1000 lies outside, text codes never match
        {"0099", "00150", {"0120", "100", "150", "150", "99"}},         // typed leading zeros count for nothing
        {"0", "0", {"0", "00"}},
        {"0", "99", {"0", "00", "99"}},
        {"99", "1000", {" 175 ", "0120", "100", "1000", "150", "150", "200", "99"}},
        {"150", "150", {"150", "150"}},
        {"1000", "1000", {"1000"}},
        {"300", "900", {}},
        {"200", "100", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(found(c.first, c.last), c.cheques) << c.first << ".." << c.last;
    EXPECT_EQ(found("150", "150", "BSE"), QStringList{"150"});
    // An empty exchange matches no posting; it does not mean all exchanges.
    EXPECT_TRUE(found("150", "150", "").isEmpty());
    EXPECT_TRUE(found("1' OR '1'='1", "9").isEmpty());
}

TEST_F(ChequeSearchTest, AmountsShowTwoDecimalsInAFixedField) {
    // The field is 18 wide and zero loses the digit before its point. 12345678901234.50 takes 17
    // places and fits; one more digit would fill all 18, and the field turns to # signs instead of
    // showing a cut number. The expected texts are padded to 18 below, so their own leading blanks
    // need not be exact.
    struct Case {
        double amount;
        const char* shown;
    } cases[] = {
        {0, "               .00"},
        {0.5, "               .50"},
        {1000, "           1000.00"},
        {-25.05, "         -25.05"},
        {12345678901234.5, "12345678901234.50"},
        {123456789012345.0, "##################"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chequeListAmount(c.amount), QString::fromLatin1(c.shown).rightJustified(18, QLatin1Char(' ')))
            << c.amount;
}

TEST_F(ChequeSearchTest, TheScreenListsTheRangeAndRefusesAnEmptyOne) {
    posting("101");
    posting("102", "NSE", 250);
    misscheque window(session);
    // The screen searches the exchange held in this field, so the test sets it before the first
    // click.
    window.v_exch = QStringLiteral("NSE");
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Please Specify Valid Date Range"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    window.Text1->setText(QStringLiteral("101"));
    window.Text2->setText(QStringLiteral("102"));
    window.Command1->click();
    // Three rows are the heading and the two postings. The amounts are trimmed before comparing
    // because the grid holds them padded.
    ASSERT_EQ(window.Grid1->rows(), 3);
    EXPECT_EQ(window.Grid1->text(0, 4), QStringLiteral("Chq No."));
    EXPECT_EQ(window.Grid1->text(2, 1), QStringLiteral("05-04-2024"));
    EXPECT_EQ(window.Grid1->text(2, 5).trimmed(), QStringLiteral("250.00"));
    EXPECT_EQ(window.Grid1->text(2, 6).trimmed(), QStringLiteral(".00"));
}

}  // namespace
