#pragma once

// What the fuzz targets of the line-by-line trade readers share.
#include "trades/readers/LineTradeFrame.h"

#include <QBuffer>
#include <cmath>
#include <cstdlib>

namespace velto::fuzz {

// `bytes` read a line at a time by `frame` as its import reads them, for the
// day of the first line that names one, touching no database; stops on a
// trade whose quantity, price, strike or units is not finite. A line past
// the longest read, or one holding a NUL, is a refused file.
inline void readTradeLines(const trades::LineTradeFrame& frame, const trades::LineLayout& layout,
                           const QString& exchange, const QByteArray& bytes) {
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
            const files::Parsed<trades::LineTrades> read = frame.readSides(layout, fields, exchange, day);
            if (!read)
                continue;
            for (const trades::StagedTrade& t : *read)
                if (!finite(t.quantity) || !finite(t.tradePrice) || !finite(t.strikePrice) || !finite(t.units))
                    std::abort();
        }
    } catch (const files::FileError&) {
    }
}

}  // namespace velto::fuzz
