// Every position layout on any bytes, read for the day its first line
// names: a refused file or bad lines, never a crash, a hang or a fault, and
// every record carries a value for each of the layout's columns.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "FuzzRead.h"
#include "trades/positions/PositionReader.h"

#include <cstdint>
#include <cstdlib>

using namespace velto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<trades::PositionLayout> layouts = {
        trades::nsePositionLayout(),   trades::nclNsePositionLayout(),  trades::mcxPositionLayout(),
        trades::ncdexPositionLayout(), trades::usePositionLayout(),     trades::bsePositionLayout(),
        trades::icclPositionLayout(),  trades::mcxOpenPositionLayout(), trades::ncdexOpenPositionLayout()};
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size - 1));
    const trades::PositionReader reader(layouts[data[size - 1] % layouts.size()], fuzz::firstDayOf(bytes));
    const qsizetype columns = reader.columns().size();
    fuzz::readAll<trades::PositionRecord>(reader, bytes, [&](trades::PositionRecord&& record) {
        if (qsizetype(record.values.size()) != columns)
            std::abort();
    });
    return 0;
}
