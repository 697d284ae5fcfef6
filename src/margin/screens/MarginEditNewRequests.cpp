#include "MarginEditNew.h"

#include "common/DateText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace velto::margin {

DepositRequest MarginEditNew::depositRequest() const {
    DepositRequest r = sharedDepositRequest();
    r.nextDayDate = readDateText(Text8->text());
    r.capitalSign = Option4->isChecked()   ? CapitalSign::Debit
                    : Option5->isChecked() ? CapitalSign::Both
                                           : CapitalSign::Credit;
    r.finBalance = Check3->isChecked();
    r.securityValue = Check5->isChecked();
    r.cashMarginBalance = Check6->isChecked();
    r.allExchanges = Check7->isChecked();
    r.otherExchangeMargin = Check8->isChecked();
    r.capitalBalance = Check9->isChecked();
    r.commodityBalance = Check10->isChecked();
    r.mcxBalance = Check11->isChecked();
    r.capitalStock = Check12->isChecked();
    r.ignoreIlliquidCapital = Check13->isChecked();
    r.capitalSecurities = Check15->isChecked();
    r.bseBalance = Check16->isChecked();
    r.bankReceipts = Check17->isChecked();
    r.dpPoa = Check20->isChecked();
    r.ignoreIlliquidCurrency = Check21->isChecked();
    r.interestFutures = Check22->isChecked();
    r.capitalFdr = Check23->isChecked();
    r.unclearedCheques = Check24->isChecked();
    r.ignoreOptionMtm = Check25->isChecked();
    r.capitalMarginAccount = Check26->isChecked();
    r.capitalOptionSellValue = Check27->isChecked();
    r.foInitialMargin = Check29->isChecked();
    r.mtmT1 = Check31->isChecked();
    return r;
}

MarginStatementRequest MarginEditNew::statementRequest() const {
    MarginStatementRequest r = sharedStatementRequest();
    r.newForm = Check18->isChecked();
    r.ignoreIlliquid = Check21->isChecked();
    return r;
}

StatementFolders MarginEditNew::statementFolders() const { return {Text7->text(), Check19->isChecked()}; }

}  // namespace velto::margin
