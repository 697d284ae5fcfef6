#pragma once

#include "ObligationLine.h"
#include "platform/files/Files.h"

namespace velto::commodity {

// NCDEX's delivery obligation file: fields separated by "," without quoting.
// A header line whose third field begins with the file's date as DDMMYYYY,
// its fourth the settlement type and its fifth the settlement number (both
// as they stand); then one obligation a line, each field trimmed: delivery
// or receipt number, symbol, warehouse, ISIN, quantity to deliver, to
// receive, value of the delivery, of the receipt. Bad lines: an empty or
// short line, a quantity or value that is no number, both quantities 0.
class NcdexObligationFile : public files::Reader<ObligationLine> {
public:
    // A file of another date than `reportDate` is refused whole.
    explicit NcdexObligationFile(QDate reportDate) : reportDate_(reportDate) {}

    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

private:
    QDate reportDate_;
};

}  // namespace velto::commodity
