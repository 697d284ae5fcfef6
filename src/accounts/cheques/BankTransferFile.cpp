/*
 * Builds the bank's upload file from a list of payments: its name, its lines and the writing
 * itself. One test on the amount splits the payments between the two kinds, and both the line
 * builder and the letter check use it, so the check covers just the payments that are written.
 */
#include "BankTransferFile.h"

#include "common/AmountText.h"
#include "platform/files/Files.h"
#include "platform/files/UnwrittenLetters.h"
#include "platform/format/Csv.h"

#include <QDir>
#include <QRegularExpression>

namespace velto::accounts {

namespace {

constexpr int kFields = 28;

// The limit itself is RTGS: 200000.00 goes there, 199999.99 to NEFT. A payment is of exactly one
// kind, so files of both kinds never share one.
bool ofKind(TransferKind kind, const TransferPayment& p) {
    return (kind == TransferKind::Rtgs) == (readAmount(p.amount).value_or(0) >= kRtgsFrom);
}

}  // namespace

std::optional<QString> transferFileName(const QString& appFolder, const QString& userCode, const QString& defaultPrefix,
                                        const QString& dateText) {
    const QString code = userCode.trimmed();
    // Also matches an empty code, for which the default prefix is used below.
    static const QRegularExpression lettersAndDigits(QStringLiteral("^[A-Za-z0-9]*$"));
    if (!lettersAndDigits.match(code).hasMatch())
        return std::nullopt;
    // "05-04-2024" without its dashes is "05042024", whose first four characters are "0504"; the
    // code "AB12" then gives "AB120504.001".
    const QString dayAndMonth = QString(dateText).remove(QLatin1Char('-')).left(4);
    return QDir(appFolder).filePath((code.isEmpty() ? defaultPrefix : code) + dayAndMonth + QStringLiteral(".001"));
}

QStringList transferLines(TransferKind kind, const QDate& paymentDate, const QList<TransferPayment>& payments) {
    QStringList lines;
    for (const TransferPayment& p : payments) {
        if (!ofKind(kind, p))
            continue;
        // Starts with all 28 fields empty; those not set below still go out as empty fields, which
        // keeps the later ones in their positions.
        QStringList f(kFields);
        f[0] = kind == TransferKind::Rtgs ? QStringLiteral("R") : QStringLiteral("N");
        // A line end would start another payment at the bank; commas stay,
        // quoted by the line writer.
        f[2] = format::layoutText(p.accountNo.trimmed());
        // Written anew from the number, not copied from the list, so there are two decimals and no
        // thousands separators: 1500 becomes "1500.00".
        f[3] = QString::number(readAmount(p.amount).value_or(0), 'f', 2);
        f[4] = format::layoutText(p.clientName);
        f[13] = format::layoutText(p.clientCode);
        f[22] = paymentDate.toString(QStringLiteral("dd/MM/yyyy"));
        f[24] = format::layoutText(p.ifsc.trimmed());
        f[25] = format::layoutText(p.bankName.trimmed());
        f[26] = format::layoutText(p.bankAddress.trimmed());
        f[27] = format::layoutText(p.email.trimmed());
        // Staff open the file in a spreadsheet before it goes to the bank:
        // a name beginning "=" is shown, never run.
        lines << format::csvLine(f);
    }
    return lines;
}

QString writeTransferFile(const QString& path, TransferKind kind, const QDate& paymentDate,
                          const QList<TransferPayment>& payments) {
    // Shared by the check and the writer; with different encodings the check would not vouch for
    // what is written.
    constexpr files::Encoding kEncoding = files::Encoding::Windows1252;
    // A "?" in a name or an account the bank would pay as it reads it.
    files::UnwrittenLetters unwritten(kEncoding);
    // Runs over all payments of the kind before the file is opened, so a refusal leaves an earlier
    // file alone.
    for (const TransferPayment& p : payments) {
        if (!ofKind(kind, p))
            continue;
        for (const auto& [column, text] : {std::pair{"Ac No", &p.accountNo},
                                           {"Client Name", &p.clientName},
                                           {"Client Code", &p.clientCode},
                                           {"IFSC Code", &p.ifsc},
                                           {"Bank Name", &p.bankName},
                                           {"BANK ADDRESS", &p.bankAddress},
                                           {"EMAIL ID", &p.email}})
            unwritten.check(p.clientCode, QString::fromLatin1(column), *text);
    }
    if (unwritten.any())
        return unwritten.refusal();
    // Without a payment of this kind the file is still written, with no lines.
    files::TextFileWriter out(path, kEncoding);
    for (const QString& line : transferLines(kind, paymentDate, payments))
        out.writeLine(line);
    out.commit();
    return {};
}

}  // namespace velto::accounts
