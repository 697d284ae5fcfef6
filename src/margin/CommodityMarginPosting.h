#pragma once

#include "MarginPostingRequest.h"
#include "common/Session.h"

// The commodity desk's margin postings of a day ("Margin Posting" of the
// commodity exchanges): each daily (MG13, from FOMARGIN) or additional
// (from ADDMARGIN) margin row debited to the client's margin account
// against the margin control account, the reversal date's lines of the kind
// taken back, in one transaction through the posting door. The daily and the
// additional margin are posted, reversed and deleted apart: their lines carry
// bill numbers of their own.
namespace velto::margin {

enum class CommodityMarginKind {
    Daily,       // "MG13": FOMARGIN, bill "F&OMarg", the day's task marked
    Additional,  // "Additional": ADDMARGIN, bill "F&OADMG"
};

struct CommodityMarginRequest {
    CommodityMarginKind kind = CommodityMarginKind::Daily;
    QString exchange;  // "MCX" or "NCDEX"
    QDate marginDate;
    QDate reversalDate;
    QString controlAccount;
    bool includeMtm = true;  // "Include MTM Value": the day's lines are written
    bool deleteOnly = false;
    bool batchMode = false;
};

// Refused with its message ("Validate") and nothing written: a box left
// empty, a control code that is no account, MG13 of another exchange than
// MCX or NCDEX, a day already posted (asked again once the exchange is
// locked), a margin row without a client code or with one the client master
// lacks, another workstation posting the exchange.
MarginPostingResult postCommodityMargin(const Session& s, const CommodityMarginRequest& r);

}  // namespace velto::margin
