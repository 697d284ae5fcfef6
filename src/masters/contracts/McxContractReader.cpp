/*
 * Reads the MCX contract master, taking FUTCOM lines as refreshes of contracts already held and
 * the other three instrument types as contracts to add. passesOver drops the remaining lines by
 * their first field; convert fills the contract from a line that is kept, working out its
 * multiplier from two fields.
 */
#include "ContractReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

namespace {

const QString kCommodityFuture = QStringLiteral("FUTCOM");

}  // namespace

McxContractReader::McxContractReader()
    : ContractReader({.name = QStringLiteral("MCX contract master file"),
                      .accepts = QStringLiteral("\",\" between fields; lines of FUTCUR, OPTCUR, FUTIRF (added) and "
                                                "FUTCOM (lot and multiplier refreshed) in field 1, others passed "
                                                "over; fields 1, 5, 10 (DD-MON-YY), 13, 14, 19, 49 and 50"),
                      .exchange = QStringLiteral("MCX"),
                      .fieldsRead = 50}) {}

bool McxContractReader::passesOver(const files::Record& record) const {
    // Whatever else the file holds (its heading among it) is left unread.
    static const QStringList kRead{QStringLiteral("FUTCUR"), QStringLiteral("OPTCUR"), QStringLiteral("FUTIRF"),
                                   kCommodityFuture};
    // Records count fields from 0, so this is the field convert reads as 1. The match is exact: a
    // type with a blank beside it is passed over.
    return !kRead.contains(record.field(0));
}

void McxContractReader::convert(ContractFields& fields, ContractLine& contract) const {
    contract.instrumentType = fields.asIs(1);
    contract.kind =
        contract.instrumentType == kCommodityFuture ? ContractLine::Kind::RefreshOnly : ContractLine::Kind::Add;
    contract.symbol = fields.trimmed(5);
    contract.expiry = fields.date(10, files::DateForm::DdMonYy);
    contract.name = contractName(contract.instrumentType, contract.symbol, contract.expiry);
    const QVariant lot = fields.number(19);
    const double denominator = fields.value(50);
    // A blank denominator also reads as 0 and fails the line. With 1000 in field 49 and 4 in field
    // 50 the multiplier is 250.
    if (denominator == 0)
        fields.fail(50, QStringLiteral("the multiplier's denominator is 0"));
    else
        contract.multiplier = fields.value(49) / denominator;
    contract.lot = lot;
    const QString quantityUnit = fields.trimmed(14);
    // These columns go into an insert; the refresh of a FUTCOM contract writes its lot and
    // multiplier alone.
    contract.columns = {
        {QStringLiteral("PRICEUNIT"), fields.trimmed(13)},    {QStringLiteral("QTY"), quantityUnit},
        {QStringLiteral("DELVUNIT"), quantityUnit},           {QStringLiteral("DELVLOT"), lot},
        {QStringLiteral("OPTIONTYPE"), QStringLiteral("FF")}, {QStringLiteral("MKTTYPE"), QStringLiteral("F")}};
}

}  // namespace velto::masters
