#include "ContractReaders.h"

namespace velto::masters {

namespace {

// The contract code ends in seven characters (the month and year of the
// expiry, "DEC2009") after the symbol.
constexpr qsizetype kCodeTail = 7;

}  // namespace

NmceContractReader::NmceContractReader()
    : ContractReader({.name = QStringLiteral("NMCE contract file"),
                      .accepts = QStringLiteral("\"|\" between fields, lines without one passed over; field 6 "
                                                "contract code, 9 multiplier, 11 market lot, 19 expiry date "
                                                "(dd-mm-yyyy)"),
                      .exchange = QStringLiteral("NMCE"),
                      .delimiter = u'|',
                      .fieldsRead = 19}) {}

bool NmceContractReader::passesOver(const files::Record& record) const { return !record.line().text.contains(u'|'); }

void NmceContractReader::convert(ContractFields& fields, ContractLine& contract) const {
    const QString code = fields.trimmed(6);
    if (code.size() < kCodeTail)
        fields.fail(6, QStringLiteral("contract code \"%1\" is shorter than %2 characters").arg(code).arg(kCodeTail));
    contract.instrumentType = QStringLiteral("FUTCOM");
    contract.symbol = code.left(std::max<qsizetype>(code.size() - kCodeTail, 0));
    contract.multiplier = fields.value(9);
    contract.lot = fields.number(11);
    contract.expiry = fields.date(19, files::DateForm::DdMmYyyy);
    // The name is put together from the code's month and year and the day of
    // the expiry field, as the exchange writes them.
    contract.name =
        (contract.instrumentType + contract.symbol + fields.trimmed(19).left(2) + code.right(kCodeTail)).toUpper();
    contract.columns = {{QStringLiteral("OPTIONTYPE"), QStringLiteral("FF")},
                        {QStringLiteral("MULTINUM"), 1},
                        {QStringLiteral("MULTIDENO"), 1},
                        {QStringLiteral("MKTTYPE"), QStringLiteral("F")}};
}

}  // namespace velto::masters
