/*
 * Maps a layout name from the command line to what the import bench needs to run it: the exchange,
 * the file type, the file name and a function that generates the file. Each generator passes its
 * own line formatter to write, which feeds it the trades of tradeOf in order, so all layouts carry
 * the same trades. In the file names %1 stands for the line count, filled in by the caller.
 */
#include "LayoutBench.h"

#include "../BenchDay.h"
#include "demo/files/ClearingTradeFile.h"
#include "demo/files/CurrencyTradeFiles.h"
#include "demo/files/LineSink.h"

namespace velto::bench {

namespace {

using Line = std::function<QByteArray(const demo::NseTradeLine&)>;

// Streamed, as the exchange's file is: its size never reaches the memory.
void write(const QString& path, qint64 lines, const QByteArray& heading, const Line& line,
           const QByteArray& trailer = {}) {
    demo::LineSink out(path);
    // An empty heading or trailer means none: no blank line is written in its place.
    if (!heading.isEmpty())
        out.line(heading);
    for (qint64 i = 0; i < lines; ++i)
        out.line(line(tradeOf(i)));
    if (!trailer.isEmpty())
        out.line(trailer);
}

LayoutBench layout(const char* exchange, trades::FileType type, const char* fileName, const Line& line,
                   bool lineReader = true) {
    // The formatter is captured by copy, because the generator is called long after this function
    // has returned.
    return {QString::fromLatin1(exchange), type, QString::fromLatin1(fileName),
            [line](const QString& path, qint64 lines) { write(path, lines, {}, line); }, lineReader};
}

}  // namespace

std::optional<LayoutBench> layoutBench(const QString& name) {
    using T = trades::FileType;
    if (name == QLatin1String("tr02")) {
        LayoutBench tr02 = layout("NSE", T::Tr02, "CD_NSE_TR02_26032012_%1.CSV", [](const demo::NseTradeLine& t) {
            return demo::clearingTradeLine(demo::clearingTradeOf(t));
        });
        // The line-by-line run reads the same file as this other type; layouts that leave it unset
        // use their one type for both runs.
        tr02.lineFileType = T::Tr01;
        return tr02;
    }
    if (name == QLatin1String("ncl-tr02"))
        return LayoutBench{QStringLiteral("NSE"), T::NclTr02, QStringLiteral("NCL_TR02_26032012_%1.CSV"),
                           [](const QString& path, qint64 lines) {
                               write(path, lines, demo::nclTradeHeading(), [](const demo::NseTradeLine& t) {
                                   return demo::nclTradeLine(demo::clearingTradeOf(t));
                               });
                           }};
    if (name == QLatin1String("mcx"))
        return layout("MCX", T::FtpFile, "MCX-SX_Trd20120326_%1.CSV", demo::mcxTradeLine);
    if (name == QLatin1String("mcx-greek"))
        return LayoutBench{QStringLiteral("MCX"), T::Greek, QStringLiteral("Greek_26032012_%1.TXT"),
                           [](const QString& path, qint64 lines) {
                               // The trailer depends on the number of lines, so it is made for
                               // each file.
                               write(path, lines, {}, demo::mcxGreekTradeLine, demo::mcxGreekTrailer(lines));
                           },
                           true};
    if (name == QLatin1String("use"))
        return layout("USE", T::FtpFile, "USE_TRD_26032012_%1.CSV", demo::useTradeLine);
    if (name == QLatin1String("bse"))
        return layout("BSE", T::FtpFile, "BSE_TRD_26032012_%1.CSV", demo::bseTradeLine);
    // The caller then takes the argument as an ordinary one, such as a size, and uses the default
    // NSE file.
    return std::nullopt;
}

}  // namespace velto::bench
