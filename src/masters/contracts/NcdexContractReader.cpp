/*
 * Turns a line of the NCDEX contract file into a contract that brings its own lot and multiplier,
 * so the currency pair is not consulted for it. Type, symbol and expiry are converted first
 * because the contract's name is built from them. The remaining fields are listed by column name,
 * and the table writer appends that list to its insert.
 */
#include "ContractReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

NcdexContractReader::NcdexContractReader()
    : ContractReader({.name = QStringLiteral("NCDEX contract file"),
                      .accepts = QStringLiteral("\",\" between fields, no heading; fields 2 to 4 (instrument type, "
                                                "symbol, expiry date), 8 to 16, 19 to 26, 28 and 29"),
                      .exchange = QStringLiteral("NCDEX"),
                      .fieldsRead = 29}) {}

void NcdexContractReader::convert(ContractFields& fields, ContractLine& contract) const {
    using files::DateForm;
    contract.instrumentType = fields.asIs(2);
    contract.symbol = fields.asIs(3);
    // The expiry must be there, while the dates of fields 15 and 16 may be blank and are then
    // NULL.
    contract.expiry = fields.date(4, DateForm::Any);
    contract.name = contractName(contract.instrumentType, contract.symbol, contract.expiry);
    const QVariant numerator = fields.number(8);
    const QVariant denominator = fields.number(9);
    // A blank denominator reads as 0 and fails the line; 5 over 2 gives 2.5. A blank numerator
    // gives a multiplier of 0, though its own column MULTINUM takes NULL.
    if (fields.value(9) == 0)
        fields.fail(9, QStringLiteral("the multiplier's denominator is 0"));
    else
        contract.multiplier = fields.value(8) / fields.value(9);
    contract.lot = fields.number(14);
    // One date fills both CONTINTRODATE and STARTDATE.
    const QVariant introduced = fields.optionalDate(15, DateForm::Any);
    contract.columns = {
        {QStringLiteral("MULTINUM"), numerator},
        {QStringLiteral("MULTIDENO"), denominator},
        {QStringLiteral("PRICEUNIT"), fields.asIs(10)},
        {QStringLiteral("QTY"), fields.asIs(11)},
        {QStringLiteral("DELVLOT"), fields.number(12)},
        {QStringLiteral("DELVUNIT"), fields.asIs(13)},
        {QStringLiteral("CONTINTRODATE"), introduced},
        {QStringLiteral("STARTDATE"), introduced},
        {QStringLiteral("CONTMATDATE"), fields.optionalDate(16, DateForm::Any)},
        {QStringLiteral("CONTEXPFLAG"), fields.asIs(19)},
        {QStringLiteral("MKTTYPE"), fields.asIs(20)},
        {QStringLiteral("CONTOPENPRICE"), fields.number(21)},
        {QStringLiteral("CONTHIGHPRICE"), fields.number(22)},
        {QStringLiteral("CONTLOWPRICE"), fields.number(23)},
        {QStringLiteral("CONTCLOSPRICE"), fields.number(24)},
        {QStringLiteral("CONTSETTLEPRICE"), fields.number(25)},
        {QStringLiteral("CONTUNDERPRICE"), fields.number(26)},
        {QStringLiteral("CONTUNDERCOMMODITY"), fields.asIs(28)},
        {QStringLiteral("CONTUNDERSERIES"), fields.asIs(29)},
        {QStringLiteral("OPTIONTYPE"), QStringLiteral("FF")},
    };
}

}  // namespace velto::masters
