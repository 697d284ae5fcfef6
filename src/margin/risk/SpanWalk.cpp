#include "SpanWalk.h"

#include "common/Rounding.h"
#include "platform/files/ValueSense.h"

#include <QStringList>
#include <cmath>
#include <utility>

namespace velto::margin::spanfile {

QString unicode(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

void Walk::run() {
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
            return;
        case XmlTokenizer::Token::Error:
            bad_.add({name_, xml_.lineNumber(), path(),
                      QStringLiteral("no XML the parser reads: %1").arg(xml_.errorString())});
            return;
        }
    }
}

// The nodes of the path are kept from element to element, their names'
// storage reused: a file holds millions of elements.
void Walk::open(std::string_view name) {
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

void Walk::close() {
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

// How each kind of record reads its children, its values and its end; a
// kind without one (the elements the walk skips, the values) reads nothing.
struct Walk::RecordReader {
    At (Walk::*child)(std::string_view name);
    void (Walk::*value)(std::string_view name, std::string_view text);
    void (Walk::*end)(At at);
};

const Walk::RecordReader* Walk::readerOf(At at) {
    static const RecordReader kFile{&Walk::fileChild, &Walk::readFileValue, &Walk::endOfFileElement};
    static const RecordReader kPhysical{&Walk::physicalChild, &Walk::readPhysicalValue, &Walk::endPhysical};
    static const RecordReader kListing{&Walk::listingChild, &Walk::readListingValue, &Walk::endListingElement};
    static const RecordReader kRiskArray{&Walk::riskArrayChild, &Walk::readRiskArrayValue, &Walk::endRiskArray};
    static const RecordReader kPortfolio{&Walk::portfolioChild, &Walk::readPortfolioValue, &Walk::endPortfolio};
    static const RecordReader kFuture{&Walk::futureChild, &Walk::readFutureValue, &Walk::endFuture};
    static const RecordReader kOption{&Walk::optionChild, &Walk::readOptionValue, &Walk::endOption};
    static const RecordReader kCombinedCommodity{&Walk::combinedCommodityChild, &Walk::readCombinedCommodityValue,
                                                 &Walk::endCombinedCommodity};
    switch (at) {
    case At::Root:
    case At::PointInTime:
    case At::ClearingOrg:
    case At::Exchange:
        return &kFile;
    case At::PhysicalPortfolio:
    case At::Physical:
        return &kPhysical;
    case At::ListedPortfolio:
    case At::UnderlyingContract:
        return &kListing;
    case At::PhysicalRiskArray:
    case At::FutureRiskArray:
    case At::OptionRiskArray:
        return &kRiskArray;
    case At::FuturesPortfolio:
    case At::OptionsPortfolio:
    case At::Underlying:
        return &kPortfolio;
    case At::Future:
        return &kFuture;
    case At::Series:
    case At::Option:
        return &kOption;
    case At::CombinedCommodity:
    case At::SomTiers:
    case At::SomTier:
    case At::SomRate:
    case At::Spread:
    case At::SpreadRate:
        return &kCombinedCommodity;
    case At::Value:
    case At::Skipped:
        break;
    }
    return nullptr;
}

// What the element `name` opened under the present one is to the walk. A
// record element where the layout puts none would be skipped with its rows.
At Walk::child(std::string_view name) {
    const RecordReader* reader = readerOf(parent());
    if (!reader)
        return At::Skipped;
    const At at = (this->*reader->child)(name);
    if (at == At::Skipped && misplaced(name))
        refuse(name, QStringLiteral("%1 where the layout puts none").arg(unicode(name)));
    return at;
}

// The text of a value element, `name`, under the element that holds it.
void Walk::readValue(std::string_view name) {
    if (const RecordReader* reader = readerOf(parent()))
        (this->*reader->value)(name, text_);
}

// The end of a container the walk reads. A contract's rows are made at its
// end, whatever the order of its children, and wait where a value of theirs
// stands in a later sibling of the contract.
void Walk::ended(At at) {
    if (const RecordReader* reader = readerOf(at))
        (this->*reader->end)(at);
}

RiskParameterRow Walk::withSymbol(RiskParameterRow row, const QString& symbol) {
    row.symbol = symbol;
    return row;
}

RiskParameterRow Walk::rowOf(const QString& marker, const QString& indexType, const QString& symbol) {
    RiskParameterRow row;
    row.instrumentType = marker;
    row.indexType = indexType;
    row.symbol = symbol;
    return row;
}

void Walk::hold(Rows& rows, RiskParameterRow row) {
    if (!bad_.isEmpty())
        return;
    const size_t held = series_.held.size() + portfolio_.held.size() + physicalHeld_.size() + commodity_.rows.size();
    if (held >= kHeldLimit) {
        refuse(QString(), QStringLiteral("more than %1 rows wait for a value given later in the file").arg(kHeldLimit));
        return;
    }
    rows.push_back(std::move(row));
}

void Walk::write(const RiskParameterRow& row) {
    // Contracts given twice are named after another bad record too.
    if (once(row) && bad_.isEmpty())
        sinks_.row(row);
}

// Whether a future (its price row, which its risk-array row follows) or an
// option is given for the first time.
bool Walk::once(const RiskParameterRow& row) {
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
        QStringList{exchange_.stored(), row.symbol, row.expiry.toString(QStringLiteral("dd-MM-yyyy"))}.join(
            QLatin1Char(' '));
    refuse(QString(), future ? QStringLiteral("the futures contract %1 is given twice").arg(contract)
                             : QStringLiteral("the option %1 %2 %3 is given twice")
                                   .arg(contract, QString::number(row.strike.value_or(0), 'f', 2), row.callPut));
    return false;
}

std::optional<QString> Walk::code(std::string_view name, std::string_view raw, int width) {
    QString text = unicode(raw);
    if (text.size() <= width)
        return text;
    refuse(name, QStringLiteral("\"%1\" is longer than %2 characters").arg(text).arg(width), text);
    return std::nullopt;
}

double Walk::number(std::string_view name, std::string_view text, NumberColumn column) {
    return readNumber(name, text, column).value_or(0);
}

// The value, or none when it is named as bad.
std::optional<double> Walk::readNumber(std::string_view name, std::string_view text, NumberColumn column) {
    // A decimal of no more places than the column keeps, and of no more
    // digits than a double holds, is stored as it is read.
    if (const std::optional<PlainDecimal> plain = plainDecimal(text);
        plain && plain->fractionDigits <= column.scale && plain->significantDigits <= 15 &&
        std::fabs(plain->value) < kLimits[column.precision - column.scale])
        return plain->value;
    const std::optional<double> read = strictNumber(name, text);
    if (!read)
        return std::nullopt;
    return fitted(name, text, *read, column);
}

// A future's or an underlying's price: a price of nought or below would
// turn its holders' exposure margin to nothing or below.
double Walk::price(std::string_view name, std::string_view text) {
    const std::optional<double> value = readNumber(name, text, kValue);
    if (!value)
        return 0;
    const files::Parsed<double> sensible = files::sensiblePrice(*value);
    if (!sensible)
        refuse(name, sensible.reason(), unicode(text).trimmed());
    return *value;
}

// A strike of more places than its column keeps would be stored as a
// strike the exchange does not list.
double Walk::strike(std::string_view name, std::string_view text) {
    const QString raw = unicode(text);
    const files::Parsed<double> read = files::strictNumber(raw);
    if (read) {
        if (const files::Parsed<double> kept = files::withinPlaces(raw, *read, kStrike.scale); !kept) {
            refuse(name, kept.reason(), raw.trimmed());
            return 0;
        }
    }
    return number(name, text, kStrike);
}

// A value is a number and nothing else: "8x6.5" or "84,5000" is not the
// price its first digits make, nor is an empty value nought.
std::optional<double> Walk::strictNumber(std::string_view name, std::string_view raw) {
    const QString text = unicode(raw);
    const files::Parsed<double> read = files::strictNumber(text);
    if (!read) {
        refuse(name, read.reason(), text);
        return std::nullopt;
    }
    return *read;
}

std::optional<double> Walk::fitted(std::string_view name, std::string_view raw, double value, NumberColumn column) {
    const double stored = roundDecimal(value, column.scale);
    if (!std::isfinite(stored) || std::fabs(stored) >= kLimits[column.precision - column.scale]) {
        const QString text = unicode(raw);
        refuse(name, QStringLiteral("%1 does not fit NUMBER(%2,%3)").arg(text).arg(column.precision).arg(column.scale),
               text);
        return std::nullopt;
    }
    return stored;
}

std::optional<QDate> dayOf(std::string_view raw) {
    const QString text = unicode(raw);
    for (const files::DateForm form : {files::DateForm::YyyyMmDd, files::DateForm::YyyyMmDdDashed})
        if (auto date = files::readDate(text, form))
            return *date;
    return std::nullopt;
}

QDate Walk::expiry(std::string_view name, std::string_view raw, bool& refused) {
    if (const std::optional<QDate> day = dayOf(raw))
        return *day;
    const QString text = unicode(raw);
    refuse(name, QStringLiteral("\"%1\" is no date (YYYYMMDD or YYYY-MM-DD)").arg(text), text);
    refused = true;
    return {};
}

// Names a bad record: the element (`name` under the present path, or the
// present element itself), its value and why.
void Walk::refuse(std::string_view name, const QString& reason, const QString& value) {
    refuse(QString::fromUtf8(name.data(), qsizetype(name.size())), reason, value);
}

void Walk::refuse(const QString& name, const QString& reason, const QString& value) {
    QString where = path();
    if (!name.isEmpty())
        where += QLatin1Char('/') + name;
    if (!value.isNull())
        where += QStringLiteral(" = \"%1\"").arg(value);
    bad_.add({name_, xml_.lineNumber(), where, reason});
    contract_.refused = true;
}

QString Walk::path() const {
    QStringList names;
    for (size_t i = 0; i < depth_; ++i)
        names << QString::fromStdString(nodes_[i].name);
    return names.join(QLatin1Char('/'));
}

}  // namespace velto::margin::spanfile
