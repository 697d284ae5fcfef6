/*
 * Checks how ticked payments become a bank transfer file: its name, its lines for each kind of
 * transfer, and the refusal of letters it cannot hold. The tests build payments with payment() and
 * spoil single fields. transferLines() picks the payments of one kind and formats them, and
 * writeTransferFile() puts them on disk, returning an empty string on success and otherwise the
 * message for the user.
 */
#include "TestFiles.h"
#include "accounts/cheques/BankTransferFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::accounts;

namespace {

// The account number is wrapped in blanks on purpose: the expected lines hold a bare 001122, so
// the writer has to trim it. Amounts are text, as a caller would hand them over.
TransferPayment payment(const char* code, const char* amount) {
    return {QString::fromLatin1(code),      QStringLiteral("Client %1").arg(QLatin1String(code)),
            QStringLiteral(" 001122 "),     QString::fromLatin1(amount),
            QStringLiteral("HDFC0000123"),  QStringLiteral("HDFC Bank"),
            QStringLiteral("Fort, Mumbai"), QStringLiteral("c@example.com")};
}

TEST(BankTransferFile, TheNameTakesTheUserCodeOrItsDefault) {
    // The name is the code, then day and month, then .001: AG64 and 05-04-2014 give AG640504.001,
    // without the year. A blank code counts as none, an empty date adds no digits, and a code with
    // a path separator gives no name at all, so it cannot lead out of the folder.
    struct Case {
        const char* code;
        const char* fallback;
        const char* date;
        std::optional<QString> name;
    } cases[] = {
        {"", "AG64", "05-04-2014", QStringLiteral("/app/AG640504.001")},
        {"XY1", "AG64", "05-04-2014", QStringLiteral("/app/XY10504.001")},
        {" ", "AG43", "05-04-2014", QStringLiteral("/app/AG430504.001")},
        {"", "AG64", "", QStringLiteral("/app/AG64.001")},
        {"../X", "AG64", "05-04-2014", std::nullopt},
        {"A\\B", "AG64", "05-04-2014", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transferFileName(QStringLiteral("/app"), QString::fromLatin1(c.code), QString::fromLatin1(c.fallback),
                                   QString::fromLatin1(c.date)),
                  c.name)
            << c.code;
}

TEST(BankTransferFile, EachKindItsPaymentsIn28FieldsThatTheCsvReaderReadsBack) {
    // One payment gathers the awkward values: a comma and a line break in the name, a blank IFSC
    // and three empty fields. The line break must not survive, since it would split the record;
    // each of its two characters becomes a blank.
    TransferPayment awkward = payment("C003", "0.50");
    awkward.clientName = QStringLiteral("Shah, Mehta\r\n& Co");
    awkward.ifsc = QStringLiteral(" ");
    awkward.bankName.clear();
    awkward.bankAddress.clear();
    awkward.email.clear();
    // A name a spreadsheet would run as a formula is shown as text.
    TransferPayment formula = payment("C004", "1,50,000.00");
    formula.clientName = QStringLiteral("=1+2");
    // The kinds divide at 200000: exactly 200000.00 goes by RTGS, 199999.99 by NEFT. The grouping
    // commas of 1,50,000.00 are dropped before it is compared and written, which leaves three
    // payments for NEFT.
    const QList<TransferPayment> ticked{payment("C001", "200000.00"), payment("C002", "199999.99"), awkward, formula};
    const QDate day(2014, 4, 5);
    const QStringList rtgs = transferLines(TransferKind::Rtgs, day, ticked);
    ASSERT_EQ(rtgs.size(), 1);
    // Counted from 0, the amount is field 3, the name 4, the client code 13, the date 22 and the
    // IFSC 24. Only the address holds a comma, so only it is quoted.
    EXPECT_EQ(rtgs[0], QStringLiteral("R,,001122,200000.00,Client C001,,,,,,,,,C001,,,,,,,,,05/04/2014,,HDFC0000123,"
                                      "HDFC Bank,\"Fort, Mumbai\",c@example.com"));
    const QStringList neft = transferLines(TransferKind::Neft, day, ticked);
    ASSERT_EQ(neft.size(), 3);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("AG640504.001"));
    EXPECT_EQ(writeTransferFile(path, TransferKind::Neft, day, ticked), QString());
    // Python's csv module reads the file independently of the code that wrote it. The byte counts
    // prove that there are three line ends and that each is CR LF; newline='' keeps Python from
    // translating them first.
    const QByteArray read = test::python(QStringLiteral(R"(
import csv, sys
raw = open(sys.argv[1], 'rb').read()
assert raw.count(b'\r\n') == raw.count(b'\n') == 3, raw
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='cp1252')))
print(' '.join(str(len(r)) for r in rows))
print('|'.join(r[3] + ';' + r[4] + ';' + r[24] for r in rows))
)"),
                                         {path});
    EXPECT_EQ(QString::fromLatin1(read).trimmed(),
              QStringLiteral("28 28 28\n199999.99;Client C002;HDFC0000123|0.50;Shah, Mehta  & Co;|150000.00;'=1+2;"
                             "HDFC0000123"));
    // An empty list is no error, but the three lines written before must go, or they could be sent
    // again.
    EXPECT_EQ(writeTransferFile(path, TransferKind::Neft, day, {}), QString());
    EXPECT_TRUE(test::read(path).isEmpty()) << "an export of nothing replaces the file with an empty one";
}

// The bank would pay a "?" where the code page lacks a letter: the file
// is not written, and the clerk is told whose payment and which column to
// mend; a payment of the other kind is not this file's.
TEST(BankTransferFile, LettersTheCodePageLacksWriteNothingAndAreNamed) {
    TransferPayment devanagari = payment("C001", "1500.00");
    devanagari.clientName = QStringLiteral("\u0930\u093e\u092e \u0936\u093e\u0939");
    TransferPayment polish = payment("C002", "2500.00");
    polish.bankAddress = QStringLiteral("\u0141\u00f3d\u017a");
    polish.clientName = QStringLiteral("Jos\u00e9 \u0141ukasz");
    TransferPayment emoji = payment("C003", "10.00");
    // This character takes two UTF-16 units and must be reported as one; units checked singly
    // would put broken halves into the message.
    emoji.email = QStringLiteral("c\U0001F600@example.com");
    TransferPayment rtgs = payment("C004", "300000.00");
    rtgs.clientName = QStringLiteral("\u0141");
    // The first payment is in the list twice but is named once. The last, at 300000.00, goes by
    // RTGS, so its letter does not hold up the NEFT file.
    const QList<TransferPayment> ticked{devanagari, polish, emoji, devanagari, rtgs};

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("AG640504.001"));
    EXPECT_EQ(writeTransferFile(path, TransferKind::Neft, QDate(2014, 4, 5), ticked),
              QStringLiteral("Letters the file's code page (Windows-1252) has no place for; nothing was written: "
                             "C001 Client Name \"\u0930\u093e\u092e\u0936\u0939\", "
                             "C002 Client Name \"\u0141\", C002 BANK ADDRESS \"\u0141\u017a\", "
                             "C003 EMAIL ID \"\U0001F600\"."));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(writeTransferFile(path, TransferKind::Neft, QDate(2014, 4, 5), {payment("C005", "10.00")}), QString());
    EXPECT_TRUE(test::read(path).startsWith("N,,001122,10.00,Client C005,"));
}

}  // namespace
