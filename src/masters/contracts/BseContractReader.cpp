/*
 * Describes the older BSE layout to the base class and fills a contract from one split line. The
 * base class's read loop calls the conversion after checking that the line has 52 fields, the
 * highest position used here, so that number must grow if a later field is read.
 */
#include "ContractReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

BseContractReader::BseContractReader()
    : ContractReader({.name = QStringLiteral("BSE contract file"),
                      .accepts = QStringLiteral("\",\" between fields, a heading; field 3 instrument type, 4 symbol, "
                                                "7 expiry date (DD-MON-YY), 9 option type, 31 multiplier, 52 market "
                                                "lot"),
                      .exchange = QStringLiteral("BSE"),
                      .heading = true,
                      .fieldsRead = 52}) {}

void BseContractReader::convert(ContractFields& fields, ContractLine& contract) const {
    contract.instrumentType = fields.asIs(3);
    contract.symbol = fields.trimmed(4);
    contract.expiry = fields.date(7, files::DateForm::DdMonYy);
    // Built from the three values above, so it has to follow them.
    contract.name = contractName(contract.instrumentType, contract.symbol, contract.expiry);
    contract.multiplier = fields.value(31);
    // An empty field gives a null value rather than no value, so the lot still counts as given by
    // the file.
    contract.lot = fields.number(52);
    contract.columns = {{QStringLiteral("OPTIONTYPE"), fields.trimmed(9)},
                        {QStringLiteral("MKTTYPE"), QStringLiteral("F")}};
}

}  // namespace velto::masters
