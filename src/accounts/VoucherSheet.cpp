/*
 * Turns the rows of a bank or journal voucher workbook into lines for staging. readVoucherSheet
 * wraps each data row that is not blank in a RowReader, and bankLine or journalLines builds the
 * lines through it. The reader's methods convert cells and append what is wrong to one list of
 * faults shared by the whole reading. A bad cell does not stop the work, so one pass can report
 * the faults of many rows. If the list holds anything at the end, all lines are dropped and a
 * refusal is returned.
 */
#include "VoucherSheet.h"

#include "VoucherAmounts.h"

#include "common/AmountText.h"
#include "common/Rounding.h"
#include "platform/files/Files.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <utility>

namespace velto::accounts {

namespace {

// A column of a layout: its heading on the screen's caption and the width
// of its staging column (0: not text).
struct Column {
    int index;
    const char* heading;
    int width = 0;
    bool upper = false;
};

namespace bank {
// Indexes count from 0, so the amount at 6 is column G on the sheet. Reordering these changes
// which cells are read, as headings are used for messages only.
const Column kBank{0, "BankCode", 20, true}, kDate{1, "Date"}, kClient{2, "Client", 10, true}, kCheque{3, "Chqno"},
    kNarr{4, "Narr", 50}, kType{5, "filetype"}, kAmount{6, "Amount"}, kExch{7, "Exch", 10, true}, kAcNo{8, "ACNO", 25},
    kPurpose{9, "PURPOSE", 250}, kReason{10, "REASON", 250}, kBranch{11, "Branch", 25};
}  // namespace bank

namespace journal {
const Column kDate{0, "Date"}, kClient{1, "Client", 10, true}, kContra{2, "ContraCode", 10, true}, kAmount{3, "Amount"},
    kNarr{4, "Narr", 50}, kExch{5, "Exch", 10, true}, kAcNo{6, "ACNO", 25}, kPurpose{7, "PURPOSE", 250},
    kBranch{8, "Branch", 25};
}  // namespace journal

// Letters have no zero digit, hence the n - 1 in each step. Index 6 gives "G"; for index 26, n is
// 27 and gives "A", then n is 1 and puts another "A" in front: "AA".
QString columnLetter(int index) {
    QString letters;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// A number as the sheet's text: 12345678901234 and 123456 exactly, without ".0".
QString numberText(double number) {
    // Below 1e15 a double holds whole numbers exactly and the cast to qint64 cannot overflow.
    // Fractions and larger numbers go out with 15 significant digits.
    if (std::floor(number) == number && std::abs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}

// The staging columns' NUMBER(14,2): twelve digits before the point.
constexpr int kAmountDigits = 12;
// The first amount that no longer fits: 999999999999.99 does, 1000000000000 has thirteen digits,
// so the test against it includes equality.
constexpr double kAmountLimit = 1e12;

// A cell without a value or with only blanks in its text; a number 0 is not blank.
bool isBlank(const sheet::CellValue& cell) {
    if (std::holds_alternative<std::monostate>(cell))
        return true;
    const auto* text = std::get_if<QString>(&cell);
    return text && text->trimmed().isEmpty();
}

// Reads one row's cells and notes each bad one with its place.
class RowReader {
public:
    // The row and the fault list are kept by reference, so a reader must not outlive them; the
    // reading loop builds a new one per row.
    RowReader(const QString& place, const sheet::SheetRow& row, QStringList& faults)
        : place_(place), row_(row), faults_(faults) {}

    // A row may hold fewer cells than the layout has columns; the absent ones read as blank.
    sheet::CellValue cell(const Column& c) const {
        return std::size_t(c.index) < row_.cells.size() ? row_.cells[std::size_t(c.index)] : sheet::CellValue{};
    }
    bool blank(const Column& c) const { return isBlank(cell(c)); }

    // The width is tested last, on the trimmed and upper-cased text, because that is what gets
    // staged and upper-casing can lengthen a text. A text that is too long is noted but still
    // returned whole.
    QString text(const Column& c) const {
        const sheet::CellValue v = cell(c);
        QString out;
        if (const auto* t = std::get_if<QString>(&v))
            out = t->trimmed();
        else if (const auto* n = std::get_if<double>(&v))
            out = numberText(*n);
        else if (const auto* d = std::get_if<QDate>(&v))
            out = d->toString(QStringLiteral("dd-MM-yyyy"));
        if (c.upper)
            out = out.toUpper();
        if (c.width > 0 && out.size() > c.width)
            fault(c, QStringLiteral("longer than %1 characters").arg(c.width));
        return out;
    }

    // The type cell untrimmed: " R" is no type.
    QString rawText(const Column& c) const {
        const sheet::CellValue v = cell(c);
        const auto* t = std::get_if<QString>(&v);
        return t ? *t : QString();
    }

    // A real date cell is taken as it is. Text must have the day first, as "05-04-2024",
    // "05/04/2024" or "05042024"; a number cell is refused even when its digits look like a date.
    QDate date(const Column& c) const {
        const sheet::CellValue v = cell(c);
        if (const auto* d = std::get_if<QDate>(&v); d && d->isValid())
            return *d;
        if (isBlank(v)) {
            fault(c, QStringLiteral("the date is empty"));
            return {};
        }
        if (const auto* t = std::get_if<QString>(&v)) {
            const QString typed = t->trimmed();
            for (const char* format : {"dd-MM-yyyy", "dd/MM/yyyy", "ddMMyyyy"})
                if (const QDate d = QDate::fromString(typed, QLatin1String(format)); d.isValid())
                    return d;
        }
        fault(c, QStringLiteral("not a date"));
        return {};
    }

    // The amount in paise, or nothing once a fault is noted, at most one per cell. The finite test
    // must come before the comparisons, since NaN is neither below 0 nor above the limit and would
    // slip past both.
    std::optional<qint64> paise(const Column& c) const {
        const sheet::CellValue v = cell(c);
        std::optional<double> amount;
        if (const auto* n = std::get_if<double>(&v))
            amount = *n;
        else if (const auto* t = std::get_if<QString>(&v))
            amount = readAmount(*t);
        if (isBlank(v)) {
            fault(c, QStringLiteral("the amount is empty"));
            return std::nullopt;
        }
        if (!amount || !std::isfinite(*amount)) {
            fault(c, QStringLiteral("not a number"));
            return std::nullopt;
        }
        if (*amount < 0) {
            fault(c, QStringLiteral("the amount is negative"));
            return std::nullopt;
        }
        // As the staging columns (NUMBER(14,2)) hold it, never rounded to
        // another amount nor cut short.
        if (*amount >= kAmountLimit) {
            fault(c, QStringLiteral("more than %1 digits before the point").arg(kAmountDigits));
            return std::nullopt;
        }
        // 1500.25 equals itself rounded to two decimals and passes; 1500.255 does not and is
        // refused instead of being rounded.
        if (decimalValue(*amount) != roundDecimal(*amount, 2)) {
            fault(c, QStringLiteral("more than 2 decimals"));
            return std::nullopt;
        }
        // The qualifier is needed: a plain paise would name this method, not the conversion.
        return velto::paise(*amount);
    }

    int number() const { return row_.number; }

    // Goes through text(), so a cheque entered as the number 123456 and one entered as text are
    // tested alike.
    QString cheque(const Column& c) const {
        const QString typed = text(c);
        if (!chequeOf(typed))
            fault(c, QStringLiteral("the cheque is not a number of at most 7 digits"));
        return typed;
    }

    // Can be const although it adds a fault, because the list belongs to the caller and is only
    // referred to here. A message ends like "row 5, column G (Amount): not a number".
    void fault(const Column& c, const QString& reason) const {
        faults_ << QStringLiteral("%1, row %2, column %3 (%4): %5")
                       .arg(place_)
                       .arg(row_.number)
                       .arg(columnLetter(c.index), QLatin1String(c.heading), reason);
    }

private:
    QString place_;
    const sheet::SheetRow& row_;
    QStringList& faults_;
};

// A cheque's row given twice would post the cheque twice.
void refuseRepeatedCheque(const RowReader& r, const SheetVoucherLine& l, files::RepeatedKeys& cheques) {
    if (l.cheque.isEmpty())
        return;
    // All of these must match for a repeat; the same cheque with another client or amount passes.
    // The zero character between the parts keeps "12" and "3" from looking like "1" and "23".
    const QString key = QStringList{l.bankCode,
                                    l.cheque,
                                    l.date.toString(Qt::ISODate),
                                    l.client,
                                    QString::number(l.debitPaise),
                                    QString::number(l.creditPaise)}
                            .join(QChar(0));
    if (const std::optional<qint64> first = cheques.firstLine(key, r.number()))
        r.fault(bank::kCheque, QStringLiteral("the row repeats row %1").arg(*first));
}

// typeFaults is raised along with the fault for a bad type, so the caller can tell whether the
// sheet has other faults too.
SheetVoucherLine bankLine(const RowReader& r, int lineNo, bool includeBranch, int& typeFaults) {
    using namespace bank;
    SheetVoucherLine l;
    l.lineNo = lineNo;
    const QString type = r.rawText(kType).toUpper();
    if (type != QLatin1String("R") && type != QLatin1String("P")) {
        r.fault(kType, QStringLiteral("Invalid Bank Voucher Type"));
        ++typeFaults;
    }
    // A bad type goes on as a receipt merely so that the remaining cells are tested; its fault
    // already keeps the line from being returned.
    l.type = type == QLatin1String("P") ? QStringLiteral("BPV") : QStringLiteral("BRV");
    l.bankCode = r.text(kBank);
    l.date = r.date(kDate);
    l.client = r.text(kClient);
    l.cheque = r.cheque(kCheque);
    l.narration = r.text(kNarr);
    // The 0 after a bad amount is a filler for the same reason. A payment's amount goes to the
    // debit side, a receipt's to the credit side.
    const qint64 amount = r.paise(kAmount).value_or(0);
    (type == QLatin1String("P") ? l.debitPaise : l.creditPaise) = amount;
    l.exchange = r.text(kExch);
    l.accountNo = r.text(kAcNo);
    l.purpose = r.text(kPurpose);
    l.reason = r.text(kReason);
    if (includeBranch)
        l.branch = r.text(kBranch);
    return l;
}

// A row without an amount gives no lines and no fault, whatever its other cells hold. Otherwise
// 500 for client A with contra B gives a debit of 500 on A and a credit of 500 on B, under the
// same line number.
QList<SheetVoucherLine> journalLines(const RowReader& r, int lineNo, bool includeBranch) {
    using namespace journal;
    if (r.blank(kAmount))
        return {};
    SheetVoucherLine debit;
    debit.type = QStringLiteral("JV");
    debit.lineNo = lineNo;
    debit.date = r.date(kDate);
    debit.client = r.text(kClient);
    debit.debitPaise = r.paise(kAmount).value_or(0);
    debit.narration = r.text(kNarr);
    debit.exchange = r.text(kExch);
    debit.accountNo = r.text(kAcNo);
    debit.purpose = r.text(kPurpose);
    if (includeBranch)
        debit.branch = r.text(kBranch);
    // Copied after the shared cells are read, so a bad one is noted once and both lines carry the
    // same date, narration and account details.
    SheetVoucherLine credit = debit;
    credit.client = r.text(kContra);
    credit.creditPaise = debit.debitPaise;
    credit.debitPaise = 0;
    return {debit, credit};
}

}  // namespace

SheetReading readVoucherSheet(const QString& path, SheetLayout layout, bool includeBranch) {
    SheetReading reading;
    QStringList faults;
    int typeFaults = 0;
    try {
        sheet::WorkbookReader rows(path);
        const QString place = QStringLiteral("%1, sheet %2").arg(QFileInfo(path).fileName(), rows.sheetName());
        sheet::SheetRow row;
        files::RepeatedKeys cheques;
        bool heading = true;
        while (rows.next(row)) {
            // True for the first row only, which is thereby skipped and not counted.
            if (std::exchange(heading, false))
                continue;
            // Counted before the blank test, so a blank row uses up a number: if the second data
            // row is blank, the third still gets 2.
            const int lineNo = reading.records++;
            if (std::all_of(row.cells.begin(), row.cells.end(), isBlank))
                continue;
            const RowReader r(place, row, faults);
            if (layout == SheetLayout::Bank) {
                reading.lines << bankLine(r, lineNo, includeBranch, typeFaults);
                refuseRepeatedCheque(r, reading.lines.last(), cheques);
            } else
                reading.lines << journalLines(r, lineNo, includeBranch);
        }
    } catch (const sheet::SpreadsheetError& e) {
        // A workbook that cannot be read, even one failing halfway, ends as a refusal like any bad
        // cell, not as an exception.
        faults << QString::fromStdString(e.what());
    }
    if (faults.isEmpty())
        return reading;
    // The lines go, while the count of records stays. The fault list is not empty here, so the
    // counts below can match only if there was a type fault.
    reading.lines.clear();
    // A bad type keeps the message the desk knows, with its places.
    const bool onlyTypes = typeFaults == faults.size();
    reading.refusal = onlyTypes ? ui::Message{QStringLiteral("Validate"),
                                              QStringLiteral("Invalid Bank Voucher Type\n") + faults.join(u'\n'),
                                              ui::Icon::Information}
                                : ui::Message{QStringLiteral("Error"), faults.join(u'\n'), ui::Icon::Critical};
    return reading;
}

}  // namespace velto::accounts
