#pragma once

#include "common/ColumnLimits.h"
#include "platform/files/Files.h"

namespace velto::masters {

// One city of the city and state file.
struct CityLine {
    QString state, city, code;
};

// The city and state file of the exchanges' client registration: a heading
// line, then one city a line, fields separated by "," (no quoting: a comma in
// a city shifts the later fields): state, city, code, the rest passed over.
// Blank lines are passed over. An apostrophe in a city is dropped. Bad
// lines: fewer than three fields, a value longer than its CITYSTATE column.
class CityStateReader : public files::Reader<CityLine> {
public:
    // What CITYSTATE's columns hold.
    explicit CityStateReader(ColumnLimits limits) : limits_(std::move(limits)) {}

    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

private:
    ColumnLimits limits_;
};

}  // namespace velto::masters
