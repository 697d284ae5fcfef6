#pragma once

#include "BillDay.h"
#include "BillType.h"
#include "common/LedgerPosting.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// GST on the member's own charges to a client: the brokerage and the charges
// the tax-detail master (TAX_DETAIL) marks as taxable. A client in the state
// of his dealing branch pays CGST with SGST, or with UTT where that state is
// a union territory; any other client IGST.
class BillGst {
public:
    // Works inside the caller's open transaction (std::logic_error outside one).
    explicit BillGst(const Session& s);

    // Stamps the bills of `type` of the day and exchange of `day` (of
    // `client` only, when given) with the client's branch, states and GST
    // registration, and computes their taxable value TOTAL_CHRG (BROK plus
    // each charge marked "Y" exactly, an empty one counting 0) and the four
    // GST amounts at the day's rates, each stored to the paisa. A client
    // without both state codes pays none; one exempt on the exchange
    // (CUPARTYMST_FIXES.GST "N") neither, his states and flags still set.
    // Writes CUBILL only. False, changing nothing, on a day without GST
    // rates (before July 2017, or an exchange without rate rows); true once
    // it has run, which is when the postings post the GST lines.
    bool UpdateBillGst(const BillDay& day, BillType type, const QString& client = {});

    // Copies the GST invoice numbers of `day` from the invoice register of
    // the common accounts (SYSADM.PARTYCONT_NEW, kept by another back-office
    // system) into every bill of the day, of every exchange and type, and
    // into the ledger lines of those bills (the client's own, and the charge
    // lines carrying him in ETAX_CLIENT); a client without a register row
    // gets none. Refuses (std::runtime_error) without the register, and when
    // it holds two numbers for one client and day. The ledger lines take
    // theirs through the run's `books`.
    void AssignGstBillNo(const QDate& day, LedgerJournal& books);

private:
    const Session& s_;
};

}  // namespace velto::billing
