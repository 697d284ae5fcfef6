// Every line-by-line trade reader of the import screen's dispatch on any
// bytes, each line split and read by its layout as the import reads it,
// touching no database: a refused line or file, never a crash, a hang or a
// fault, and every trade read has a finite quantity and price.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "FuzzTradeLines.h"
#include "trades/ReaderDispatch.h"

#include <cstdint>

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
    fuzz::readTradeLines(*reader.frame(), layout, reader.exchange,
                         QByteArray(reinterpret_cast<const char*>(data), qsizetype(size - 1)));
    return 0;
}
