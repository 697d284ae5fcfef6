#pragma once

#include "common/Session.h"
#include "schema/StepEngine.h"

// The one-off conversions of a company brought from an earlier version:
// client codes widened to 10 characters, and the brokerage settings the
// current brokerage computation expects.
namespace velto::utilities {

// The widening as steps of the step engine, read from the dictionary now:
// every VARCHAR2(6) client-code column of the schema owner's tables (views
// and three older tables left out), every VARCHAR2(6) column that the
// commodity back office's PARA has, widened in CUPARA, then the fixed list.
// A step never narrows a column and keeps every value; one whose table is
// not there is passed over.
schema::Routine codeWideningRoutine(schema::Context& ctx);

// Runs the widening (each step on its own, a failed one listed and tried
// again by the next run) and writes one activity row.
schema::UpgradeReport widenClientCodes(const Session& s);

// The brokerage conversion, in one transaction: MCX and NCDEX clients with
// slabs of that exchange and no brokerage method get "Charge"; every service
// tax on turnover flag "Y" becomes "C"; where no firm-wide ("COMMON") slab
// exists yet, each default ("ZZZZZZ") slab is copied as one; one activity
// row. Rows changed: methods, flags, slabs.
struct BrokerageConversionResult {
    int methods = 0, flags = 0, slabs = 0;
};
BrokerageConversionResult convertBrokerage(const Session& s);

}  // namespace velto::utilities
