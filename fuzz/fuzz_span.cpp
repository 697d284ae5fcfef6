// The SPAN walk of "Risk Parameter Import" above its XML tokenizer, on any
// bytes, through the reader the import hands its file to, for the exchange
// the first three letters of the file's first `exch` name (as the import
// reads a file for the exchange it is imported for) and with the File Date
// the seeds carry. Besides
// crashes, hangs and what the sanitizers see, it stops where the walk breaks
// its word: a row handed on after a bad record, a row the table cannot take,
// a bad record that names no line or reason, or a contract handed on twice.
#include "margin/risk/SpanFileReader.h"

#include <QBuffer>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>

using velto::margin::RiskParameterRow;
using velto::margin::SpanExchange;
using velto::margin::SpanFileReader;

namespace {

[[noreturn]] void broken(const char* what, const RiskParameterRow& row) {
    std::fprintf(stderr, "SPAN walk: %s: %s|%s|%s|%s\n", what, qPrintable(row.symbol), qPrintable(row.indexType),
                 qPrintable(row.instrumentType), qPrintable(row.expiry.toString()));
    std::abort();
}

// Whether `value` is stored as NUMBER(precision, scale) holds it.
bool fits(double value, int wholeDigits) {
    return std::isfinite(value) && std::fabs(value) < std::pow(10, wholeDigits);
}

void checkRow(const RiskParameterRow& row) {
    if (row.symbol.size() > 10 || row.callPut.size() > 1)
        broken("a code longer than its column", row);
    if (row.indexType != QLatin1String("FUT") && row.indexType != QLatin1String("OPT"))
        broken("an index type of no kind", row);
    if (!row.instrumentType.isEmpty() && row.instrumentType != QLatin1String("C") &&
        row.instrumentType != QLatin1String("S"))
        broken("a marker of no kind", row);
    bool numbers = fits(row.price, 8) && fits(row.spread, 8);
    for (const double a : row.riskArray)
        numbers = numbers && fits(a, 8);
    if (row.delta)
        numbers = numbers && fits(*row.delta, 3);
    if (row.strike)
        numbers = numbers && fits(*row.strike, 6);
    if (!numbers)
        broken("a number its column cannot hold", row);
}

void read(const QByteArray& bytes, const SpanExchange& exchange) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const QString name = QStringLiteral("fuzz.xml");
    velto::files::BadLines bad;
    // The contracts handed on, by every column that tells one from another.
    std::set<std::tuple<QString, QString, qint64, double, QString>> contracts;
    const SpanFileReader::Sinks sinks{
        [&](const RiskParameterRow& row) {
            if (!bad.isEmpty())
                broken("a row after a bad record", row);
            checkRow(row);
            const bool future = row.indexType == QLatin1String("FUT") && row.instrumentType == QLatin1String("C");
            const bool option = row.indexType == QLatin1String("OPT") && row.expiry.isValid();
            if ((future || option) &&
                !contracts
                     .emplace(row.symbol, row.indexType, row.expiry.toJulianDay(), row.strike.value_or(0), row.callPut)
                     .second)
                broken("a contract handed on twice", row);
        },
        [] {}};
    SpanFileReader(exchange, QDate(2024, 12, 24)).read(device, name, sinks, bad);
    for (const velto::files::BadLine& line : bad.kept())
        if (line.file != name || line.line < 1 || line.reason.isEmpty()) {
            std::fprintf(stderr, "SPAN walk: a bad record of %s, line %lld, reason \"%s\"\n", qPrintable(line.file),
                         static_cast<long long>(line.line), qPrintable(line.reason));
            std::abort();
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray tag("<exch>");
    const qsizetype code = bytes.indexOf(tag);
    const QByteArray exchange = code < 0 ? QByteArray() : bytes.mid(code + tag.size(), 3);
    read(bytes, SpanExchange(QString::fromLatin1(exchange)));
    return 0;
}
