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

double penaltyAmount(QStringView field) {
    QString text;
    for (const QChar ch : field)
        if (ch != u' ' && ch != u'\t')
            text.append(ch);
    qsizetype i = 0;
    const auto digitAt = [&](qsizetype at) { return at < text.size() && text.at(at).isDigit(); };
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    bool digits = false;
    while (digitAt(i))
        ++i, digits = true;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        while (digitAt(i))
            ++i, digits = true;
    }
    if (!digits)
        return 0;
    qsizetype end = i;
    if (i < text.size() && (text.at(i) == u'E' || text.at(i) == u'e')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        if (digitAt(j)) {
            while (digitAt(j))
                ++j;
            end = j;
        }
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    return ok ? std::abs(value) : 0;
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
               "comma-separated, one heading line, records to a \"Penal\" trailer: date at 0, code at %1, "
               "penalty at %2")
        .arg(p.code)
        .arg(p.penalty);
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
            bad.add(lines, line, QStringLiteral("field 0 \"%1\" is no date").arg(fields.at(0)));
            continue;
        }
        PenaltyRecord r;
        r.line = line.number;
        r.date = *date;
        r.code = withoutApostrophes(fields.at(p.code));
        if (p.cpCode >= 0)
            r.cpCode = fields.at(p.cpCode);
        if (p.shortfall >= 0)
            r.shortfall = penaltyAmount(fields.at(p.shortfall));
        r.penalty = penaltyAmount(fields.at(p.penalty));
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
