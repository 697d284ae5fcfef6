#pragma once

#include "platform/files/Files.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace velto::margin {

// One data line of the clearing corporation's collateral pledge file: the
// texts of CUSEC_PLEDGE's columns TM to FINAL_VALUE, trimmed, in table
// order (an empty text where the layout has no field).
struct PledgeRecord {
    qint64 line = 0;
    QStringList values;
};

// The pledge file: an 18-line preamble, then sections, each opened by a
// total line whose text sets the layout of the data lines after it (three
// lines after it are passed over, the fourth read as any other line).
// Heading lines begin with "TM" or an empty field; data lines before the
// first total line are counted but have no layout.
class PledgeFileReader {
public:
    static constexpr int kPreambleLines = 18;
    // CUSEC_PLEDGE's columns that the records' values fill, in order.
    static const QStringList& columns();

    // The file's day as its name carries it, ddmmyyyy: the fifth piece of
    // the name cut at "_", every ".csv" taken out; none when the name has
    // fewer than five pieces.
    static std::optional<QString> dayOfName(const QString& fileName);

    // Reads the file from its first line; each data line under a layout
    // goes to `record`. Returns the data lines counted; faults (a file
    // shorter than its preamble, a total line at its very end, a short data
    // line) go to `bad`.
    qint64 read(files::LineReader& lines, const std::function<void(const PledgeRecord&)>& record,
                files::BadLines& bad) const;
};

}  // namespace velto::margin
