// The carried-forward trades file on any bytes, read as its import reads
// it, for the day its first line's trade date names, with no column
// refusing a value: bad lines or a file of another day, never a crash, a
// hang or a fault; every row has a value for each column and finite
// amounts, and every bad line names a field from 1.
#include "platform/files/Files.h"
#include "trades/editing/CfTradeLines.h"

#include <QBuffer>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velto;

namespace {

QDate firstTradeDay(const QByteArray& bytes) {
    const QStringList fields = QString::fromLatin1(bytes.left(bytes.indexOf('\n'))).split(u',');
    return files::readDate(files::columns(fields.value(22), 1, 11), files::DateForm::DdMonYyyySpaced).valueOr({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer;
    buffer.setData(bytes);
    QList<db::Params> rows;
    files::BadLines bad;
    try {
        files::LineReader lines(buffer, QStringLiteral("fuzz.csv"));
        trades::readCfTradeLines(
            lines, QStringLiteral("fuzz.csv"), firstTradeDay(bytes),
            [](const QString&, const QVariant&) { return QString(); }, rows, bad);
    } catch (const files::FileError&) {
        return 0;
    }
    for (const db::Params& row : rows) {
        if (qsizetype(row.items().size()) != trades::cfTradeColumns().size())
            std::abort();
        for (const auto& item : row.items())
            if (item.second.typeId() == QMetaType::Double && !std::isfinite(item.second.toDouble()))
                std::abort();
    }
    for (const files::BadLine& line : bad.kept())
        if (!line.reason.startsWith(QLatin1String("field ")) || line.reason.startsWith(QLatin1String("field 0")))
            std::abort();
    return 0;
}
