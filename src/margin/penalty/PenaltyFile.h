#pragma once

#include "platform/files/Files.h"

#include <QDate>
#include <QList>
#include <optional>

namespace velto::margin::penalty {

// Which of the clearing corporation's shortfall penalty layouts a file has:
// the MCX layout or the other exchanges', the file type ("1", "2" or "3"),
// and whether it is posted with GST (the positions differ).
struct PenaltyLayout {
    QString exchange;
    int fileType = 1;
    bool withGst = true;

    bool mcx() const { return exchange == QLatin1String("MCX"); }
};

// One record of a penalty file.
struct PenaltyRecord {
    qint64 line = 0;
    QDate date;                            // position 0
    QString code;                          // the client, member or short code, apostrophes removed
    QString cpCode;                        // position 1 as read: the "QUT*" companies' CP code
    std::optional<double> shortfall = {};  // none where the layout carries none
    double penalty = 0;
};

struct PenaltyFile {
    QList<PenaltyRecord> records;
    files::BadLines badLines;
};

// Reads a penalty file whole: line 1 is a heading, the records end at a
// field 0 beginning "Penal" (what follows is never read). Fields are cut at
// every comma, with no quoting and no trimming. Throws files::FileError when
// the file cannot be read.
class PenaltyFileReader final : public files::Reader<PenaltyRecord> {
public:
    explicit PenaltyFileReader(PenaltyLayout layout) : layout_(std::move(layout)) {}

    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

    PenaltyFile readFile(const QString& path) const;

private:
    PenaltyLayout layout_;
};

// An amount of the file: a number and nothing else, a blank being 0, taken
// absolute, as the clearing corporation writes some amounts as debits
// ("-1500.50" is a penalty of 1,500.50). Older versions took the number a
// field began with: "1x000" was posted as a penalty of 1.00.
files::Parsed<double> penaltyAmount(QStringView field);

// Field 0 as dd-mm-yyyy, dd/mm/yyyy or DD-MON-YYYY, whatever the locale.
std::optional<QDate> penaltyDate(QStringView field);

}  // namespace velto::margin::penalty
