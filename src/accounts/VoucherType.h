#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velto::accounts {

enum class VoucherKind { Journal, Payment, Receipt };
// The book a payment or receipt goes through; a journal carries both sides itself.
enum class Book { None, Bank, Cash };

// One of the five voucher types. What a type is follows from its code
// alone; older screens guessed it from the description's letters, which a
// site could retype.
struct VoucherType {
    QString code;         // VOUTYPE.VOU_TYPE
    QString description;  // VOUTYPE.VOU_DES, as the type box lists it
    VoucherKind kind;
    Book book;
    QString seriesType;  // the type the series master lists its series under

    bool isJournal() const { return kind == VoucherKind::Journal; }
    bool isPayment() const { return kind == VoucherKind::Payment; }
    bool isReceipt() const { return kind == VoucherKind::Receipt; }
    // The narration a new line gets: "Cheque Paid", "Cheque Received",
    // "Cash Paid", "Cash Received"; none for a journal.
    QString defaultNarration() const;

    // "JV", "BPV", "CPV", "BRV", "CRV", in the order the type box lists them.
    static const QList<VoucherType>& all();
    static std::optional<VoucherType> byCode(const QString& code);
    static std::optional<VoucherType> byDescription(const QString& description);
};

}  // namespace velto::accounts
