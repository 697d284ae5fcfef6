/*
 * Reads bank branches, one a line, and hands each accepted one to the sink as a BankLine. A line
 * that is too short, has no MICR code or holds a value that does not fit is noted in the bad lines
 * with its reason, and reading goes on with the next; the outcome returned says nothing of them.
 */
#include "BankFileReader.h"

#include "ColumnFit.h"

namespace velto::masters {

namespace {

// Field positions, counted from 1 as the layout gives them.
constexpr int kMicr = 2;
constexpr int kBankName = 4;
constexpr int kAddress1 = 5;
constexpr int kAddress2 = 6;
constexpr int kAddress3 = 7;
constexpr int kCity = 8;
constexpr int kPinCode = 12;
// The pin code is the last field taken, so this minimum makes every position above readable;
// further fields are ignored.
constexpr int kFields = 12;

// Bank name, first address line and pin code are cut to these lengths; the other values stay whole
// and can be refused as too long.
constexpr int kBankNameTaken = 50;
constexpr int kAddress1Taken = 30;
constexpr int kPinCodeTaken = 6;

const QString& field(const files::Record& record, int position) { return record.field(position - 1); }

}  // namespace

QString BankFileReader::name() const { return QStringLiteral("Bank file (CD10)"); }

QString BankFileReader::accepts() const {
    return QStringLiteral(
        "one bank branch a line, fields separated by \"~\", no heading; at least 12 fields: "
        "MICR (2), bank name (4), address lines (5 to 7), city (8), pin code (12)");
}

files::ReadOutcome BankFileReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    while (lines.next(line)) {
        // One character replaces one, so lengths stay the same: "KING'S ROAD" becomes "KING S
        // ROAD".
        line.text.replace(QLatin1Char('\''), QLatin1Char(' '));
        const files::Record record = *files::splitRecord(line, QLatin1Char('~'), files::Quoting::None);
        if (const QString few = record.tooFewFields(kFields); !few.isEmpty()) {
            bad.add(lines, line, line.text.isEmpty() ? QStringLiteral("empty line") : few);
            continue;
        }
        // Trimmed before the cut, so that leading blanks use up none of the 50 or 30 characters.
        BankLine bank{field(record, kMicr),
                      files::trimmedText(field(record, kBankName)).left(kBankNameTaken),
                      files::trimmedText(field(record, kAddress1)).left(kAddress1Taken),
                      field(record, kAddress2),
                      field(record, kAddress3),
                      field(record, kCity),
                      field(record, kPinCode).left(kPinCodeTaken)};
        if (bank.micr.isEmpty()) {
            bad.add(lines, line, QStringLiteral("no MICR code"));
            continue;
        }
        // Checked after the cuts, on the values as they would be handed on; one misfit refuses the
        // whole line.
        const QString tooLong = firstMisfit(limits_, {{"MICR", bank.micr},
                                                      {"BANKNAME", bank.bankName},
                                                      {"ADD1", bank.add1},
                                                      {"ADD2", bank.add2},
                                                      {"ADD3", bank.add3},
                                                      {"CITY", bank.city},
                                                      {"PINCODE", bank.pinCode}});
        if (!tooLong.isEmpty()) {
            bad.add(lines, line, tooLong);
            continue;
        }
        sink(std::move(bank));
    }
    return {};
}

}  // namespace velto::masters
