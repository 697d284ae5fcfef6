/*
 * Holds the fixed table of voucher types and finds a type in it by code or by description. Both
 * searches walk the same list and return a copy, or nothing when no entry fits.
 */
#include "VoucherType.h"

namespace velto::accounts {

const QList<VoucherType>& VoucherType::all() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The last value of a cash type is the bank type of its kind: "CPV" takes the series of
    // "BPV".
    static const QList<VoucherType> types{
        {QStringLiteral("JV"), QStringLiteral("Journal Voucher"), VoucherKind::Journal, Book::None,
         QStringLiteral("JV")},
        {QStringLiteral("BPV"), QStringLiteral("Bank Payment Voucher"), VoucherKind::Payment, Book::Bank,
         QStringLiteral("BPV")},
        {QStringLiteral("CPV"), QStringLiteral("Cash Payment Voucher"), VoucherKind::Payment, Book::Cash,
         QStringLiteral("BPV")},
        {QStringLiteral("BRV"), QStringLiteral("Bank Receipt Voucher"), VoucherKind::Receipt, Book::Bank,
         QStringLiteral("BRV")},
        {QStringLiteral("CRV"), QStringLiteral("Cash Receipt Voucher"), VoucherKind::Receipt, Book::Cash,
         QStringLiteral("BRV")},
    };
    return types;
}

QString VoucherType::defaultNarration() const {
    if (isJournal())
        return {};
    return QString::fromLatin1(book == Book::Bank ? "Cheque " : "Cash ") +
           QString::fromLatin1(isPayment() ? "Paid" : "Received");
}

// Blanks around the code and its letter case do not matter: " jv " finds "JV".
std::optional<VoucherType> VoucherType::byCode(const QString& code) {
    for (const VoucherType& t : all())
        if (t.code == code.trimmed().toUpper())
            return t;
    return std::nullopt;
}

// Unlike the code, the description must match exactly; "journal voucher" finds nothing.
std::optional<VoucherType> VoucherType::byDescription(const QString& description) {
    for (const VoucherType& t : all())
        if (t.description == description)
            return t;
    return std::nullopt;
}

}  // namespace velto::accounts
