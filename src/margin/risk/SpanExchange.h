#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velto::margin {

// How the exchanges' SPAN files differ in what the import takes of them.
enum class SpanVariant {
    Standard,  // NSE, MCX and the rest: `oopPf` options, `phyPf` underlyings
    Use,       // USE: `ooePf` options, whose premium is quoted in thousandths
    Bse,       // BSE: `oopPf` and `ooePf` options, `equityPf` underlyings
};

// A code older versions' rows may give an exchange: the code itself, or
// every code that begins with it.
struct ExchangeCode {
    QString text;
    bool prefix = false;
};

// The exchange a SPAN file is imported for, as the clerk chose it from the
// exchange list: the one code its rows are stored and removed under, and the
// codes its files, its clearing house and older versions' rows go by. A
// file's `exch` and `ec` are checked against it before its rows replace
// anything: a BSE file imported as NSE would otherwise remove NSE's risk
// parameters and leave the NSE margin run with none.
class SpanExchange {
public:
    explicit SpanExchange(const QString& chosen);

    // The code every row of the import is stored under, and whose rows it
    // replaces: "MCX" for the MCX-SX files whatever they call themselves.
    const QString& stored() const { return stored_; }
    SpanVariant variant() const { return variant_; }

    // Whether a file's `exch` names this exchange, by one of its whole codes.
    bool isOwnCode(const QString& exch) const;
    // Whether a file's `ec` names this exchange's clearing house. For an
    // exchange whose clearing houses are not known here, every `ec` that is
    // not another known exchange's.
    bool isOwnClearingHouse(const QString& ec) const;

    // The condition on EXCHANGE that finds the exchange's rows under every
    // code it has gone by (older versions stored the files' own codes), and
    // the values it binds.
    QString rowsCondition() const;
    QVariantList rowsValues() const;

private:
    QString stored_;
    SpanVariant variant_ = SpanVariant::Standard;
    QStringList fileCodes_, clearingHouses_;
    QList<ExchangeCode> rowCodes_;
    bool housesKnown_ = false;
};

}  // namespace velto::margin
