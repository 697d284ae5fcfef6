// NCDEX's two-sided trade file on any bytes, as its older import takes it:
// walked for the day of its first line, with and without NCDEX's terminal
// list, and each side of each line read as the import would write it,
// touching no database: never a crash, a hang or a fault; no more sides
// counted than the file has lines, and every side read has a finite
// quantity and price.
#include "commodity/trades/NcdexCsvFile.h"
#include "commodity/trades/OlderNcdexImport.h"

#include <QBuffer>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velto;

namespace {

bool finite(const std::optional<double>& value) { return !value || std::isfinite(*value); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The day the walk is asked for: its first line's, so that seeds get past
    // the date to the lines behind it.
    const QList<QByteArray> firstFields = bytes.left(bytes.indexOf('\n')).split(',');
    const QDate day =
        files::readDate(QString::fromLatin1(firstFields.value(1)), files::DateForm::DdMonYy).valueOr(QDate());
    const QSet<QString> listed = size % 2 ? QSet<QString>{} : QSet<QString>{QString::fromLatin1(firstFields.value(30))};
    try {
        QBuffer walked;
        walked.setData(bytes);
        files::LineReader lines(walked, QStringLiteral("fuzz.csv"));
        const commodity::OlderNcdexWalk walk = commodity::walkOlderNcdexFile(lines, day, listed);
        if (walk.buySides < 0 || walk.saleSides < 0 || walk.buySides > lines.lineNumber() ||
            walk.saleSides > lines.lineNumber())
            std::abort();

        QBuffer read;
        read.setData(bytes);
        files::LineReader sides(read, QStringLiteral("fuzz.csv"));
        files::Line line;
        QStringList fields;
        while (sides.next(line)) {
            files::splitFieldsInto(fields, line.text, u',', files::Quoting::None);
            for (const bool buys : {true, false}) {
                const auto side = commodity::ncdexSide(fields, buys);
                if (side && *side && (!finite((**side).quantity) || !finite((**side).tradePrice)))
                    std::abort();
            }
        }
    } catch (const files::FileError&) {
    }
    return 0;
}
