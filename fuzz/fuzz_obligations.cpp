// NCDEX's and MCX's delivery obligation files on any bytes, read for the
// day their first line names as the obligation import reads them: a
// refused file or bad lines, never a crash, a hang or a fault, and no
// obligation without a quantity.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "FuzzRead.h"
#include "commodity/delivery/McxObligationFile.h"
#include "commodity/delivery/NcdexObligationFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velto;

namespace {

// The NCDEX header carries its day as DDMMYYYY in its third field.
QDate ncdexDay(const QByteArray& bytes) {
    const QList<QByteArray> fields = bytes.left(bytes.indexOf('\n')).split(',');
    if (fields.size() < 3)
        return {};
    return QDate::fromString(QString::fromLatin1(fields[2].trimmed().left(8)), QStringLiteral("ddMMyyyy"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size - 1));
    const bool ncdex = data[size - 1] % 2 == 0;
    std::unique_ptr<files::Reader<commodity::ObligationLine>> reader;
    if (ncdex)
        reader = std::make_unique<commodity::NcdexObligationFile>(ncdexDay(bytes));
    else
        reader = std::make_unique<commodity::McxObligationFile>(fuzz::firstDayOf(bytes));
    fuzz::readAll<commodity::ObligationLine>(*reader, bytes, [&](commodity::ObligationLine&& line) {
        if (!std::isfinite(line.deliverQty) || !std::isfinite(line.receiveQty) || !std::isfinite(line.deliverValue) ||
            !std::isfinite(line.receiveValue))
            std::abort();
        if (ncdex && line.deliverQty == 0 && line.receiveQty == 0)
            std::abort();
    });
    return 0;
}
