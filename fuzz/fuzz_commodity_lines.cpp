// Every line-by-line commodity trade reader (MCX's comma-separated and text
// files, NCDEX's two-sided, text and NEAT files, NMCE's) on any bytes, each
// line split and read by its layout as the commodity import reads it,
// touching no database: a refused line or file, never a crash, a hang or a
// fault, and every trade read has a finite quantity and price.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "FuzzTradeLines.h"
#include "commodity/trades/CommodityLineReader.h"
#include "commodity/trades/NcdexCsvFile.h"
#include "commodity/trades/NcdexLineReaders.h"
#include "commodity/trades/NmceFile.h"

#include <cstdint>
#include <memory>
#include <vector>

using namespace velto;

namespace {

struct Reader {
    std::unique_ptr<commodity::CommodityLineReader> frame;
    QString exchange;
};

std::vector<Reader> lineReaders() {
    std::vector<Reader> readers;
    readers.push_back({std::make_unique<commodity::mcximportCSV>(), QStringLiteral("MCX")});
    readers.push_back({std::make_unique<commodity::mcximportTXT>(), QStringLiteral("MCX")});
    readers.push_back({std::make_unique<commodity::ncdexdirectimportCSV>(), QStringLiteral("NCDEX")});
    readers.push_back(
        {std::make_unique<commodity::NcdexTextFile>(commodity::NcdexTextFile::Kind::Text), QStringLiteral("NCDEX")});
    readers.push_back(
        {std::make_unique<commodity::NcdexTextFile>(commodity::NcdexTextFile::Kind::Neat), QStringLiteral("NCDEX")});
    readers.push_back({std::make_unique<commodity::NMCE_Import>(), QStringLiteral("NMCE")});
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Reader> readers = lineReaders();
    if (size == 0)
        return 0;
    const Reader& reader = readers[data[size - 1] % readers.size()];
    trades::ImportParams params;
    params.exchange = reader.exchange;
    const trades::LineLayout layout = reader.frame->layoutFor(params);
    fuzz::readTradeLines(*reader.frame, layout, reader.exchange,
                         QByteArray(reinterpret_cast<const char*>(data), qsizetype(size - 1)));
    return 0;
}
