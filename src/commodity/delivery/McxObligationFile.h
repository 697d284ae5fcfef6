#pragma once

#include "ObligationLine.h"
#include "platform/files/Files.h"

namespace velto::commodity {

// MCX's delivery obligation file: fields separated by "," without quoting,
// no header, every line (the last one too) one client's obligation. Field 1
// the date of the obligation ("05-Jan-10"), 8 the client, 10 the symbol, 11
// the expiry (day, month as a number or its English abbreviation, two-digit
// year of this century, separated by "-"), 14 the quantity to receive. Bad
// lines: an empty or short line, a quantity that is no number, an expiry
// that does not read.
class McxObligationFile : public files::Reader<ObligationLine> {
public:
    // A file whose first line is of another date than `reportDate` is refused whole.
    explicit McxObligationFile(QDate reportDate) : reportDate_(reportDate) {}

    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

private:
    QDate reportDate_;
};

// The expiry as MCX writes it: "27-03-24" or "27-MAR-24" (any letter case),
// a two-digit year in this century; an invalid date when it does not read.
QDate mcxExpiry(const QString& text);

}  // namespace velto::commodity
