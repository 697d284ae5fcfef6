/*
 * Reads closing prices from two BSE layouts that hold the same kind of data in different fields.
 * In both, the date on the first line decides whether the file belongs to the trade date given,
 * and convert then turns a line into a price whose contract is named from type, symbol and expiry.
 * Fields are numbered from 0 here, where the contract readers' convert counts from 1.
 */
#include "PriceReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

namespace {

const QString kOtherDay = QStringLiteral("File doesn't Belong to Given Date");

}  // namespace

// With numbering from 0, reading up to field 18 takes 19 fields.
BseMsBcPriceReader::BseMsBcPriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("BSE MS/BC file"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 0 date, 1 instrument type, 2 symbol, "
                                             "3 expiry, 4 strike, 5 option type, 18 closing price"),
                   .fieldsRead = 19,
                   .otherDay = kOtherDay},
                  tradeDate) {}

std::optional<files::ReadOutcome> BseMsBcPriceReader::checkFirst(const files::Record& first, const QString&) const {
    // A first line of another day gives a refusal for the file; no value returned means no
    // objection.
    if (!namesDay(first, 0, files::DateForm::Any, tradeDate()))
        return refuse(OtherDay, info().otherDay);
    return std::nullopt;
}

bool BseMsBcPriceReader::passesOver(const files::Record&) const { return false; }

void BseMsBcPriceReader::convert(PriceFields& f, PriceLine& price) const {
    price.day = f.date(0, files::DateForm::Any);
    // The expiry is converted first because contractName takes it.
    price.expiry = f.date(3, files::DateForm::Any);
    price.contract = contractName(f.trimmed(1), f.trimmed(2), price.expiry);
    price.strike = f.number(4);
    const QString optionType = f.trimmed(5);
    // A blank option type becomes "FX"; one that is given goes through futureAsFx, where the SETT
    // layout keeps it as read.
    price.optionType = optionType.isEmpty() ? QStringLiteral("FX") : futureAsFx(optionType);
    price.price = f.number(18);
}

BseSettPriceReader::BseSettPriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("BSE SETT file"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 0 date, 2 instrument type, 3 symbol, "
                                             "4 expiry, 5 strike, 6 option type, 7 closing price"),
                   .fieldsRead = 8,
                   .otherDay = kOtherDay},
                  tradeDate) {}

std::optional<files::ReadOutcome> BseSettPriceReader::checkFirst(const files::Record& first, const QString&) const {
    if (!namesDay(first, 0, files::DateForm::Any, tradeDate()))
        return refuse(OtherDay, info().otherDay);
    return std::nullopt;
}

bool BseSettPriceReader::passesOver(const files::Record&) const { return false; }

void BseSettPriceReader::convert(PriceFields& f, PriceLine& price) const {
    price.day = f.date(0, files::DateForm::Any);
    price.expiry = f.date(4, files::DateForm::Any);
    price.contract = contractName(f.trimmed(2), f.trimmed(3), price.expiry);
    price.strike = f.number(5);
    // The settlement file's "FF" is kept: its futures are told by the "F".
    price.optionType = f.trimmed(6).isEmpty() ? QStringLiteral("FX") : f.trimmed(6);
    price.price = f.number(7);
}

}  // namespace velto::masters
