#pragma once

#include "common/ColumnLimits.h"
#include "platform/files/Files.h"

namespace velto::masters {

// One bank branch of the bank file, as BANKMASTER stores it.
struct BankLine {
    QString micr, bankName, add1, add2, add3, city, pinCode;
};

// The bank branch file of CDSL Online ("CD10"): one branch a line, fields
// separated by "~" (no quoting), no heading, at least twelve fields. An
// apostrophe is read as a blank. Bad lines: too few fields (an empty line
// among them), no MICR, a value longer than its BANKMASTER column.
class BankFileReader : public files::Reader<BankLine> {
public:
    // What BANKMASTER's columns hold.
    explicit BankFileReader(ColumnLimits limits) : limits_(std::move(limits)) {}

    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

private:
    ColumnLimits limits_;
};

}  // namespace velto::masters
