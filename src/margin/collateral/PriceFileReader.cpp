#include "PriceFileReader.h"

#include "platform/files/Files.h"

namespace velto::margin {

namespace {

// Keys that no symbol, series or code can hold apart.
QString key(const QString& first, const QString& second = {}) { return first + QChar(0) + second; }

bool equityOrBe(const QString& series) { return series == QLatin1String("EQ") || series == QLatin1String("BE"); }

}  // namespace

void ScripIndex::add(PricedScrip scrip, const QString& symbol, const QString& series) {
    const qsizetype at = scrips_.size();
    const QString code = scrip.code;
    scrips_.append(std::move(scrip));
    const auto first = [at](QHash<QString, qsizetype>& index, const QString& name) {
        if (!index.contains(name))
            index.insert(name, at);
    };
    first(bySymbolAndSeries_, key(symbol, series));
    first(bySymbol_, key(symbol));
    first(byCode_, key(code));
}

const PricedScrip* ScripIndex::bySymbolAndSeries(const QString& symbol, const QString& series) const {
    const auto at = bySymbolAndSeries_.constFind(key(symbol, series));
    return at == bySymbolAndSeries_.cend() ? nullptr : &scrips_[*at];
}

const PricedScrip* ScripIndex::bySymbol(const QString& symbol) const {
    const auto at = bySymbol_.constFind(key(symbol));
    return at == bySymbol_.cend() ? nullptr : &scrips_[*at];
}

const PricedScrip* ScripIndex::byCode(const QString& code) const {
    const auto at = byCode_.constFind(key(code));
    return at == byCode_.cend() ? nullptr : &scrips_[*at];
}

PriceFileReader::PriceFileReader(PriceFile file, bool customer, bool mergeBeIntoEq)
    : file_(file), customer_(customer), merge_(mergeBeIntoEq) {}

PriceFileReader PriceFileReader::forFirm(PriceFile file, const QString& compPrefix, bool mergeBeIntoEq) {
    const bool kwo = compPrefix.startsWith(QLatin1String("KWO"));
    const bool customer = kwo || (file == PriceFile::Md && compPrefix == QLatin1String("COR"));
    return PriceFileReader(file, customer, mergeBeIntoEq);
}

QString PriceFileReader::expectedName(const QDate& d) const {
    switch (file_) {
    case PriceFile::Md:
        return d.toString(QStringLiteral("ddMM")) + QStringLiteral("0000.MD");
    case PriceFile::Pd:
        return QStringLiteral("PD") + d.toString(QStringLiteral("ddMMyy")) + QStringLiteral(".CSV");
    case PriceFile::Cp:
        break;
    }
    return QStringLiteral("CP") + d.toString(QStringLiteral("ddMMyy"));
}

int PriceFileReader::fieldsUsed() const {
    switch (file_) {
    case PriceFile::Md:
        return 8;
    case PriceFile::Pd:
        return 9;
    case PriceFile::Cp:
        break;
    }
    return 2;
}

PriceLine PriceFileReader::read(const QStringList& f, const ScripIndex& scrips) const {
    PriceLine line;
    // Older versions took the number a price began with: "3x000" valued a
    // pledged security at 3.
    const auto number = [&](int i) {
        const files::Parsed<double> read = files::numberOrBlank(f.value(i));
        if (!read)
            line.faults << QStringLiteral("field %1: %2").arg(i + 1).arg(read.reason());
        return read.valueOr(0);
    };
    switch (file_) {
    case PriceFile::Pd: {
        const bool listed = f.value(0) == QLatin1String("N") && equityOrBe(f.value(1));
        if (customer_ && !listed)
            return line;
        line.scrip = scrips.bySymbolAndSeries(f.value(2), f.value(1));
        line.counted = line.scrip != nullptr;
        line.price = listed;
        line.rate = !customer_;
        line.market = f.value(0);
        line.symbol = f.value(2);
        line.series = f.value(1);
        line.open = number(5);
        line.high = number(6);
        line.low = number(7);
        line.closing = line.rateClosing = number(8);
        break;
    }
    case PriceFile::Md: {
        // Every MD line counts, found or not.
        line.counted = true;
        const QString series = merge_ ? QStringLiteral("EQ") : f.value(2);
        if (customer_) {
            // The firm's own masters keep one series per symbol.
            line.scrip = series == QLatin1String("EQ") ? scrips.bySymbol(f.value(1)) : nullptr;
        } else {
            // Merged or not, the scrip is found under the file's own series.
            line.scrip = scrips.bySymbolAndSeries(f.value(1), f.value(2));
        }
        line.price = series == QLatin1String("EQ");
        line.rate = !customer_;
        line.market = QStringLiteral("N");
        line.symbol = f.value(1);
        line.series = series;
        line.open = number(4);
        line.high = number(5);
        line.low = number(6);
        line.closing = line.rateClosing = number(7);
        break;
    }
    case PriceFile::Cp:
        // The standard CP file names the scrip by its code, the firm's by its symbol.
        line.scrip = customer_ ? scrips.bySymbol(f.value(0)) : scrips.byCode(f.value(0));
        line.counted = line.scrip != nullptr;
        line.price = true;
        line.rate = !customer_;
        line.symbol = f.value(0);
        line.series = QStringLiteral("EQ");
        line.closing = number(1);
        line.rateClosing = line.closing / 100;
        line.withNoElm = false;
        break;
    }
    if (!line.scrip)
        line.price = line.rate = false;
    return line;
}

}  // namespace velto::margin
