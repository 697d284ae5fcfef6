#pragma once

#include "common/Session.h"
#include "common/TaxRates.h"

#include <QDate>
#include <array>

namespace velto::billing {

// The firms whose charges differ, told once a run from the company name of
// the parameter table (patterns compared with the stored case), so that a
// bill and its contract-wise detail charge alike.
struct ChargeVariants {
    // STAMP, TAX1 and TAX3 of an exercise bill on the strike turnover
    // ("XUPEN*", "HWKE*", "QUTAV*").
    bool chargesOnStrikeAtExercise = false;
    bool stampOnStrikeAtExercise = false;  // the exercise bill's stamp on the strike ("OQUE*")
    // TAX1 of an exercise bill leaves out the trades at a price of 0
    // ("VUD*", "YIB*": the first three letters of the name).
    bool tax1PricedOnlyAtExercise = false;
    // TAX2 of an exercise bill on the premium plus the strike ("KWO*", told
    // first) or on the strike ("VUDRA*", "CORVEX*"); either leaves out the
    // trades at a price of 0.
    enum class Tax2Basis { Premium, PremiumPlusStrike, Strike };
    Tax2Basis tax2AtExercise = Tax2Basis::Premium;
    bool tax3LeavesOutBse = false;  // TAX3 leaves out trades done on BSE ("VUDRA*")

    static ChargeVariants of(const QString& companyName);
};

// What every charge step of one trading day and exchange reads besides the
// trades and the clients: read once, before the run changes anything, and
// never from the program-wide variables, so that no figure depends on the
// day or exchange loaded last.
class BillDay {
public:
    // Fails with ORA-01403 when the exchange, or NSE (whose row holds the
    // clearing and stamp start dates), has no parameter row.
    static BillDay load(const Session& s, const QDate& tradeDate, const QString& exchange);

    QDate tradeDate;
    QString exchange;
    QString companyName;
    ChargeVariants variants;

    // Switches of the exchange's parameter row, their defaults applied.
    bool turnTaxOnExpiry = true;  // TURNTAXONEXPIRY not "N"
    QString stampRound;           // STAMPROUND ("Y" when NULL)
    // MAX_STAMP_COMB_BILL "Y": a stamp maximum holds for the client's bills
    // of the day together, in their order (DLYMTM, DLYEXP, OPTDLY, OPTEXP);
    // any other value, the stored "N" among them: for each bill alone.
    bool stampCapAcrossBills = false;
    bool stampOnExpiry = true;     // STAMPONEXPIRY not "N"
    bool stampOnCloseOuts = true;  // STAMPONCL not "N"
    // ACTIVE_FLAG "Y" before the clearing start: passive trades pay the
    // turnover tax at their own rates (from the clearing start the day's
    // turnover tax is priced at the executing exchanges' rates alone).
    bool activePassive = false;
    bool tax1OnCloseOuts = true;     // TAX1ONCL not "N"
    bool tax2OnCloseOuts = true;     // TAX2ONCL not "N"
    bool tax3OnExpiry = true;        // TAX3ONEXP not "N"
    bool staxOnTurnoverTax = false;  // STAXTURN_ACTIVATE "Y"
    int mtmDays = 0;
    QDate sttOnBillDate;  // FOSTTONBILLEFFECTDATE of this exchange

    // Control accounts; empty where not set.
    QString turnoverTaxAccount;          // NSETAXCD
    QString stampAccount;                // STAMPDUTYCONTROL
    std::array<QString, 4> taxAccounts;  // TAX1CONTROL .. TAX4CONTROL
    QString topUpAccount;                // TOT_CONTROLAC
    QString defaultState;                // DEF_STCODE

    // Rates in per cent.
    double brokerageStaxRate = 0;  // GetStaxRate of the day
    StaxRates staxRates;           // STAXMST of the day, by account and GST type
    GstRates gst;
    double turnoverTaxStaxRate() const { return staxRates.rate(turnoverTaxAccount); }
    double stampStaxRate() const { return staxRates.rate(stampAccount); }
    double taxStaxRate(int n) const { return staxRates.rate(taxAccounts.at(n - 1)); }  // TAX1 .. TAX3

    // The symbols of TRNX_SYMB carry no turnover tax before 01-04-2019.
    bool preApr2019 = false;
    // The NSE row's start dates: clearing through the clearing house, and
    // stamp duty on purchases with its type ("C" computed by the program,
    // else taken from the clearing corporation's stamp file).
    bool clearingStarted = false;
    bool stampBuyStarted = false;
    QString stampBuyType;
};

}  // namespace velto::billing
