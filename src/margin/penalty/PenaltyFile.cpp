#include "PenaltyFile.h"

#include <algorithm>
#include <cmath>

namespace velto::margin::penalty {

namespace {

// The positions a layout reads; -1 for none.
struct Positions {
    int code = 1, shortfall = 2, penalty = 3, cpCode = -1;

    int needed() const { return std::max({code, shortfall, penalty, cpCode}) + 1; }
};

Positions positionsOf(const PenaltyLayout& l) {
    // Without GST every file type is read as type 1 is; the shortfall of
    // every exchange but MCX stands at position 2, BSE's and USE's too.
    if (!l.withGst)
        return l.mcx() ? Positions{5, -1, 13} : Positions{1, 2, 3};
    if (l.fileType == 1)
        return l.mcx() ? Positions{5, 13, 18} : Positions{1, 2, 3};
    if (l.fileType == 2)
        return l.mcx() ? Positions{5, 2, 13, 1} : Positions{1, 2, 3, 1};
    return l.mcx() ? Positions{5, -1, 13, 1} : Positions{1, -1, 2, 1};
}

QString withoutApostrophes(QString text) { return text.remove(QLatin1Char('\'')); }

}  // namespace

files::Parsed<double> penaltyAmount(QStringView field) {
    files::Parsed<double> amount = files::numberOrBlank(field);
    if (!amount)
        return amount;
    return std::abs(*amount);
}

std::optional<QDate> penaltyDate(QStringView field) {
    for (const files::DateForm form : {files::DateForm::DdMmYyyy, files::DateForm::DdMonYyyy})
        if (const auto day = files::readDate(field, form))
            return *day;
    return std::nullopt;
}

QString PenaltyFileReader::name() const {
    return QStringLiteral("shortfall penalty file, type %1%2%3")
        .arg(layout_.fileType)
        .arg(layout_.mcx() ? QStringLiteral(", MCX") : QString())
        .arg(layout_.withGst ? QStringLiteral(", with GST") : QString());
}

QString PenaltyFileReader::accepts() const {
    const Positions p = positionsOf(layout_);
    return QStringLiteral(
               "comma-separated, one heading line, records to a \"Penal\" trailer: the date in field 1, the "
               "code in field %1, the penalty in field %2")
        .arg(p.code + 1)
        .arg(p.penalty + 1);
}

files::ReadOutcome PenaltyFileReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    const Positions p = positionsOf(layout_);
    files::Line line;
    if (!lines.next(line))
        return {};
    while (lines.next(line)) {
        const QStringList fields = line.text.split(QLatin1Char(','));
        if (fields.at(0).startsWith(QLatin1String("Penal")))
            break;
        if (line.text.isEmpty()) {
            bad.add(lines, line, QStringLiteral("empty line before the end of the records"));
            continue;
        }
        if (fields.size() < p.needed()) {
            bad.add(lines, line,
                    QStringLiteral("%1 fields where this layout reads %2").arg(fields.size()).arg(p.needed()));
            continue;
        }
        const auto date = penaltyDate(fields.at(0));
        if (!date) {
            bad.add(lines, line, QStringLiteral("field 1: \"%1\" is no date").arg(fields.at(0)));
            continue;
        }
        PenaltyRecord r;
        r.line = line.number;
        r.date = *date;
        r.code = withoutApostrophes(fields.at(p.code));
        if (p.cpCode >= 0)
            r.cpCode = fields.at(p.cpCode);
        // A garbled amount posted as another would charge the client wrongly.
        const auto amount = [&](int position) -> std::optional<double> {
            const files::Parsed<double> read = penaltyAmount(fields.at(position));
            if (!read) {
                bad.add(lines, line, QStringLiteral("field %1: %2").arg(position + 1).arg(read.reason()));
                return std::nullopt;
            }
            return *read;
        };
        if (p.shortfall >= 0) {
            r.shortfall = amount(p.shortfall);
            if (!r.shortfall)
                continue;
        }
        const std::optional<double> penalty = amount(p.penalty);
        if (!penalty)
            continue;
        r.penalty = *penalty;
        sink(std::move(r));
    }
    return {};
}

PenaltyFile PenaltyFileReader::readFile(const QString& path) const {
    PenaltyFile file;
    files::LineReader lines(path);
    read(
        lines, [&](PenaltyRecord&& r) { file.records.append(std::move(r)); }, file.badLines);
    return file;
}

}  // namespace velto::margin::penalty
