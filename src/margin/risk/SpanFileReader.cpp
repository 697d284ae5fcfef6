#include "SpanFileReader.h"

#include "common/Rounding.h"

#include "XmlTokenizer.h"
#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace velto::margin {

SpanVariant spanVariantOf(const QString& exchange) {
    if (exchange == QLatin1String("BSE"))
        return SpanVariant::Bse;
    if (exchange == QLatin1String("USE"))
        return SpanVariant::Use;
    return SpanVariant::Standard;
}

namespace {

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

// The widths of the table's columns: codes in characters, numbers as
// NUMBER(precision, scale).
constexpr int kExchangeWidth = 6;
constexpr int kSymbolWidth = 10;
struct NumberColumn {
    int precision, scale;
};
constexpr NumberColumn kValue{14, 6};  // prices, risk arrays, spreads
constexpr NumberColumn kDelta{9, 6};
constexpr NumberColumn kStrike{8, 2};
// The first number each column's integer digits cannot hold, by their count.
constexpr double kLimits[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

struct Node {
    At at;
    std::string name;
};

// A value the files write as a plain decimal ("84.5", "-0.123456"), read
// without the general reader's pattern: some twenty of them an option.
struct PlainDecimal {
    double value = 0;
    int fractionDigits = 0;
    int significantDigits = 0;
};

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

QString unicode(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The text when it is blanks, a sign, digits and at most one point with
// digits on both sides, then blanks; none for any other text.
std::optional<PlainDecimal> plainDecimal(std::string_view text) {
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // The reader takes a minus but no plus.
    size_t at = 0;
    if (text.starts_with('+'))
        text.remove_prefix(1);
    else if (text.starts_with('-'))
        at = 1;
    PlainDecimal d;
    bool digits = false, point = false, leading = true;
    double mantissa = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = true;
            mantissa = mantissa * 10 + (c - '0');
            if (c != '0' || !leading) {
                leading = false;
                ++d.significantDigits;
            }
            if (point)
                ++d.fractionDigits;
        } else if (c == '.' && !point && digits) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits || (point && d.fractionDigits == 0) || text.size() > 32)
        return std::nullopt;
    // Digits and a power of ten that a double holds exactly divide to the
    // nearest double, as the general reader would round the text.
    constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (d.significantDigits <= 15 && d.fractionDigits <= 15) {
        d.value = (text.starts_with('-') ? -mantissa : mantissa) / kTens[d.fractionDigits];
        return d;
    }
    if (std::from_chars(text.data(), text.data() + text.size(), d.value).ec != std::errc())
        return std::nullopt;
    return d;
}

// The contract or underlying being read; reset as each one opens.
struct Contract {
    double price = 0;
    bool hasPrice = false;
    std::array<double, 16> riskArray{};
    int arrayValues = 0;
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

// Rows that wait for a value a later sibling of their element gives (a
// series' date, a portfolio's underlying, an exchange's code); a file holding
// more of them than this at once is refused rather than read into memory.
constexpr size_t kHeldLimit = 100000;
using Rows = std::vector<RiskParameterRow>;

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

    Added add(const RiskParameterRow& row) {
        if (size_ >= kContractLimit)
            return Added::Full;
        const QString& callPut = row.callPut;
        const quint64 kind = callPut.isEmpty()               ? 0
                             : callPut == QLatin1String("C") ? 1
                             : callPut == QLatin1String("P") ? 2
                                                             : 3;
        const std::optional<quint64> series = seriesOf(row, kind == 3 ? callPut : QString());
        if (!series)
            return Added::Full;
        // A strike is kept to 2 places below a million: 28 bits with its sign.
        const quint64 strike = quint64(velto::paise(row.strike.value_or(0))) & ((quint64(1) << 38) - 1);
        return insert(*series << 40 | kind << 38 | strike) ? Added::New : Added::Repeated;
    }

private:
    // No key is all ones: a series' number stays below 2^24.
    static constexpr quint64 kEmpty = ~quint64(0);

    struct Series {
        QString exchange, symbol, indexType, callPut;
        QDate expiry;
        bool operator==(const Series&) const = default;
    };

    // Consecutive contracts are mostly of one series: the last is kept at hand.
    std::optional<quint64> seriesOf(const RiskParameterRow& row, const QString& callPut) {
        const Series series{row.exchange, row.symbol, row.indexType, callPut, row.expiry};
        if (lastId_ && series == last_)
            return lastId_;
        const QString text = QStringList{series.exchange, series.symbol, series.indexType, series.callPut,
                                         QString::number(series.expiry.toJulianDay())}
                                 .join(QChar(0x1F));
        auto id = ids_.constFind(text);
        if (id == ids_.cend()) {
            if (size_t(ids_.size()) >= kSeriesLimit)
                return std::nullopt;
            id = ids_.insert(text, quint64(ids_.size()));
        }
        last_ = series;
        lastId_ = *id;
        return lastId_;
    }

    bool insert(quint64 key) {
        if ((size_ + 1) * 2 > slots_.size())
            grow();
        for (size_t at = slotOf(key);; at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at] == key)
                return false;
            if (slots_[at] == kEmpty) {
                slots_[at] = key;
                ++size_;
                return true;
            }
        }
    }

    size_t slotOf(quint64 key) const {
        key ^= key >> 31;
        key *= 0xBF58476D1CE4E5B9ull;
        key ^= key >> 29;
        return size_t(key) & (slots_.size() - 1);
    }

    void grow() {
        std::vector<quint64> old =
            std::exchange(slots_, std::vector<quint64>(std::max<size_t>(1024, slots_.size() * 2), kEmpty));
        size_ = 0;
        for (const quint64 key : old)
            if (key != kEmpty)
                insert(key);
    }

    QHash<QString, quint64> ids_;
    Series last_;
    std::optional<quint64> lastId_;
    std::vector<quint64> slots_;
    size_t size_ = 0;
};

class Walk {
public:
    Walk(SpanVariant variant, const QDate& fileDay, QIODevice& device, const QString& name,
         const SpanFileReader::Sinks& sinks, files::BadLines& bad)
        : variant_(variant), fileDay_(fileDay), xml_(device), name_(name), sinks_(sinks), bad_(bad) {}

    void run() {
        for (;;) {
            switch (xml_.next()) {
            case XmlTokenizer::Token::StartElement:
                open(xml_.name());
                break;
            case XmlTokenizer::Token::EndElement:
                close();
                break;
            case XmlTokenizer::Token::Characters:
                if (valueDepth_ > 0)
                    text_.append(xml_.text());
                break;
            case XmlTokenizer::Token::End:
                fileEnded();
                return;
            case XmlTokenizer::Token::Error:
                bad_.add({name_, xml_.lineNumber(), path(),
                          QStringLiteral("no XML the parser reads: %1").arg(xml_.errorString())});
                return;
            }
        }
    }

private:
    At parent() const { return depth_ == 0 ? At::Skipped : nodes_[depth_ - 1].at; }

    bool optionsPortfolio(std::string_view name) const {
        switch (variant_) {
        case SpanVariant::Standard:
            return name == "oopPf";
        case SpanVariant::Use:
            return name == "ooePf";
        case SpanVariant::Bse:
            return name == "oopPf" || name == "ooePf";
        }
        return false;
    }
    std::string_view physicalPortfolio() const { return variant_ == SpanVariant::Bse ? "equityPf" : "phyPf"; }
    std::string_view physical() const { return variant_ == SpanVariant::Bse ? "equity" : "phy"; }

    // What the element `name` opened under the present one is to the walk.
    At child(std::string_view name) {
        if (parent() == At::Root && name == "pointInTime")
            dated_ = false;
        const auto value = [&](std::initializer_list<std::string_view> names) {
            for (const std::string_view each : names)
                if (name == each)
                    return true;
            return false;
        };
        switch (parent()) {
        case At::Root:
            return name == "pointInTime" ? At::PointInTime : At::Skipped;
        case At::PointInTime:
            if (name == "date")
                return At::Value;
            return name == "clearingOrg" ? At::ClearingOrg : At::Skipped;
        case At::ClearingOrg:
            if (name == "exchange") {
                ownExchange_.reset();
                return At::Exchange;
            }
            if (name == "ccDef") {
                commodity_ = {};
                return At::CombinedCommodity;
            }
            return At::Skipped;
        case At::Exchange:
            if (name == "exch")
                return At::Value;
            if (name == physicalPortfolio()) {
                physicalSymbol_.reset();
                return At::PhysicalPortfolio;
            }
            if (name == "futPf" || optionsPortfolio(name)) {
                portfolio_ = {};
                return name == "futPf" ? At::FuturesPortfolio : At::OptionsPortfolio;
            }
            return At::Skipped;
        case At::PhysicalPortfolio:
            if (name == "pfCode")
                return At::Value;
            if (name == physical()) {
                contract_ = {};
                return At::Physical;
            }
            return At::Skipped;
        case At::Physical:
            if (name == "p")
                return At::Value;
            return name == "ra" ? At::PhysicalRiskArray : At::Skipped;
        case At::PhysicalRiskArray:
        case At::OptionRiskArray:
        case At::FutureRiskArray:
            if (name == "a" || (name == "d" && parent() == At::PhysicalRiskArray))
                return At::Value;
            return At::Skipped;
        case At::FuturesPortfolio:
        case At::OptionsPortfolio:
            if (name == "undPf")
                return At::Underlying;
            if (name == std::string_view(parent() == At::FuturesPortfolio ? "fut" : "series")) {
                contract_ = {};
                series_ = {};
                return parent() == At::FuturesPortfolio ? At::Future : At::Series;
            }
            return At::Skipped;
        case At::Underlying:
            return value({"exch", "pfCode"}) ? At::Value : At::Skipped;
        case At::Future:
            if (value({"p", "setlDate", "pe"}))
                return At::Value;
            return name == "ra" ? At::FutureRiskArray : At::Skipped;
        case At::Series:
            if (name == "setlDate")
                return At::Value;
            if (name == "opt") {
                contract_ = {};
                contract_.refused = series_.refused;
                return At::Option;
            }
            return At::Skipped;
        case At::Option:
            if (value({"o", "k", "p", "d"}))
                return At::Value;
            return name == "ra" ? At::OptionRiskArray : At::Skipped;
        case At::CombinedCommodity:
            if (name == "cc")
                return At::Value;
            if (name == "somTiers") {
                commodity_.somValue = 0;
                commodity_.hasSomValue = false;
                return At::SomTiers;
            }
            if (name == "dSpread") {
                commodity_.spreadValue.reset();
                return At::Spread;
            }
            return At::Skipped;
        case At::SomTiers:
            return name == "tier" ? At::SomTier : At::Skipped;
        case At::SomTier:
            return name == "rate" ? At::SomRate : At::Skipped;
        case At::SomRate:
        case At::SpreadRate:
            return name == "val" ? At::Value : At::Skipped;
        case At::Spread:
            return name == "rate" ? At::SpreadRate : At::Skipped;
        case At::Value:
        case At::Skipped:
            return At::Skipped;
        }
        return At::Skipped;
    }

    // The nodes of the path are kept from element to element, their names'
    // storage reused: a file holds millions of elements.
    void open(std::string_view name) {
        const At at = depth_ == 0 ? At::Root : child(name);
        if (nodes_.size() == depth_)
            nodes_.emplace_back();
        Node& node = nodes_[depth_++];
        node.at = at;
        node.name.assign(name);
        if (at == At::Value || valueDepth_ > 0) {
            if (valueDepth_++ == 0)
                text_.clear();
        }
    }

    void close() {
        if (depth_ == 0)
            return;
        if (valueDepth_ > 0)
            --valueDepth_;
        const Node& node = nodes_[depth_ - 1];
        if (node.at == At::Value && valueDepth_ == 0) {
            --depth_;
            readValue(node.name);
            return;
        }
        ended(node.at);
        --depth_;
    }

    // The text of a value element, `name`, under the element that holds it.
    void readValue(std::string_view name) {
        const std::string_view text = text_;
        switch (parent()) {
        case At::PointInTime:
            if (!dated_) {
                dated_ = true;
                dayOfFile(name, text);
            }
            break;
        case At::Exchange:
            if (auto exch = code(name, text, kExchangeWidth)) {
                exchangeCode_ = *exch;
                ownExchange_ = *exch;
            }
            break;
        case At::PhysicalPortfolio:
            if (auto symbol = code(name, text, kSymbolWidth))
                physicalSymbol_ = *symbol;
            break;
        case At::Physical:
        case At::Future:
            if (name == "p" && !contract_.hasPrice) {
                contract_.hasPrice = true;
                contract_.price = number(name, text, kValue);
            } else if (name == "setlDate" && !contract_.hasExpiry) {
                contract_.hasExpiry = true;
                contract_.expiry = expiry(name, text, contract_.refused);
            } else if (name == "pe" && !contract_.hasPeriod) {
                contract_.hasPeriod = true;
                contract_.period = unicode(text);
            }
            break;
        case At::PhysicalRiskArray:
            if (name == "d") {
                if (!contract_.delta)
                    contract_.delta = number(name, text, kDelta);
                break;
            }
            [[fallthrough]];
        case At::FutureRiskArray:
        case At::OptionRiskArray:
            if (!contract_.hasRiskArray && contract_.arrayValues < 16)
                contract_.riskArray[contract_.arrayValues++] = number(name, text, kValue);
            break;
        case At::Underlying:
            if (name == "exch" && !portfolio_.hasExchange) {
                portfolio_.hasExchange = true;
                portfolio_.exchange = code(name, text, kExchangeWidth).value_or(QString());
            } else if (name == "pfCode" && !portfolio_.hasSymbol) {
                portfolio_.hasSymbol = true;
                portfolio_.symbol = code(name, text, kSymbolWidth).value_or(QString());
            }
            break;
        case At::Series:
            if (!series_.hasExpiry) {
                series_.hasExpiry = true;
                series_.expiry = expiry(name, text, series_.refused);
            }
            break;
        case At::Option:
            readOption(name, text);
            break;
        case At::CombinedCommodity:
            if (!commodity_.hasSymbol) {
                commodity_.hasSymbol = true;
                commodity_.symbol = code(name, text, kSymbolWidth).value_or(QString());
            }
            break;
        case At::SomRate:
            if (!commodity_.hasSomValue) {
                commodity_.hasSomValue = true;
                commodity_.somValue = number(name, text, kValue);
            }
            break;
        case At::SpreadRate:
            if (!commodity_.spreadValue)
                commodity_.spreadValue = number(name, text, kValue);
            break;
        default:
            break;
        }
    }

    void readOption(std::string_view name, std::string_view text) {
        if (name == "o" && !contract_.hasCallPut) {
            contract_.hasCallPut = true;
            contract_.callPut = code(name, text, 1).value_or(QString());
        } else if (name == "k" && !contract_.strike) {
            contract_.strike = number(name, text, kStrike);
        } else if (name == "p" && !contract_.hasPrice) {
            contract_.hasPrice = true;
            // USE quotes its option premiums in thousandths of a rupee.
            if (variant_ != SpanVariant::Use)
                contract_.price = number(name, text, kValue);
            else if (const std::optional<double> premium = strictNumber(name, text))
                contract_.price = fitted(name, text, *premium / 1000, kValue);
        } else if (name == "d" && !contract_.delta) {
            contract_.delta = number(name, text, kDelta);
        }
    }

    // The end of a container the walk reads. A contract's rows are made at
    // its end, whatever the order of its children, and wait where a value of
    // theirs stands in a later sibling of the contract.
    void ended(At at) {
        switch (at) {
        case At::PhysicalRiskArray:
        case At::FutureRiskArray:
        case At::OptionRiskArray:
            contract_.hasRiskArray = true;
            break;
        case At::Physical:
            if (contract_.hasRiskArray) {
                RiskParameterRow row = rowOf(QStringLiteral("C"), QStringLiteral("OPT"), QString());
                row.price = contract_.price;
                row.riskArray = contract_.riskArray;
                row.delta = contract_.delta.value_or(0);
                row.strike = 0;
                if (physicalSymbol_)
                    toExchange(withSymbol(std::move(row), *physicalSymbol_));
                else
                    hold(physicalHeld_, std::move(row));
            }
            break;
        case At::PhysicalPortfolio:
            for (RiskParameterRow& row : std::exchange(physicalHeld_, {}))
                toExchange(withSymbol(std::move(row), physicalSymbol_.value_or(QString())));
            break;
        case At::Exchange:
            for (RiskParameterRow& row : std::exchange(exchangeHeld_, {})) {
                row.exchange = ownExchange_.value_or(exchangeCode_);
                write(row);
            }
            break;
        case At::Future:
            endFuture();
            break;
        case At::Option:
            if (contract_.hasRiskArray) {
                if (!contract_.hasPrice)
                    return refuse(QString(), QStringLiteral("an option without its price (p)"));
                toSeries(optionRow());
            }
            break;
        case At::Series:
            endSeries();
            break;
        case At::Underlying:
            portfolio_.hasUnderlying = true;
            for (RiskParameterRow& row : std::exchange(portfolio_.held, {}))
                toPortfolio(std::move(row));
            break;
        case At::PointInTime:
            if (fileDay_.isValid() && !dated_)
                refuse(QString(), QStringLiteral("a pointInTime without its date, so the file's day is not known"));
            break;
        case At::FuturesPortfolio:
        case At::OptionsPortfolio:
            if (!portfolio_.held.empty())
                refuse(QString(), QStringLiteral("a portfolio without its undPf"));
            portfolio_.held.clear();
            break;
        case At::SomTiers: {
            RiskParameterRow row = rowOf(QStringLiteral("S"), QStringLiteral("OPT"), QString());
            row.spread = commodity_.somValue;
            row.callPut = QStringLiteral("P");
            hold(commodity_.rows, std::move(row));
            break;
        }
        case At::Spread:
            if (commodity_.spreadWritten) {
                if (sinks_.counted && bad_.isEmpty())
                    sinks_.counted();
            } else if (commodity_.spreadValue) {
                commodity_.spreadWritten = true;
                RiskParameterRow row = rowOf(QString(), QStringLiteral("OPT"), QString());
                row.spread = *commodity_.spreadValue;
                row.delta = 0;
                row.strike = 0;
                row.callPut = QStringLiteral("P");
                hold(commodity_.rows, std::move(row));
            }
            break;
        case At::CombinedCommodity:
            // A combined commodity is of the file's exchange: where the
            // definitions come before it, their rows wait for its code.
            for (RiskParameterRow& row : std::exchange(commodity_.rows, {})) {
                row = withSymbol(std::move(row), commodity_.symbol);
                if (exchangeCode_.isEmpty()) {
                    hold(commodityHeld_, std::move(row));
                } else {
                    row.exchange = exchangeCode_;
                    write(row);
                }
            }
            break;
        default:
            break;
        }
    }

    void fileEnded() {
        if (!commodityHeld_.empty() && exchangeCode_.isEmpty())
            refuse(QString(), QStringLiteral("a combined commodity of a file that names no exchange"));
        for (RiskParameterRow& row : std::exchange(commodityHeld_, {})) {
            row.exchange = exchangeCode_;
            write(row);
        }
    }

    // A future's price row and, with its risk array, its risk-array row, at
    // its settlement date; a file without one dates it by its period.
    void endFuture() {
        if (contract_.refused)
            return;
        if (!contract_.hasPrice)
            return refuse(QString(), QStringLiteral("a futures contract without its price (p)"));
        if (!contract_.hasExpiry) {
            const files::Parsed<QDate> period = files::readDate(contract_.period, files::DateForm::YyyyMmDd);
            if (!period) {
                refuse(QString(), contract_.hasPeriod
                                      ? QStringLiteral("a futures contract without setlDate whose pe \"%1\" is no "
                                                       "date (YYYYMMDD)")
                                            .arg(contract_.period)
                                      : QStringLiteral("a futures contract without setlDate"));
                return;
            }
            contract_.expiry = *period;
        }
        for (const bool riskArray : {false, true}) {
            if (riskArray && !contract_.hasRiskArray)
                break;
            RiskParameterRow row = rowOf(riskArray ? QString() : QStringLiteral("C"), QStringLiteral("FUT"), QString());
            row.expiry = contract_.expiry;
            if (riskArray)
                row.riskArray = contract_.riskArray;
            else
                row.price = contract_.price;
            row.delta = 1;
            row.strike = 0;
            toPortfolio(std::move(row));
        }
    }

    // Every option row carries an empty marker: the readers that want the
    // first series of a portfolio select the empty one, and older versions'
    // "C" on the first row hid it from them.
    RiskParameterRow optionRow() const {
        RiskParameterRow row = rowOf(QString(), QStringLiteral("OPT"), QString());
        row.price = contract_.price;
        row.riskArray = contract_.riskArray;
        row.delta = contract_.delta.value_or(0);
        row.strike = contract_.strike.value_or(0);
        row.callPut = contract_.callPut;
        return row;
    }

    void toSeries(RiskParameterRow row) {
        if (series_.refused)
            return;
        if (!series_.hasExpiry) {
            hold(series_.held, std::move(row));
            return;
        }
        row.expiry = series_.expiry;
        toPortfolio(std::move(row));
    }

    void endSeries() {
        if (!series_.held.empty() && !series_.hasExpiry)
            refuse(QString(), QStringLiteral("an option whose series has no setlDate"));
        for (RiskParameterRow& row : std::exchange(series_.held, {}))
            toSeries(std::move(row));
    }

    void toPortfolio(RiskParameterRow row) {
        if (!portfolio_.hasUnderlying) {
            hold(portfolio_.held, std::move(row));
            return;
        }
        row.exchange = portfolio_.exchange;
        write(withSymbol(std::move(row), portfolio_.symbol));
    }

    // An underlying's row takes the code of its own exchange.
    void toExchange(RiskParameterRow row) {
        if (!ownExchange_) {
            hold(exchangeHeld_, std::move(row));
            return;
        }
        row.exchange = *ownExchange_;
        write(row);
    }

    static RiskParameterRow withSymbol(RiskParameterRow row, const QString& symbol) {
        row.symbol = symbol;
        return row;
    }

    void hold(Rows& rows, RiskParameterRow row) {
        if (!bad_.isEmpty())
            return;
        const size_t held = series_.held.size() + portfolio_.held.size() + physicalHeld_.size() + exchangeHeld_.size() +
                            commodity_.rows.size() + commodityHeld_.size();
        if (held >= kHeldLimit) {
            refuse(QString(),
                   QStringLiteral("more than %1 rows wait for a value given later in the file").arg(kHeldLimit));
            return;
        }
        rows.push_back(std::move(row));
    }

    static RiskParameterRow rowOf(const QString& marker, const QString& indexType, const QString& symbol) {
        RiskParameterRow row;
        row.instrumentType = marker;
        row.indexType = indexType;
        row.symbol = symbol;
        return row;
    }

    void write(const RiskParameterRow& row) {
        // Contracts given twice are named after another bad record too.
        if (once(row) && bad_.isEmpty())
            sinks_.row(row);
    }

    // Whether a future (its price row, which its risk-array row follows) or
    // an option is given for the first time.
    bool once(const RiskParameterRow& row) {
        const bool future = row.indexType == QLatin1String("FUT") && row.instrumentType == QLatin1String("C");
        const bool option = row.indexType == QLatin1String("OPT") && row.expiry.isValid();
        if (!future && !option)
            return true;
        switch (contracts_.add(row)) {
        case ContractSet::Added::New:
            return true;
        case ContractSet::Added::Full:
            if (!std::exchange(contractsFull_, true))
                refuse(QString(), QStringLiteral("more than %1 contracts or %2 series")
                                      .arg(ContractSet::kContractLimit)
                                      .arg(ContractSet::kSeriesLimit));
            return false;
        case ContractSet::Added::Repeated:
            break;
        }
        const QString contract =
            QStringList{row.exchange, row.symbol, row.expiry.toString(QStringLiteral("dd-MM-yyyy"))}.join(
                QLatin1Char(' '));
        refuse(QString(), future ? QStringLiteral("the futures contract %1 is given twice").arg(contract)
                                 : QStringLiteral("the option %1 %2 %3 is given twice")
                                       .arg(contract, QString::number(row.strike.value_or(0), 'f', 2), row.callPut));
        return false;
    }

    std::optional<QString> code(std::string_view name, std::string_view raw, int width) {
        QString text = unicode(raw);
        if (text.size() <= width)
            return text;
        refuse(name, QStringLiteral("\"%1\" is longer than %2 characters").arg(text).arg(width), text);
        return std::nullopt;
    }

    double number(std::string_view name, std::string_view text, NumberColumn column) {
        // A decimal of no more places than the column keeps, and of no more
        // digits than a double holds, is stored as it is read.
        if (const std::optional<PlainDecimal> plain = plainDecimal(text);
            plain && plain->fractionDigits <= column.scale && plain->significantDigits <= 15 &&
            std::fabs(plain->value) < kLimits[column.precision - column.scale])
            return plain->value;
        const std::optional<double> read = strictNumber(name, text);
        return read ? fitted(name, text, *read, column) : 0;
    }

    // A value is a number and nothing else: "8x6.5" or "84,5000" is not
    // the price its first digits make, nor is an empty value nought.
    std::optional<double> strictNumber(std::string_view name, std::string_view raw) {
        const QString text = unicode(raw);
        const files::Parsed<double> read = files::strictNumber(text);
        if (!read) {
            refuse(name, read.reason(), text);
            return std::nullopt;
        }
        return *read;
    }

    double fitted(std::string_view name, std::string_view raw, double value, NumberColumn column) {
        const double stored = roundDecimal(value, column.scale);
        if (!std::isfinite(stored) || std::fabs(stored) >= kLimits[column.precision - column.scale]) {
            const QString text = unicode(raw);
            refuse(name,
                   QStringLiteral("%1 does not fit NUMBER(%2,%3)").arg(text).arg(column.precision).arg(column.scale),
                   text);
            return 0;
        }
        return stored;
    }

    QDate expiry(std::string_view name, std::string_view raw, bool& refused) {
        const QString text = unicode(raw);
        for (const files::DateForm form : {files::DateForm::YyyyMmDd, files::DateForm::YyyyMmDdDashed})
            if (auto date = files::readDate(text, form))
                return *date;
        refuse(name, QStringLiteral("\"%1\" is no date (YYYYMMDD or YYYY-MM-DD)").arg(text), text);
        refused = true;
        return {};
    }

    // A file of another day would be stored as the day typed, and the
    // margin run's warning of a stale file would never show.
    void dayOfFile(std::string_view name, std::string_view raw) {
        bool refused = false;
        const QDate day = expiry(name, raw, refused);
        if (refused || !fileDay_.isValid() || day == fileDay_)
            return;
        const QString form = QStringLiteral("dd-MM-yyyy");
        refuse(name,
               QStringLiteral("the file is of %1, not of the File Date %2")
                   .arg(day.toString(form), fileDay_.toString(form)),
               unicode(raw));
    }

    // Names a bad record: the element (`name` under the present path, or the
    // present element itself), its value and why.
    void refuse(std::string_view name, const QString& reason, const QString& value = QString()) {
        refuse(QString::fromUtf8(name.data(), qsizetype(name.size())), reason, value);
    }
    void refuse(const QString& name, const QString& reason, const QString& value = QString()) {
        QString where = path();
        if (!name.isEmpty())
            where += QLatin1Char('/') + name;
        if (!value.isNull())
            where += QStringLiteral(" = \"%1\"").arg(value);
        bad_.add({name_, xml_.lineNumber(), where, reason});
        contract_.refused = true;
    }

    QString path() const {
        QStringList names;
        for (size_t i = 0; i < depth_; ++i)
            names << QString::fromStdString(nodes_[i].name);
        return names.join(QLatin1Char('/'));
    }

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
    bool dated_ = false;  // the present pointInTime's date was read
    ContractSet contracts_;
    bool contractsFull_ = false;
};

}  // namespace

void SpanFileReader::read(QIODevice& device, const QString& name, const Sinks& sinks, files::BadLines& bad) const {
    Walk(variant_, fileDay_, device, name, sinks, bad).run();
}

}  // namespace velto::margin
