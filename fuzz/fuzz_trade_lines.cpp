// Every line-by-line trade reader of the import screen's dispatch on any
// bytes, each line split and read by its layout as the import reads it,
// touching no database: a refused line or file, never a crash, a hang or a
// fault, and every trade read has a finite quantity and price.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "trades/ReaderDispatch.h"
#include "trades/readers/LineTradeFrame.h"

#include <QBuffer>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velto;

namespace {

struct Reader {
    std::unique_ptr<trades::TradeImportProcedure> procedure;
    QString exchange;
    trades::FileType type;
    const trades::LineTradeFrame* frame() const { return dynamic_cast<const trades::LineTradeFrame*>(procedure.get()); }
};

std::vector<Reader> lineReaders() {
    std::vector<Reader> readers;
    for (const trades::DispatchRow& row : trades::dispatchTable())
        for (const trades::DispatchRoute& route : row.routes) {
            Reader reader{trades::makeProcedure(QString::fromLatin1(route.plain ? route.plain : route.speedy)),
                          QString::fromLatin1(route.exchange ? route.exchange : "NSE"),
                          row.types.empty() ? trades::FileType::FtpFile : row.types.front()};
            if (reader.frame())
                readers.push_back(std::move(reader));
        }
    return readers;
}

bool finite(const std::optional<double>& value) { return !value || std::isfinite(*value); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Reader> readers = lineReaders();
    if (size == 0 || readers.empty())
        return 0;
    const Reader& reader = readers[data[size - 1] % readers.size()];
    trades::ImportParams params;
    params.exchange = reader.exchange;
    params.fileType = reader.type;
    params.jov = (data[size - 1] & 0x80) != 0;
    const trades::LineLayout layout = reader.frame()->layoutFor(params);
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size - 1));
    try {
        files::LineReader lines(buffer, QStringLiteral("fuzz.txt"));
        files::Line line;
        QStringList fields;
        QDate day;
        while (lines.next(line)) {
            if (trades::LineTradeFrame::splitLine(layout, fields, line.text) || fields.size() < layout.fieldsRead)
                continue;
            if (!day.isValid())
                day = trades::LineTradeFrame::lineDate(layout, fields);
            const files::Parsed<trades::LineTrades> read =
                reader.frame()->readSides(layout, fields, reader.exchange, day);
            if (!read)
                continue;
            for (const trades::StagedTrade& t : *read)
                if (!finite(t.quantity) || !finite(t.tradePrice) || !finite(t.strikePrice) || !finite(t.units))
                    std::abort();
        }
    } catch (const files::FileError&) {
        // A line past the longest read, or one holding a NUL: a refused file.
    }
    return 0;
}
