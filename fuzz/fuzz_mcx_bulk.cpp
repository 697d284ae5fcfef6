// MCX's comma-separated trade file as its bulk-loader import reads it, on
// any bytes: the import's control file parses, and each line, split with
// the loader's quotes and trims and read by the line-by-line reader's rule
// (a side other than 1 or 2 a bad line), touching no database: a refused
// line or file, never a crash, a hang or a fault, and every trade read has
// a finite quantity and price.
#include "FuzzTradeLines.h"
#include "commodity/trades/CommodityLineReader.h"
#include "commodity/trades/McxBulkFile.h"
#include "platform/loader/BulkLoader.h"

#include <cstdint>
#include <cstdlib>

using namespace velto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool controlParses =
        bool(loader::parseControlFile(commodity::sqlfile(QStringLiteral("fuzz.csv"), QStringLiteral("VELTO"))));
    if (!controlParses)
        std::abort();
    static const trades::LineLayout layout = commodity::mcximportCSV_New::lineRule();
    fuzz::readTradeLinesBy(layout, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                           [](const trades::LineLayout& l, const QStringList& fields, const QDate& day) {
                               return commodity::commoditySides(l, fields, QStringLiteral("MCX"), day,
                                                                commodity::mcximportCSV::kTradeFields, {});
                           });
    return 0;
}
