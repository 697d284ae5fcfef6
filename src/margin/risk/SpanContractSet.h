#pragma once

#include "SpanFileReader.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace velto::margin::spanfile {

// The contracts a file has given, so that one given twice is refused: the
// margin readers take "the first row" of a contract, and a contract stored
// twice is margined on whichever comes first, or counted twice. A day's file
// runs to hundreds of thousands of options, so each is kept as eight bytes in
// an open-addressed table: its series (underlying, expiry, kind) by number,
// its call or put and its strike in paise.
class ContractSet {
public:
    static constexpr size_t kContractLimit = 2000000;
    static constexpr size_t kSeriesLimit = 100000;

    enum class Added { New, Repeated, Full };

    Added add(const RiskParameterRow& row);

private:
    // No key is all ones: a series' number stays below 2^24.
    static constexpr quint64 kEmpty = ~quint64(0);

    struct Series {
        QString symbol, indexType, callPut;
        QDate expiry;
        bool operator==(const Series&) const = default;
    };

    std::optional<quint64> seriesOf(const RiskParameterRow& row, const QString& callPut);
    bool insert(quint64 key);
    size_t slotOf(quint64 key) const;
    void grow();

    QHash<QString, quint64> ids_;
    Series last_;
    std::optional<quint64> lastId_;
    std::vector<quint64> slots_;
    size_t size_ = 0;
};

}  // namespace velto::margin::spanfile
