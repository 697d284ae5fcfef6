#include "BankTransferFile.h"

#include "common/AmountText.h"
#include "platform/files/Files.h"
#include "platform/format/Csv.h"

#include <QDir>
#include <QRegularExpression>

namespace velto::accounts {

namespace {

constexpr int kFields = 28;

// A free-text field on one line, as the bank reads a payment a line; its
// commas stay, quoted by the line writer.
QString field(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return out;
}

}  // namespace

std::optional<QString> transferFileName(const QString& appFolder, const QString& userCode, const QString& defaultPrefix,
                                        const QString& dateText) {
    const QString code = userCode.trimmed();
    static const QRegularExpression lettersAndDigits(QStringLiteral("^[A-Za-z0-9]*$"));
    if (!lettersAndDigits.match(code).hasMatch())
        return std::nullopt;
    const QString dayAndMonth = QString(dateText).remove(QLatin1Char('-')).left(4);
    return QDir(appFolder).filePath((code.isEmpty() ? defaultPrefix : code) + dayAndMonth + QStringLiteral(".001"));
}

QStringList transferLines(TransferKind kind, const QDate& paymentDate, const QList<TransferPayment>& payments) {
    QStringList lines;
    for (const TransferPayment& p : payments) {
        const double amount = readAmount(p.amount).value_or(0);
        if ((kind == TransferKind::Rtgs) != (amount >= kRtgsFrom))
            continue;
        QStringList f(kFields);
        f[0] = kind == TransferKind::Rtgs ? QStringLiteral("R") : QStringLiteral("N");
        f[2] = field(p.accountNo.trimmed());
        f[3] = QString::number(amount, 'f', 2);
        f[4] = field(p.clientName);
        f[13] = field(p.clientCode);
        f[22] = paymentDate.toString(QStringLiteral("dd/MM/yyyy"));
        f[24] = field(p.ifsc.trimmed());
        f[25] = field(p.bankName.trimmed());
        f[26] = field(p.bankAddress.trimmed());
        f[27] = field(p.email.trimmed());
        // Staff open the file in a spreadsheet before it goes to the bank:
        // a name beginning "=" is shown, never run.
        lines << format::csvLine(f);
    }
    return lines;
}

void writeTransferFile(const QString& path, const QStringList& lines) {
    files::TextFileWriter out(path, files::Encoding::Windows1252);
    for (const QString& line : lines)
        out.writeLine(line);
    out.commit();
}

}  // namespace velto::accounts
