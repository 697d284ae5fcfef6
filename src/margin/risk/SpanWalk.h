#pragma once

#include "SpanContractSet.h"
#include "SpanFileReader.h"
#include "SpanNumbers.h"
#include "XmlTokenizer.h"

#include <QDate>
#include <QSet>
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
    ListedPortfolio,  // a portfolio the walk does not read: its `pfId` alone
    PhysicalPortfolio,
    Physical,
    PhysicalRiskArray,
    FuturesPortfolio,
    Underlying,          // a portfolio's `undPf`
    UnderlyingContract,  // a future's or a series' `undC`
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
// series' date, a portfolio's underlying); a file holding more of them than
// this at once is refused rather than read into memory. The underlying
// contracts a file lists, and those its records name before they are
// listed, are bounded alike.
constexpr size_t kHeldLimit = 100000;
using Rows = std::vector<RiskParameterRow>;

class Walk {
public:
    Walk(const SpanExchange& exchange, const QDate& fileDay, QIODevice& device, const QString& name,
         const SpanFileReader::Sinks& sinks, files::BadLines& bad)
        : exchange_(exchange), fileDay_(fileDay), xml_(device), name_(name), sinks_(sinks), bad_(bad) {}

    void run();

private:
    struct Node {
        At at;
        std::string name;
    };

    // The contract or underlying being read; reset as each one opens.
    struct Contract {
        QString id;  // its `cId`, by which other records name it
        bool hasId = false;
        double price = 0;
        bool hasPrice = false;
        std::array<double, 16> riskArray{};
        int arrayValues = 0;  // the `a` of its `ra`, counted past 16
        bool hasRiskArray = false;
        bool riskArrayRepeated = false;  // already named as given twice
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
        QString symbol;
        bool hasSymbol = false, hasUnderlying = false;
        Rows held;
    };
    // The portfolio being read, as other records name its contracts: its
    // `pfId` and the `cId` of each future or underlying in it.
    struct Listing {
        QString id;
        bool hasId = false;
        std::vector<QString> contracts;
    };
    // An underlying contract a record names, and where it does.
    struct Reference {
        QString portfolio, contract;
        bool hasPortfolio = false, hasContract = false;
        qint64 line = 0;
        QString path;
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
    void exchangeOfFile(std::string_view name, std::string_view raw);
    void checkExchange(std::string_view name, std::string_view raw);
    void clearingHouseOfFile(std::string_view name, std::string_view raw);

    // Underlyings: `phyPf` (BSE's `equityPf`) and its `phy` (`equity`).
    std::string_view physicalPortfolio() const;
    std::string_view physical() const;
    At physicalChild(std::string_view name);
    void readPhysicalValue(std::string_view name, std::string_view text);
    void endPhysical(At at);

    // A contract's `ra`, and an underlying's delta in it.
    At riskArrayChild(std::string_view name);
    void readRiskArrayValue(std::string_view name, std::string_view text);
    void endRiskArray(At at);
    bool refusedWithoutRiskArray(const QString& contract);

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
    bool optionInItsSense();
    void toSeries(RiskParameterRow row);
    void endSeries();

    // Combined commodities: `ccDef`, its short-option minimum and spreads.
    At combinedCommodityChild(std::string_view name);
    void readCombinedCommodityValue(std::string_view name, std::string_view text);
    void endCombinedCommodity(At at);

    // The contracts a file lists and those its records name (`undC`).
    At portfolioOf(std::string_view name);
    void listContract();
    void endListing(At at);
    At underlyingContract();
    At listingChild(std::string_view name);
    void readListingValue(std::string_view name, std::string_view text);
    void endListingElement(At at);
    void listedByTheFile();
    static QString contractKey(const QString& portfolio, const QString& contract);

    // A record element the layout never puts under the present one.
    bool misplaced(std::string_view name) const;

    // Rows on their way to the sink.
    static RiskParameterRow withSymbol(RiskParameterRow row, const QString& symbol);
    static RiskParameterRow rowOf(const QString& marker, const QString& indexType, const QString& symbol);
    void hold(Rows& rows, RiskParameterRow row);
    void write(const RiskParameterRow& row);
    bool once(const RiskParameterRow& row);

    // Values, read by their column's rule or named as bad.
    std::optional<QString> code(std::string_view name, std::string_view raw, int width);
    double number(std::string_view name, std::string_view text, NumberColumn column);
    std::optional<double> readNumber(std::string_view name, std::string_view text, NumberColumn column);
    double price(std::string_view name, std::string_view text);
    double strike(std::string_view name, std::string_view text);
    std::optional<double> strictNumber(std::string_view name, std::string_view raw);
    std::optional<double> fitted(std::string_view name, std::string_view raw, double value, NumberColumn column);
    QDate expiry(std::string_view name, std::string_view raw, bool& refused);
    void refuse(std::string_view name, const QString& reason, const QString& value = QString());
    void refuse(const QString& name, const QString& reason, const QString& value = QString());
    QString path() const;

    const SpanExchange& exchange_;
    QDate fileDay_;
    XmlTokenizer xml_;
    QString name_;
    const SpanFileReader::Sinks& sinks_;
    files::BadLines& bad_;
    std::vector<Node> nodes_;
    size_t depth_ = 0;  // the nodes of the open path
    int valueDepth_ = 0;
    std::string text_;  // UTF-8
    std::optional<QString> physicalSymbol_;
    Rows physicalHeld_;
    Portfolio portfolio_;
    Listing listing_;
    Reference reference_;
    QSet<QString> listed_;            // the futures and underlyings, by portfolio and contract
    QSet<QString> portfoliosPassed_;  // the portfolios the walk does not read, whose contracts it cannot tell
    std::vector<Reference> unresolved_;
    bool listingFull_ = false;
    SeriesState series_;
    Contract contract_;
    Commodity commodity_;
    bool dated_ = false;        // the present pointInTime's date was read
    bool pointInTime_ = false;  // the file has said its day's risk parameters
    bool exchangeNamed_ = false;
    bool clearingHouseNamed_ = false;  // by the present clearingOrg
    ContractSet contracts_;
    bool contractsFull_ = false;
};

}  // namespace velto::margin::spanfile
