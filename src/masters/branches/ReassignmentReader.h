#pragma once

#include "platform/files/Files.h"

namespace velto::masters {

// One line of a reassignment file: its number and text, and its first three
// fields exactly as written, blanks included.
struct ReassignmentLine {
    qint64 number = 0;
    QString text;
    QString client, branch, rm;
};

// The branch and RM reassignment file: one client a line, no heading, no
// quoting, fields separated by "|": client code, branch code, RM code, any
// later field passed over. A line of fewer than three fields is a bad line.
// A blank line is a bad line too and, as older versions undid the whole
// file on one, the read ends refused (kBlankLine): the caller keeps nothing
// of the file, whose other lines are still read for their faults.
class ReassignmentReader : public files::Reader<ReassignmentLine> {
public:
    static constexpr int kBlankLine = 1;

    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;
};

}  // namespace velto::masters
