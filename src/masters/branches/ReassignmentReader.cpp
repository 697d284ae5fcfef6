/*
 * Splits a pipe-separated file and passes each line with enough fields to the sink as it is read,
 * recording the others as bad. A blank line does not stop the loop: the refusal comes back only
 * after the last line, so a caller must not commit what the sink received before read returns.
 */
#include "ReassignmentReader.h"

namespace velto::masters {

namespace {
constexpr int kFields = 3;
}  // namespace

QString ReassignmentReader::name() const { return QStringLiteral("Branch and RM reassignment file"); }

QString ReassignmentReader::accepts() const {
    return QStringLiteral(
        "one client a line, no heading, fields separated by \"|\": client code (1), branch code (2), RM code (3)");
}

files::ReadOutcome ReassignmentReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    qint64 firstBlank = 0;
    files::Line line;
    while (lines.next(line)) {
        if (line.text.isEmpty()) {
            bad.add(lines, line, QStringLiteral("blank line"));
            if (firstBlank == 0)
                firstBlank = line.number;
            continue;
        }
        const files::Record record = *files::splitRecord(line, QLatin1Char('|'), files::Quoting::None);
        if (record.size() < kFields) {
            bad.add(lines, line, QStringLiteral("fewer than three fields"));
            continue;
        }
        sink({line.number, line.text, record.field(0), record.field(1), record.field(2)});
    }
    if (firstBlank > 0)
        return files::ReadOutcome::refused(kBlankLine, QStringLiteral("line %1 is blank").arg(firstBlank));
    return {};
}

}  // namespace velto::masters
