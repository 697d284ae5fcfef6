#pragma once

#include "platform/files/Files.h"

namespace velto::commodity {

// One warehouse code of the warehouse code file.
struct WarehouseCode {
    QString code;
};

// The exchange's warehouse code file: comma-separated lines without a
// heading (a line of titles is read as any other), no quoting, only the first
// field read; its first three letters, in upper case and without blanks
// round them, are the code. An apostrophe reads as a blank. Bad lines: an
// empty line before the last code, a line without a code. Empty lines at the
// end of the file are passed over.
class WarehouseCodeReader : public files::Reader<WarehouseCode> {
public:
    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;
};

}  // namespace velto::commodity
