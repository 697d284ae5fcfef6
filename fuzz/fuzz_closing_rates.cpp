// The collateral closing-rate files (PD, MD and CP, each with its firms'
// variant) on any bytes, each line split, trimmed and read as the closing
// rate import reads it, against a scrip master holding every symbol and
// code the file names, so that every line's prices are read: never a
// crash, a hang or a fault; a line without faults has finite prices, and
// every fault names a field from 1.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "margin/collateral/PriceFileReader.h"
#include "platform/files/Files.h"

#include <QBuffer>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velto;
using margin::PriceFile;

namespace {

// Every symbol (and series) or code a line of the file can be found by.
margin::ScripIndex everyScripOf(const QList<QStringList>& lines) {
    margin::ScripIndex index;
    for (const QStringList& f : lines)
        for (const auto& [symbol, series] : {std::pair{f.value(2), f.value(1)}, std::pair{f.value(1), f.value(2)},
                                             std::pair{f.value(0), QStringLiteral("EQ")}})
            index.add({symbol, 80.0, 85.0}, symbol, series);
    return index;
}

bool finite(const std::optional<double>& value) { return !value || std::isfinite(*value); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t choice = data[size - 1];
    const PriceFile kind = choice % 3 == 0 ? PriceFile::Pd : choice % 3 == 1 ? PriceFile::Md : PriceFile::Cp;
    const margin::PriceFileReader reader(kind, (choice & 0x10) != 0, (choice & 0x20) != 0);
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size - 1));
    QList<QStringList> lines;
    try {
        files::LineReader text(buffer, QStringLiteral("fuzz.csv"));
        files::Line line;
        while (text.next(line)) {
            QStringList fields = *files::splitFields(line.text, reader.delimiter(), files::Quoting::None);
            for (QString& field : fields)
                field = files::trimmedText(field);
            lines << fields;
        }
    } catch (const files::FileError&) {
        return 0;
    }
    const margin::ScripIndex scrips = everyScripOf(lines);
    for (const QStringList& fields : lines) {
        const margin::PriceLine line = reader.read(fields, scrips);
        for (const QString& fault : line.faults)
            if (!fault.startsWith(QLatin1String("field ")) || fault.startsWith(QLatin1String("field 0")))
                std::abort();
        if (line.faults.isEmpty() && (!std::isfinite(line.closing) || !std::isfinite(line.rateClosing) ||
                                      !finite(line.open) || !finite(line.high) || !finite(line.low)))
            std::abort();
    }
    return 0;
}
