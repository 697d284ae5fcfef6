#include "ClearingBench.h"

#include "../BenchDay.h"
#include "demo/ClearingTradeFile.h"

#include <QFile>

namespace velto::bench {

namespace {

// Written in blocks, as the exchange's file is: the file's size never
// reaches the memory.
void write(const QString& path, qint64 lines, const QByteArray& heading,
           const std::function<QByteArray(const demo::ClearingTradeLine&)>& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block = heading.isEmpty() ? QByteArray() : heading + "\r\n";
    for (qint64 i = 0; i < lines; ++i) {
        block += line(demo::clearingTradeOf(tradeOf(i))) + "\r\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

}  // namespace

std::optional<ClearingBench> clearingBench(const QString& name) {
    if (name == QLatin1String("tr02"))
        return ClearingBench{trades::FileType::Tr02, QStringLiteral("CD_NSE_TR02_26032012_%1.CSV"),
                             [](const QString& path, qint64 lines) {
                                 write(path, lines, {},
                                       [](const demo::ClearingTradeLine& t) { return demo::clearingTradeLine(t); });
                             }};
    if (name == QLatin1String("ncl-tr02"))
        return ClearingBench{trades::FileType::NclTr02, QStringLiteral("NCL_TR02_26032012_%1.CSV"),
                             [](const QString& path, qint64 lines) {
                                 write(path, lines, demo::nclTradeHeading(),
                                       [](const demo::ClearingTradeLine& t) { return demo::nclTradeLine(t); });
                             }};
    return std::nullopt;
}

}  // namespace velto::bench
