#include "MarginEditNew.h"

#include "common/DateText.h"
#include "common/ErrorReporter.h"
#include "common/screens/ScreenKit.h"
#include "margin/DepositComputation.h"
#include "margin/MarginEditRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace velto::margin {

DepositRequest MarginEditNew::depositRequest() const {
    DepositRequest r = MarginEditRules::of(Combo2->currentText()).depositRequest(Combo2->currentText());
    r.marginDate = readDateText(Text1->text());
    r.asOnDate = readDateText(Text6->text());
    r.nextDayDate = readDateText(Text8->text());
    r.nseSettNo = Combo3->currentText();
    r.bseSettNo = Combo4->currentText();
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
    r.varianceApply = Check14->isChecked();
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
    r.excludeElmVariance = Check28->isChecked();
    r.foInitialMargin = Check29->isChecked();
    r.mtmT1 = Check31->isChecked();
    r.pinCollateralPrices = variants.pinnedCollateralPrices;
    r.companyName = session_.vars.companyName;
    r.compPrefix = session_.vars.compPrefix;
    return r;
}

// "Update Deposit Margin": the day's deposits, then the grid shows them.
void MarginEditNew::Command11_Click() {
    ui::guard([this] {
        const DepositRequest request = depositRequest();
        const DepositResult result = DepositComputation(session_).run(request);
        if (result.rateDate.isValid())
            rateDate = result.rateDate;
        if (result.outcome == Outcome::Failed) {
            ShowError(result.message.text);
            return;
        }
        ui::dialogs().message(result.message, this);
        if (result.outcome == Outcome::Done)
            Command1_Click();
        else if (!request.asOnDate.isValid())
            Text6->setFocus();
    });
}

}  // namespace velto::margin
