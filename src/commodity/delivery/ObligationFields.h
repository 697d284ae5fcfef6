#pragma once

#include "platform/files/Files.h"

#include <optional>

namespace velto::commodity {

// A field of an obligation line, counted from 1 as the layouts give them.
struct ObligationField {
    int position;
    const char* meaning;
};

// The field, trimmed.
QString trimmedField(const files::Record& record, ObligationField field);

// The field's number, or nothing with the bad line added that names the
// field and why it is none.
std::optional<double> numberField(const files::LineReader& lines, const files::Line& line, const files::Record& record,
                                  ObligationField field, files::BadLines& bad);

// The line cut at its commas, or nothing with the bad line added when it is
// empty or holds fewer than `fields` fields.
std::optional<files::Record> obligationRecord(const files::LineReader& lines, const files::Line& line, int fields,
                                              files::BadLines& bad);

}  // namespace velto::commodity
