/*
 * Supplies sample trade lines for the line-by-line import layouts, so that one test can be run
 * over all of them. A LayoutSample holds the field values of a good trade and the positions a test
 * is likely to vary; line() overlays changes on those values and trade() turns the result into a
 * comma-separated line. Tests reach the reader either directly, through frame(), or by an import
 * whose parameters come from LineLayoutFixture::paramsFor(). Both have to lead to the same layout,
 * so a sample's procedure and file type belong together.
 */
#pragma once

#include "TradeFixture.h"
#include "trades/ReaderDispatch.h"
#include "trades/readers/LineLayouts.h"

#include <map>

namespace velto::test {

// Each line-by-line layout with one trade of the fixture's day written the
// way its front end writes it: the fields it reads filled, the rest empty
// or as the front end leaves them.
struct LayoutSample {
    const char* procedure;
    trades::FileType type;
    // Length of the whole line, so valid positions run from 0 to fields - 1: FOimportTXT has 26
    // fields and its last value sits at 25.
    int fields;
    // Keyed by position; a position left out stays an empty field, such as 8 to 10 in FOimportTXT.
    std::map<int, QString> values;
    // Where the sample's trade number, user id, client, quantity, buy/sell
    // and trade date sit.
    int tradeNo, userId, client, quantity, buySell, date;

    // Hands the caller a new reader that it owns. The cast is unchecked, so procedure has to name
    // one whose class derives from LineTradeFrame; any other name would give undefined behaviour.
    std::unique_ptr<trades::LineTradeFrame> frame() const {
        auto made = trades::makeProcedure(QString::fromLatin1(procedure));
        return std::unique_ptr<trades::LineTradeFrame>(static_cast<trades::LineTradeFrame*>(made.release()));
    }
    QStringList line(const std::map<int, QString>& changes = {}) const {
        QStringList out(fields);
        for (const auto& [index, value] : values)
            out[index] = value;
        // Applied after the sample's values so that a change wins over them. The index is not
        // checked against fields, so a change past the end is an error of the caller.
        for (const auto& [index, value] : changes)
            out[index] = value;
        return out;
    }
    // A trade of the sample with its own number, client, side and quantity.
    QString trade(qint64 no, const QString& clientCode, bool buy = true, int qty = 2,
                  std::map<int, QString> changes = {}) const {
        // emplace leaves an existing key alone, so an entry the caller passed in changes for one
        // of these four positions wins over the matching argument. For FOimportFTP, trade(7,
        // "CL002", false, 5) puts 7 in field 0, CL002 in 16, 2 (a sale) in 12 and 5 in 13.
        changes.emplace(tradeNo, QString::number(no));
        changes.emplace(client, clientCode);
        changes.emplace(buySell, buy ? QStringLiteral("1") : QStringLiteral("2"));
        changes.emplace(quantity, QString::number(qty));
        // Fields are joined without quoting, so a comma inside a value would shift every field
        // after it.
        return line(changes).join(QLatin1Char(','));
    }
};

inline const std::vector<LayoutSample>& layoutSamples() {
    using F = trades::FileType;
    // The six numbers closing each entry are positions in the order tradeNo, userId, client,
    // quantity, buySell, date, with quantity ahead of buySell although it follows it in the line.
    // They differ between layouts: FOimport_FastTrd takes the user id from field 16, "777-FT", not
    // from the 777 in field 10. Built once on first use and kept to the end of the program, so
    // references to a sample stay valid.
    static const std::vector<LayoutSample> samples = {
        {"FOimportFTP",
         F::FtpFile,
         25,
         {{0, "1001"},
          {1, "11"},
          {2, "USDINR"},
          {3, "FUTCUR"},
          {4, "28 MAR 2012"},
          {5, "0"},
          {6, "XX"},
          {7, "1"},
          {8, "OPEN"},
          {9, "N"},
          {10, "777"},
          {11, "0"},
          {12, "1"},
          {13, "2"},
          {14, "51.2500"},
          {15, "1"},
          {16, "CL001"},
          {17, "12345"},
          {18, "N"},
          {19, "26 MAR 2012 10:15:01"},
          {20, "26 MAR 2012 10:15:01"},
          {21, "1100000000001001"},
          {22, "NIL"},
          {23, "26 MAR 2012 10:15:00"},
          {24, "111111111111000"}},
         0,
         10,
         16,
         13,
         12,
         23},
        {"FOimportTXT",
         F::SingleTerminal,
         26,
         {{0, "1001"},
          {1, "11"},
          {2, "FUTCUR"},
          {3, "USDINR"},
          {4, "28MAR2012"},
          {5, "0"},
          {6, "XX"},
          {7, "1"},
          {11, "777"},
          {13, "1"},
          {14, "2"},
          {15, "51.2500"},
          {17, "CL001"},
          {18, "12345"},
          {22, "26 MAR 2012 10:15:01"},
          {23, "1100000000001001"},
          {25, "26 MAR 2012 10:15:00"}},
         0,
         11,
         17,
         14,
         13,
         22},
        {"FOimportTXT_Now",
         F::NowFile,
         24,
         {{0, "1001"},
          {1, "11"},
          {2, "USDINR"},
          {3, "FUTCUR"},
          {4, "28MAR2012"},
          {5, "0"},
          {6, "XX"},
          {10, "777"},
          {12, "1"},
          {13, "2"},
          {14, "51.2500"},
          {16, "CL001-NOW"},
          {17, "12345"},
          {19, "26 MAR 2012 10:15:01"},
          {21, "1100000000001001"},
          {23, "26 MAR 2012 10:15:00"}},
         0,
         10,
         16,
         13,
         12,
         19},
        {"FOimportTXT_Notis",
         F::NotisFile,
         27,
         {{0, "1001"},
          {1, "11"},
          {2, "FUTCUR"},
          {3, "USDINR"},
          {4, "28MAR2012"},
          {5, "0"},
          {6, "XX"},
          {11, "777"},
          {13, "1"},
          {14, "2"},
          {15, "51.2500"},
          {17, "CL001"},
          {18, "12345"},
          {21, "26 Mar 2012 10:15:01"},
          {23, "1100000000001001"},
          {25, "26 Mar 2012 10:15:00"},
          {26, "111111111111000"}},
         0,
         11,
         17,
         14,
         13,
         21},
        {"FOimport_FastTrd",
         F::FastTrade,
         24,
         {{0, "1001"},
          {1, "11"},
          {2, "USDINR"},
          {3, "FUTCUR"},
          {4, "28 MAR 2012"},
          {5, "0"},
          {6, "XX"},
          {10, "777"},
          {12, "1"},
          {13, "2"},
          {14, "51.2500"},
          {16, "777-FT"},
          {17, "CL001"},
          {20, "26 MAR 2012 10:15:01"},
          {21, "1100000000001001"},
          {23, "26 MAR 2012 10:15:00"}},
         0,
         16,
         17,
         13,
         12,
         23},
        {"FOimport_Greek",
         F::Greek,
         23,
         {{0, "1001"},
          {1, "11"},
          {2, "FUTCUR"},
          {3, "USDINR"},
          {4, "28 MAR 2012"},
          {5, "0"},
          {6, ""},
          {10, "777"},
          {12, "1"},
          {13, "2"},
          {14, "51.2500"},
          {16, "CL001"},
          {17, "12345"},
          {20, "26 MAR 2012 10:15:01"},
          {21, "26 MAR 2012 10:15:00"},
          {22, "1100000000001001"}},
         0,
         10,
         16,
         13,
         12,
         20},
        {"FOimport_corvex",
         F::CorvexBackoffice,
         28,
         {{0, "1001"},
          {1, "11"},
          {2, "FUTCUR"},
          {3, "USDINR"},
          {4, "28MAR2012"},
          {5, "0"},
          {6, "XX"},
          {12, "777"},
          {14, "1"},
          {15, "2"},
          {16, "51.2500"},
          {18, "CL001"},
          {19, "12345"},
          {22, "26 MAR 2012 10:15:01"},
          {24, "1100000000001001"},
          {26, "26 MAR 2012 10:15:00"},
          {27, " 111111111111000"}},
         0,
         12,
         18,
         15,
         14,
         22},
    };
    return samples;
}

class LineLayoutFixture : public TradeFixture {
protected:
    // The file type has to match the layout the file at path was written in, since the sample is
    // the only link between the two. Everything but the type and speedy stays as the trade fixture
    // sets it.
    trades::ImportParams paramsFor(const LayoutSample& sample, const QString& path) const {
        trades::ImportParams p = params(path);
        p.fileType = sample.type;
        p.speedy = false;
        return p;
    }
};

}  // namespace velto::test
