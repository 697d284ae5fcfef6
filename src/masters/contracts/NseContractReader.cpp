/*
 * Reads from an NSE line just what identifies a contract: type, symbol and expiry, with the name
 * built from them. No lot or multiplier is set, so the table writer takes both from the currency
 * pair and refuses a new contract whose pair is unknown.
 */
#include "ContractReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

NseContractReader::NseContractReader()
    : ContractReader({.name = QStringLiteral("NSE contract file"),
                      .accepts = QStringLiteral("\",\" between fields, no heading; field 2 instrument type, 3 "
                                                "symbol, 4 expiry date"),
                      .exchange = QStringLiteral("NSE"),
                      .fieldsRead = 4}) {}

void NseContractReader::convert(ContractFields& fields, ContractLine& contract) const {
    contract.instrumentType = fields.asIs(2);
    // Stored without blanks, as the lot and multiplier of the pair read it.
    contract.symbol = fields.trimmed(3);
    contract.expiry = fields.date(4, files::DateForm::Any);
    contract.name = contractName(contract.instrumentType, contract.symbol, contract.expiry);
}

}  // namespace velto::masters
