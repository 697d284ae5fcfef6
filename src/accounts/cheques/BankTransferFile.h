#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto::accounts {

// One ticked payment of the cheque print's list.
struct TransferPayment {
    QString clientCode;
    QString clientName;
    QString accountNo;
    QString amount;  // as the list shows it: "1500.00"
    QString ifsc;
    QString bankName;
    QString bankAddress;
    QString email;
};

enum class TransferKind { Neft, Rtgs };

// Where the RTGS rule begins: payments of 2,00,000 rupees and more.
inline constexpr double kRtgsFrom = 200000;

// The bank's upload file for the day: the application folder, the prefix
// (the typed NEFT user code, else `defaultPrefix`: "AG64" on choosing the
// kind, "AG43" when the code box is left empty), the day and month of
// `dateText` ("dd-mm-yyyy") and ".001". Nothing when the typed code holds
// anything but letters and digits: it is part of a path.
std::optional<QString> transferFileName(const QString& appFolder, const QString& userCode, const QString& defaultPrefix,
                                        const QString& dateText);

// The file's lines of `kind`: 28 comma-separated fields each, of the payments
// of that kind in list order (RTGS from kRtgsFrom up, NEFT below). Line
// breaks inside names and addresses become blanks and a value with a comma
// is quoted, so that every line keeps its 28 fields for the bank.
QStringList transferLines(TransferKind kind, const QDate& paymentDate, const QList<TransferPayment>& payments);

// Writes the lines of `kind`, Windows-1252, CR LF, replacing the file; a
// failure leaves an earlier file as it was and throws. A letter the code
// page lacks in any text of those payments writes nothing: the refusal names
// the client and the grid column, else it is empty.
QString writeTransferFile(const QString& path, TransferKind kind, const QDate& paymentDate,
                          const QList<TransferPayment>& payments);

}  // namespace velto::accounts
