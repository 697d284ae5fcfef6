#include "CityStateReader.h"

#include "ColumnFit.h"

namespace velto::masters {

namespace {

// Field positions, counted from 1 as the layout gives them.
constexpr int kState = 1;
constexpr int kCity = 2;
constexpr int kCode = 3;
constexpr int kFields = 3;

const QString& field(const files::Record& record, int position) { return record.field(position - 1); }

}  // namespace

QString CityStateReader::name() const { return QStringLiteral("City and state file"); }

QString CityStateReader::accepts() const {
    return QStringLiteral(
        "a heading line, then one city a line (blank lines passed over), fields separated by \",\": "
        "state (1), city (2), code (3)");
}

files::ReadOutcome CityStateReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    if (!lines.next(line))
        return {};
    while (lines.next(line)) {
        // Older versions stopped at the first blank line and dropped every
        // city after it; a blank line holds no city and is passed over.
        if (line.text.trimmed().isEmpty())
            continue;
        const files::Record record = *files::splitRecord(line, QLatin1Char(','), files::Quoting::None);
        if (const QString few = record.tooFewFields(kFields); !few.isEmpty()) {
            bad.add(lines, line, few);
            continue;
        }
        CityLine city{field(record, kState), QString(field(record, kCity)).remove(QLatin1Char('\'')),
                      field(record, kCode)};
        const QString misfit = firstMisfit(limits_, {{"STATE", city.state}, {"CITY", city.city}, {"CODE", city.code}});
        if (!misfit.isEmpty()) {
            bad.add(lines, line, misfit);
            continue;
        }
        sink(std::move(city));
    }
    return {};
}

}  // namespace velto::masters
