#pragma once

#include "SpanContractSet.h"
#include "SpanFileReader.h"
#include "SpanNumbers.h"
#include "XmlTokenizer.h"

#include <QDate>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::margin::spanfile {

// Where the walk stands: the element just opened, as the walk reads it.
enum class At {
    Skipped,  // an element the walk does not read, and all it holds
    Value,    // an element whose text is read
    Root,
    PointInTime,
    ClearingOrg,
    Exchange,
    PhysicalPortfolio,
    Physical,
    PhysicalRiskArray,
    FuturesPortfolio,
    Underlying,  // a portfolio's `undPf`
    Future,
    FutureRiskArray,
    OptionsPortfolio,
    Series,
    Option,
    OptionRiskArray,
    CombinedCommodity,
    SomTiers,
    SomTier,
    SomRate,
    Spread,
    SpreadRate,
};

QString unicode(std::string_view text);

// A date as the files write it (YYYYMMDD or YYYY-MM-DD); none for any other text.
std::optional<QDate> dayOf(std::string_view text);

// Rows that wait for a value a later sibling of their element gives (a
// series' date, a portfolio's underlying, an exchange's code); a file holding
// more of them than this at once is refused rather than read into memory.
constexpr size_t kHeldLimit = 100000;
using Rows = std::vector<RiskParameterRow>;

class Walk {
public:
    Walk(SpanVariant variant, const QDate& fileDay, QIODevice& device, const QString& name,
         const SpanFileReader::Sinks& sinks, files::BadLines& bad)
        : variant_(variant), fileDay_(fileDay), xml_(device), name_(name), sinks_(sinks), bad_(bad) {}

    void run();

private:
    struct Node {
        At at;
        std::string name;
    };

    // The contract or underlying being read; reset as each one opens.
    struct Contract {
        double price = 0;
        bool hasPrice = false;
        std::array<double, 16> riskArray{};
        int arrayValues = 0;  // the `a` of its first `ra`, counted past 16
        bool hasRiskArray = false;
        std::optional<double> delta;
        std::optional<double> strike;
        QString callPut;
        bool hasCallPut = false;
        QDate expiry;
        bool hasExpiry = false;
        QString period;  // a future's `pe`, its expiry where it has no `setlDate`
        bool hasPeriod = false;
        bool refused = false;  // already named as bad
    };
    struct Portfolio {
        QString exchange, symbol;
        bool hasExchange = false, hasSymbol = false, hasUnderlying = false;
        Rows held;
    };
    struct SeriesState {
        QDate expiry;
        bool hasExpiry = false;
        bool refused = false;
        Rows held;
    };
    struct Commodity {
        QString symbol;
        bool hasSymbol = false;
        double somValue = 0;
        bool hasSomValue = false;
        std::optional<double> spreadValue;
        bool spreadWritten = false;
        Rows rows;
    };

    // The kind of record an element belongs to: each kind reads its
    // children, its values and its end in a file of its own.
    struct RecordReader;
    static const RecordReader* readerOf(At at);

    At parent() const { return depth_ == 0 ? At::Skipped : nodes_[depth_ - 1].at; }

    // The path of open elements, and what each of them is to the walk.
    void open(std::string_view name);
    void close();
    At child(std::string_view name);
    void readValue(std::string_view name);
    void ended(At at);

    // The file around the records: its day, its clearing house, its exchanges.
    At fileChild(std::string_view name);
    void readFileValue(std::string_view name, std::string_view text);
    void endOfFileElement(At at);
    void dayOfFile(std::string_view name, std::string_view raw);

    // Underlyings: `phyPf` (BSE's `equityPf`) and its `phy` (`equity`).
    std::string_view physicalPortfolio() const;
    std::string_view physical() const;
    At physicalChild(std::string_view name);
    void readPhysicalValue(std::string_view name, std::string_view text);
    void endPhysical(At at);
    void toExchange(RiskParameterRow row);

    // A contract's `ra`, and an underlying's delta in it.
    At riskArrayChild(std::string_view name);
    void readRiskArrayValue(std::string_view name, std::string_view text);
    void endRiskArray(At at);

    // Futures and options portfolios, and their `undPf`.
    bool optionsPortfolio(std::string_view name) const;
    At portfolioChild(std::string_view name);
    void readPortfolioValue(std::string_view name, std::string_view text);
    void endPortfolio(At at);
    void toPortfolio(RiskParameterRow row);

    // Futures: `fut`.
    At futureChild(std::string_view name);
    void readFutureValue(std::string_view name, std::string_view text);
    void endFuture(At at);

    // Options: `series` and their `opt`.
    At optionChild(std::string_view name);
    void readOptionValue(std::string_view name, std::string_view text);
    void endOption(At at);
    RiskParameterRow optionRow() const;
    void toSeries(RiskParameterRow row);
    void endSeries();

    // Combined commodities: `ccDef`, its short-option minimum and spreads.
    At combinedCommodityChild(std::string_view name);
    void readCombinedCommodityValue(std::string_view name, std::string_view text);
    void endCombinedCommodity(At at);
    void fileEnded();

    // Rows on their way to the sink.
    static RiskParameterRow withSymbol(RiskParameterRow row, const QString& symbol);
    static RiskParameterRow rowOf(const QString& marker, const QString& indexType, const QString& symbol);
    void hold(Rows& rows, RiskParameterRow row);
    void write(const RiskParameterRow& row);
    bool once(const RiskParameterRow& row);

    // Values, read by their column's rule or named as bad.
    std::optional<QString> code(std::string_view name, std::string_view raw, int width);
    double number(std::string_view name, std::string_view text, NumberColumn column);
    std::optional<double> strictNumber(std::string_view name, std::string_view raw);
    double fitted(std::string_view name, std::string_view raw, double value, NumberColumn column);
    QDate expiry(std::string_view name, std::string_view raw, bool& refused);
    void refuse(std::string_view name, const QString& reason, const QString& value = QString());
    void refuse(const QString& name, const QString& reason, const QString& value = QString());
    QString path() const;

    SpanVariant variant_;
    QDate fileDay_;
    XmlTokenizer xml_;
    QString name_;
    const SpanFileReader::Sinks& sinks_;
    files::BadLines& bad_;
    std::vector<Node> nodes_;
    size_t depth_ = 0;  // the nodes of the open path
    int valueDepth_ = 0;
    std::string text_;                    // UTF-8
    QString exchangeCode_;                // the last `exch` of an `exchange`
    std::optional<QString> ownExchange_;  // the `exch` of the `exchange` being read
    std::optional<QString> physicalSymbol_;
    Rows physicalHeld_, exchangeHeld_, commodityHeld_;
    Portfolio portfolio_;
    SeriesState series_;
    Contract contract_;
    Commodity commodity_;
    bool dated_ = false;        // the present pointInTime's date was read
    bool pointInTime_ = false;  // the file has said its day's risk parameters
    ContractSet contracts_;
    bool contractsFull_ = false;
};

}  // namespace velto::margin::spanfile
