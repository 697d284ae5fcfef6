#pragma once

#include "platform/files/Files.h"

#include <QHash>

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
    // The widths of BANKMASTER's text columns, by name.
    explicit BankFileReader(QHash<QString, int> widths) : widths_(std::move(widths)) {}

    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

private:
    QHash<QString, int> widths_;
};

}  // namespace velto::masters
