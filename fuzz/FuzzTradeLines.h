#pragma once

// What the fuzz targets of the line-by-line trade readers share.
#include "trades/readers/LineTradeFrame.h"

#include <QBuffer>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace velto::fuzz {

// How a line's fields become its trades, for the day the file names.
using SidesOf = std::function<files::Parsed<trades::LineTrades>(const trades::LineLayout& layout,
                                                                const QStringList& fields, const QDate& day)>;

// `bytes` read a line at a time by `layout` and `sides` as an import reads
// them, for the day of the first line that names one, touching no
// database; stops on a trade whose quantity, price, strike or units is not
// finite. A line past the longest read, or one holding a NUL, is a refused
// file.
inline void readTradeLinesBy(const trades::LineLayout& layout, const QByteArray& bytes, const SidesOf& sides) {
    const auto finite = [](const std::optional<double>& value) { return !value || std::isfinite(*value); };
    QBuffer buffer;
    buffer.setData(bytes);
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
            const files::Parsed<trades::LineTrades> read = sides(layout, fields, day);
            if (!read)
                continue;
            for (const trades::StagedTrade& t : *read)
                if (!finite(t.quantity) || !finite(t.tradePrice) || !finite(t.strikePrice) || !finite(t.units))
                    std::abort();
        }
    } catch (const files::FileError&) {
    }
}

// The same through `frame`, the reader of the layout.
inline void readTradeLines(const trades::LineTradeFrame& frame, const trades::LineLayout& layout,
                           const QString& exchange, const QByteArray& bytes) {
    readTradeLinesBy(layout, bytes, [&](const trades::LineLayout& l, const QStringList& fields, const QDate& day) {
        return frame.readSides(l, fields, exchange, day);
    });
}

}  // namespace velto::fuzz
