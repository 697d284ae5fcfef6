#pragma once

#include "schema/Step.h"

namespace velto::schema::upgrade {

// The steps of "Start Updation", in program order, one list per stretch.

// First routine.
QList<Step> marginAndMasterSteps();  // margin, brokerage-log, scheme and master tables
QList<Step> clientMasterSteps();     // client master columns, tax master and change logs
QList<Step> tradeFileSteps();        // trade-file tables, margin columns and activity flags
QList<Step> clientBranchTaxSteps();  // client, branch, tax and bill columns with new master tables
QList<Step> kycBankRateSteps();      // client KYC columns, bank reconciliation and rate tables

// Second routine.
QList<Step> custodialSteps();        // first flags and the custodial tables
QList<Step> tradeFlagCessSteps();    // trade flags, brokerage slab, cess and voucher columns
QList<Step> branchCodeSteps();       // branch codes, common-schema columns and parameter copy
QList<Step> gstSteps();              // GST columns, state codes and GST rates
QList<Step> custodialChargeSteps();  // custodial charges, symbols, reference rates and margin columns

// The routine of the client registration tables.
QList<Step> registrationSteps();    // client registration, planner and trade-ignore tables
QList<Step> gstLedgerSteps();       // client master columns and the GST ledger accounts
QList<Step> personalDetailSteps();  // trading-member, custodial-charge and personal-detail steps

}  // namespace velto::schema::upgrade
