/*
 * Releases four small vouchers into a test database and checks which lines the bank book lists for
 * a request. The constructor stores and releases the vouchers for each test, bank() gives a
 * request for HDFC over one year, and a case changes only the field it is about. listed() turns
 * each row into one string, so a comparison covers the content, the order and the number of lines.
 * The last test takes the same request to the printed report and to the window.
 */
#include "DataCase.h"
#include "VoucherFixture.h"
#include "accounts/BankBook.h"
#include "accounts/screens/BankBookFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::accounts;

namespace {

// Released vouchers of 05-04-2024 and 06-04-2024: a bank receipt without a
// cheque, a bank payment released by series whose two lines of one client
// and cheque give one contra line, a payment of two like lines, and a cash
// payment.
class BankBookTest : public test::VoucherFixture {
protected:
    BankBookTest() {
        // The last two amounts are the client's debit and credit. The book shows the other side:
        // the 500 credited to C001 here is listed as a debit of 500 for HDFC.
        stored(1, "BRV", "C001", 0, 500);
        release(1, "BRV");
        // 300 and 200 share client and cheque 103, so the release by series posts one HDFC line
        // with a credit of 500.
        stored(2, "BPV", "C002", 300, 0, "103");
        stored(2, "BPV", "C002", 200, 0, "103");
        release(2, "BPV", QStringLiteral("A"), true);
        // Two identical lines released without a series stay two postings of 250. A listing that
        // dropped equal rows would show only one of them.
        stored(3, "BPV", "C001", 250, 0, "104", "2024-04-06");
        stored(3, "BPV", "C001", 250, 0, "104", "2024-04-06");
        release(3, "BPV", {}, false, QDate(2024, 4, 6));
        stored(4, "CPV", "C001", 100, 0);
        release(4, "CPV");
    }
    static BookRequest bank() {
        BookRequest r;
        r.bankCode = QStringLiteral("HDFC");
        r.from = QDate(2024, 4, 1);
        r.to = QDate(2025, 3, 31);
        return r;
    }
    // "date account other debit credit cheque" of every listed line.
    static QStringList listed(const BookRequest& r, const Session& s) {
        QStringList out;
        bookRows(s, r).open([&](const QVariantList& row) {
            // The rows are read by column position. A line without a cheque ends in a blank, which
            // the expected strings must keep.
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(row[0].toDate().toString(QStringLiteral("dd-MM")), row[1].toString(), row[3].toString())
                       .arg(row[5].toDouble())
                       .arg(row[6].toDouble())
                       .arg(row[8].toString());
        });
        return out;
    }
};

TEST_F(BankBookTest, EachVoucherPostingOfTheBookIsListedOnce) {
    BookRequest lastDay = bank();
    // Both ends are the day of the last payment, so its two lines appear only if the period
    // includes its first and its last day.
    lastDay.from = lastDay.to = QDate(2024, 4, 6);
    BookRequest dayAfter = bank();
    dayAfter.from = QDate(2024, 4, 7);
    BookRequest oneVoucher = bank();
    oneVoucher.voucherNo = QStringLiteral("BRV1-0504");
    BookRequest cash = bank();
    cash.cashBook = true;
    cash.bankCode.clear();
    BookRequest otherExchange = bank();
    otherExchange.exchange = QStringLiteral("BSE");
    struct Case {
        const char* what;
        BookRequest request;
        QStringList lines;
    } cases[] = {
        {"a receipt without a cheque, the series' one contra line, each like line once",
         bank(),
         {"05-04 HDFC C002 0 500 103", "05-04 HDFC C001 500 0 ", "06-04 HDFC C001 0 250 104",
          "06-04 HDFC C001 0 250 104"}},
        {"a period of its edge day", lastDay, {"06-04 HDFC C001 0 250 104", "06-04 HDFC C001 0 250 104"}},
        {"a period after the postings", dayAfter, {}},
        {"one voucher number", oneVoucher, {"05-04 HDFC C001 500 0 "}},
        {"the cash account's line of a cash voucher, not the client's", cash, {"05-04 CASH C001 0 100 "}},
        {"another exchange", otherExchange, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(c.request, session), c.lines) << c.what;
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO FROM %1 WHERE PARTY_CD = 'HDFC' AND CHQNO = '103'")
                       .arg(table(tables::PARTYTRN))),
              QStringList{"BPVA0000001"})
        << "the series' two voucher lines were released as one contra line";
}

TEST_F(BankBookTest, TheWindowsPrintTheirBooks) {
    session.vars.companyName = QStringLiteral("Velto Demo Traders");
    test::DataCase("accounts/books/bank").expectText("expected.txt", bookReport(session, bank())->text(kBookText));
    BankBookFrm window(session);
    // No bank is chosen yet, so the click must end in the message.
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Bank Name is Missing!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    window.Combo2->setCurrentText(QStringLiteral("HDFC Bank"));
    // The handler is called directly after the choice; it puts the code of the chosen name into
    // Text1, and request() carries that code.
    window.Combo2_Click();
    EXPECT_EQ(window.Text1->text(), QStringLiteral("HDFC"));
    EXPECT_EQ(window.request().bankCode, QStringLiteral("HDFC"));
}

}  // namespace
