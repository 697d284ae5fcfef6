#include "TestFiles.h"
#include "accounts/cheques/BankTransferFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::accounts;

namespace {

TransferPayment payment(const char* code, const char* amount) {
    return {QString::fromLatin1(code),      QStringLiteral("Client %1").arg(QLatin1String(code)),
            QStringLiteral(" 001122 "),     QString::fromLatin1(amount),
            QStringLiteral("HDFC0000123"),  QStringLiteral("HDFC Bank"),
            QStringLiteral("Fort, Mumbai"), QStringLiteral("c@example.com")};
}

TEST(BankTransferFile, TheNameTakesTheUserCodeOrItsDefault) {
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
    TransferPayment awkward = payment("C003", "0.50");
    awkward.clientName = QStringLiteral("Shah, Mehta\r\n& Co");
    awkward.ifsc = QStringLiteral(" ");
    awkward.bankName.clear();
    awkward.bankAddress.clear();
    awkward.email.clear();
    // A name a spreadsheet would run as a formula is shown as text.
    TransferPayment formula = payment("C004", "1,50,000.00");
    formula.clientName = QStringLiteral("=1+2");
    const QList<TransferPayment> ticked{payment("C001", "200000.00"), payment("C002", "199999.99"), awkward, formula};
    const QDate day(2014, 4, 5);
    const QStringList rtgs = transferLines(TransferKind::Rtgs, day, ticked);
    ASSERT_EQ(rtgs.size(), 1);
    EXPECT_EQ(rtgs[0], QStringLiteral("R,,001122,200000.00,Client C001,,,,,,,,,C001,,,,,,,,,05/04/2014,,HDFC0000123,"
                                      "HDFC Bank,\"Fort, Mumbai\",c@example.com"));
    const QStringList neft = transferLines(TransferKind::Neft, day, ticked);
    ASSERT_EQ(neft.size(), 3);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("AG640504.001"));
    writeTransferFile(path, neft);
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
    writeTransferFile(path, {});
    EXPECT_TRUE(test::read(path).isEmpty()) << "an export of nothing replaces the file with an empty one";
}

}  // namespace
