#include "WarehouseCodeReader.h"

namespace velto::commodity {

namespace {

// The codes of the exchange's warehouses are three letters.
constexpr int kCodeLength = 3;

}  // namespace

QString WarehouseCodeReader::name() const { return QStringLiteral("Warehouse code file"); }

QString WarehouseCodeReader::accepts() const {
    return QStringLiteral("one warehouse a line, fields separated by \",\": code (its first three letters) (1)");
}

files::ReadOutcome WarehouseCodeReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    // An empty line is only a fault when a code follows it: editors leave
    // empty lines at the end of a file.
    QList<files::Line> empty;
    files::Line line;
    while (lines.next(line)) {
        if (line.text.trimmed().isEmpty()) {
            empty.append(line);
            continue;
        }
        for (const files::Line& e : std::as_const(empty))
            bad.add(lines, e, QStringLiteral("empty line"));
        empty.clear();
        const QString first =
            QString(line.text).replace(QLatin1Char('\''), QLatin1Char(' ')).section(QLatin1Char(','), 0, 0);
        const QString code = first.left(kCodeLength).toUpper().trimmed();
        if (code.isEmpty()) {
            bad.add(lines, line, QStringLiteral("no warehouse code in the first field"));
            continue;
        }
        sink({code});
    }
    return {};
}

}  // namespace velto::commodity
