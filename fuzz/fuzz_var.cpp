// The NSE VaR file on any bytes, read as the variance import reads it: the
// header's date, then each line a detail record, a bad line or passed
// over; never a crash, a hang or a fault. Every record's rates are finite,
// and every bad line names a field from 1 or the record's count of fields.
#include "margin/collateral/VarFile.h"

#include <QBuffer>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        files::LineReader lines(buffer, QStringLiteral("fuzz.dat"));
        files::Line line;
        if (!lines.next(line))
            return 0;
        if (const files::Parsed<QDate> day = margin::varFileDate(line.text); day && !day->isValid())
            std::abort();
        while (lines.next(line)) {
            const std::optional<files::Parsed<margin::VarRecord>> record = margin::varRecord(line.text);
            if (!record)
                continue;
            if (!*record) {
                const QString& why = record->reason();
                if (why.startsWith(QLatin1String("field 0")) ||
                    !(why.startsWith(QLatin1String("field ")) || why.startsWith(QLatin1String("a VaR record"))))
                    std::abort();
            } else if (!std::isfinite((*record)->rate) || !std::isfinite((*record)->noElmRate)) {
                std::abort();
            }
        }
    } catch (const files::FileError&) {
    }
    return 0;
}
