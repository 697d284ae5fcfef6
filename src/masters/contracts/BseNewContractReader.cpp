/*
 * Describes the newer BSE layout to the base class and fills a contract from the first six fields
 * of a line. This layout sets neither lot nor multiplier; both stay without a value, which marks
 * them as following the currency pair.
 */
#include "ContractReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

BseNewContractReader::BseNewContractReader()
    : ContractReader({.name = QStringLiteral("BSE contract file X_CN01_BSE_DDMMYYYY_1.CSV"),
                      .accepts = QStringLiteral("\",\" between fields, a heading; field 2 instrument type, 3 symbol, "
                                                "4 expiry date (DD-MON-YYYY), 6 option type"),
                      .exchange = QStringLiteral("BSE"),
                      .heading = true,
                      .fieldsRead = 6}) {}

void BseNewContractReader::convert(ContractFields& fields, ContractLine& contract) const {
    contract.instrumentType = fields.asIs(2);
    contract.symbol = fields.trimmed(3);
    contract.expiry = fields.date(4, files::DateForm::DdMonYyyy);
    contract.name = contractName(contract.instrumentType, contract.symbol, contract.expiry);
    // The market type is the constant "F" and not a field of the file; the option type is field 6,
    // the last one required.
    contract.columns = {{QStringLiteral("OPTIONTYPE"), fields.trimmed(6)},
                        {QStringLiteral("MKTTYPE"), QStringLiteral("F")}};
}

}  // namespace velto::masters
