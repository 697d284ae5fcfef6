#pragma once

#include "Session.h"
#include "schema/Step.h"

namespace velto {

// Single settings of the parameter table CUPARA (one row per exchange; the
// company-wide columns repeat in every row), read afresh on every call.
// Where a getter "fails" it throws db::DbError: ORA-01403 when the row it
// needs is missing, ORA-01405 when a value it needs is NULL. Exchange codes
// are compared exactly ("NSE", "BSE", "MCX", "USE").

QString GetDefaultExchange(const Session& s);                        // NULL: ""; no row: fails
QString GetClearingBank(const Session& s, const QString& exchange);  // NULL: ""; no row: fails
QString GetOwnCmId(const Session& s, const QString& exchange);       // NULL or no row: ""
// The account the bill postings post call-and-trade charges to; NULL or no row: "".
QString GetCallTradeControl(const Session& s, const QString& exchange);
int GetMtmDays(const Session& s, const QString& exchange);  // NULL or no row: 0
QString GetSmtpUserId(const Session& s);                    // NULL or no row: ""
QString GetSmtpPassword(const Session& s);                  // in clear; NULL or no row: ""
// The stored form of a password the company's settings keep (the mail
// server's), protected with the site's key. On a workstation without the
// key, a new key is made only while the company stores no protected value:
// else secrets::SecretError says to copy the site's key file.
QString ProtectCompanySecret(const Session& s, const QString& secret);
QString GetStampDutyControl(const Session& s, const QString& exchange);  // NULL: ""; no row: fails
QString GetTax1Control(const Session& s, const QString& exchange);       // NULL: ""; no row: fails
QString GetTax2Control(const Session& s, const QString& exchange);
QString GetTax3Control(const Session& s, const QString& exchange);
QString GetTax4Control(const Session& s, const QString& exchange);
QString GetImportFolder(const Session& s, const QString& exchange);     // NULL or no row: ""
QString GetTradingMemberId(const Session& s, const QString& exchange);  // no row: ""; NULL: fails
QString GetNotCrContra(const Session& s);                               // of the NSE row; "N" by default
QString GetContVouNoFlag(const Session& s, const QString& exchange);    // "N" by default
// MONTHLY of the voucher series `key` (voucher type followed by series code)
// in VOU_SERIES, the one table the series master keeps; "Y" by default.
QString GetSeriesMonthly(const Session& s, const QString& key);

// Cess rates on service tax that apply on `day`: 0 before the cess's first
// day or without one, or when no rate of its type covers the day. The
// exchange's parameter row must exist.
double GetKkcRate(const Session& s, const QDate& day, const QString& exchange);
double GetSbcRate(const Session& s, const QDate& day, const QString& exchange);
// The service-tax rate on brokerage of `day`, in per cent: STAXPER_OLD
// before the exchange's NEWSTAXDATE, STAXPER from it (and STAXPER where no
// switch date is set); 0 without a parameter row or with an empty rate.
double GetStaxRate(const Session& s, const QDate& day, const QString& exchange);
// The same rate as an expression over a row's `day` and a parameter row
// joined as `parameters` (0 where the rate is empty), for the reports that
// price each trade at its own day's rate.
QString staxRateSql(const QString& day, const QString& parameters);

// The parameter columns these getters read that neither the core tables nor
// "Start Updation" give a company: the clearing start and house.
QList<schema::Step> parameterSteps();

// Whether clearing charges (stamp duty on buys) apply on `day`, by the NSE
// row's start date; leaves the clearing house ("NSE" before the start) or the
// stamp-duty type ("C" before the start) in the program-wide variables.
bool IsClearingStarted(Session& s, const QDate& day);
bool IsStampBuyStarted(Session& s, const QDate& day);

// Loads the charge accounts and switches of `exchange` into the program-wide
// variables; with "All" (exactly) only the report size. Fails before
// changing anything when the row is missing.
void LoadTaxParams(Session& s, const QString& exchange);

}  // namespace velto
