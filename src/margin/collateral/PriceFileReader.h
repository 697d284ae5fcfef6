#pragma once

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace velto::margin {

// The collateral price files of the cash markets.
enum class PriceFile {
    Md,  // "MD File(Cash Mkt)": ddMM0000.MD
    Pd,  // "PD File(NSE)": PDddMMyy.CSV
    Cp,  // "CP File": CPddMMyy, without an extension
};

// A scrip of the scrip master as the price lines find it.
struct PricedScrip {
    QString code;
    QVariant variance, varianceNoElm;  // null where the master keeps none
};

// The scrip master read once for an import: lines find their scrip by
// symbol and series, by symbol or by code, the first added first where the
// master holds one twice.
class ScripIndex {
public:
    void add(PricedScrip scrip, const QString& symbol, const QString& series);

    const PricedScrip* bySymbolAndSeries(const QString& symbol, const QString& series) const;
    const PricedScrip* bySymbol(const QString& symbol) const;
    const PricedScrip* byCode(const QString& code) const;

private:
    QList<PricedScrip> scrips_;
    QHash<QString, qsizetype> bySymbolAndSeries_, bySymbol_, byCode_;
};

// What one line of a price file writes.
struct PriceLine {
    const PricedScrip* scrip = nullptr;  // none: the line writes nothing
    bool counted = false;                // "Rec. Imported" counts it
    bool price = false;                  // a SECURITYVALUEPRICE row at `closing`
    bool rate = false;                   // a RATEFILE row of the fields below
    QString market, symbol, series;
    std::optional<double> open, high, low;
    double closing = 0;      // as read
    double rateClosing = 0;  // RATEFILE's CLOS: CP files give paise
    bool withNoElm = true;   // RATEFILE carries the master's VARIANCE_NOELM
    QStringList faults;      // a price that is no number, naming its field from 1
};

// One price file's layout and row rules: the standard reader keeps the
// latest prices undated beside the day's RATEFILE rows; the customer
// variant ("KWO*" firms, and "COR" for MD files) keeps dated prices only.
class PriceFileReader {
public:
    PriceFileReader(PriceFile file, bool customer, bool mergeBeIntoEq = false);
    // The reader Proceed runs for the firm of `compPrefix`.
    static PriceFileReader forFirm(PriceFile file, const QString& compPrefix, bool mergeBeIntoEq);

    PriceFile file() const { return file_; }
    bool customer() const { return customer_; }
    // The file's name for the trade day, as compared upper-cased.
    QString expectedName(const QDate& tradeDate) const;
    QChar delimiter() const { return file_ == PriceFile::Cp ? u'|' : u','; }
    // The fields a line that writes needs.
    int fieldsUsed() const;
    // RATEFILE's marker of this file's rows.
    QString marker() const { return file_ == PriceFile::Cp ? QStringLiteral("B") : QStringLiteral("N"); }
    // The standard MD reader keeps one price per scrip, its last line's.
    bool lastPricePerScrip() const { return file_ == PriceFile::Md && !customer_; }

    // The line's fields, trimmed, split at the delimiter. A price is a number,
    // a blank one 0; a line that writes and holds another keeps why in its faults.
    PriceLine read(const QStringList& fields, const ScripIndex& scrips) const;

private:
    PriceFile file_;
    bool customer_;
    bool merge_;
};

}  // namespace velto::margin
