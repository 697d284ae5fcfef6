#pragma once

#include "schema/Step.h"

namespace velto::upgrade {

// The steps of "Start Updation", in program order, one list per stretch.

// First routine.
QList<schema::Step> marginAndMasterSteps();  // margin, brokerage-log, scheme and master tables
QList<schema::Step> clientMasterSteps();     // client master columns, tax master and change logs
QList<schema::Step> tradeFileSteps();        // trade-file tables, margin columns and activity flags
QList<schema::Step> clientBranchTaxSteps();  // client, branch, tax and bill columns with new master tables
QList<schema::Step> kycBankRateSteps();      // client KYC columns, bank reconciliation and rate tables

// Second routine.
QList<schema::Step> custodialSteps();        // first flags and the custodial tables
QList<schema::Step> tradeFlagCessSteps();    // trade flags, brokerage slab, cess and voucher columns
QList<schema::Step> branchCodeSteps();       // branch codes, common-schema columns and parameter copy
QList<schema::Step> gstSteps();              // GST columns, state codes and GST rates
QList<schema::Step> custodialChargeSteps();  // custodial charges, symbols, reference rates and margin columns

// The routine of the client registration tables.
QList<schema::Step> registrationSteps();    // client registration, planner and trade-ignore tables
QList<schema::Step> gstLedgerSteps();       // client master columns and the GST ledger accounts
QList<schema::Step> personalDetailSteps();  // trading-member, custodial-charge and personal-detail steps

}  // namespace velto::upgrade
