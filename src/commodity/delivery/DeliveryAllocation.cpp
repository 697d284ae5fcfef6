/*
 * Allocates units of an NCDEX delivery obligation to a client, and edits or removes such an
 * allocation. The obligation's balance is the state they share: it holds the units not yet
 * allocated, and moveBalance changes it in the same transaction as the allocation's rows. save and
 * update both have allocationOf work out the amounts and refusalOf judge them before that
 * transaction opens. update and remove start from allocationAndObligation, which turns away a
 * mismatched pair or a posted allocation. Refusals and caught failures come back as results with a
 * message for the user.
 */
#include "DeliveryAllocation.h"

#include "AllocationRows.h"
#include "DeliveryPayout.h"
#include "DeliveryRates.h"
#include "DeliveryResults.h"
#include "ObligationAllocations.h"
#include "common/LockedDateRefusal.h"
#include "common/Parameters.h"
#include "common/WorkingDays.h"
#include "platform/db/Dialect.h"

#include <variant>

namespace velto::commodity {

namespace {

const QString kNcdex = QStringLiteral("NCDEX");

AllocationResult message(Outcome outcome, const QString& title, const QString& text, ui::Icon icon) {
    return resultWith<AllocationResult>(outcome, title, text, icon);
}

AllocationResult refused(const QString& text, ui::Icon icon = ui::Icon::Warning) {
    return refusal<AllocationResult>(text, icon);
}

// What a save or an update wrote, with its message.
AllocationResult done(const QString& text, const Allocation& a) {
    AllocationResult r = message(Outcome::Done, ui::applicationTitle(), text, ui::Icon::Information);
    r.controlNo = a.controlNo;
    r.charges = a.charges;
    r.postingDate = a.postingDate;
    r.rows = 1;
    return r;
}

// Moves the obligation's balance in the statement, giving back `returned`
// and taking `taken`: two workstations taking the last units of one
// obligation cannot both have them. False when the balance is short.
bool moveBalance(const Session& s, qint64 obligation, double returned, double taken) {
    // Both uses of BALQTY read the value before the update. With a balance of 40, a new allocation
    // of 50 fails on 40 >= 50 and changes no row. An edit from 30 to 50 passes on 40 + 30 >= 50
    // and leaves 20. A row that is not an obligation also gives false.
    return s.db().execute(QStringLiteral("UPDATE %1 SET BALQTY = BALQTY + ? - ? WHERE %2 = ? AND RECORDTYPE = '1' AND "
                                         "BALQTY + ? >= ?")
                              .arg(s.table(tables::CODELIVERY), QLatin1String(db::kRowIdColumn)),
                          {returned, taken, obligation, returned, taken}) > 0;
}

bool clientExists(const Session& s, const QString& client) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE PAR_CODE = ?").arg(s.table(tables::CUPARTYMST)),
                         {client});
}

// The allocation the request makes of `obligation`, every amount worked out.
Allocation allocationOf(const Session& s, const AllocationRequest& r, const Obligation& obligation) {
    // The control number stays 0 here; the caller sets it before anything is written.
    Allocation a;
    a.obligation = obligation;
    a.direction = r.direction;
    a.client = r.client.trimmed();
    a.deliveryDate = r.deliveryDate;
    // Reckoned afresh from the delivery date at each save or update, by the exchange's working
    // days.
    a.postingDate = NextWorkingDay(s, r.deliveryDate, kNcdex, 3);
    a.quantity = r.quantity;
    a.salesTaxRate = r.salesTaxRate;
    a.salesTaxForm = r.salesTaxForm.trimmed();
    a.salesTaxType = r.salesTaxType.trimmed();
    a.premiumPerUnit = r.premiumPerUnit;
    a.brokerageRate = r.brokerageRate;
    a.ourRefNo = r.ourRefNo.trimmed();
    // The price and multiplier come from the obligation and not from the request. The service tax
    // rate is looked up for the delivery date, and is 0 when the tax is not applied.
    a.charges = DeliveryCharges::of({r.quantity, obligation.price, obligation.multiplier, r.salesTaxRate,
                                     r.premiumPerUnit, r.brokerageRate, r.serviceTaxApplied,
                                     r.serviceTaxApplied ? GetStaxRate(s, r.deliveryDate, kNcdex) : 0, r.direction});
    a.accounts = deliveryAccounts(s);
    // closesTrades compares the delivery date with the obligation's expiry, so both must be set by
    // now, as must the accounts for the clearing member's code. A delivery after the expiry writes
    // no closing trade, and its own brokerage stays 0.
    if (a.closesTrades())
        a.ownBrokerage = DeliveryRates(s).allocationBrokerage(
            a.accounts.clearingMember, obligation.reportDate, kNcdex,
            {obligation.symbol, a.contractName(), obligation.multiplier, r.quantity, obligation.price});
    return a;
}

// An allocation as it was saved, for its update or removal.
struct Saved {
    QString client;
    QDate deliveryDate;
    double quantity = 0;
    DeliveryDirection direction = DeliveryDirection::Delivered;
    QString ourRefNo;
};

std::optional<Saved> savedOf(const Session& s, double controlNo) {
    // The record type keeps obligations out. REPORTDATE of an allocation row is its delivery date,
    // as writeRecord stores it.
    const auto row = s.db().queryRow(QStringLiteral("SELECT CLIENTCODE, REPORTDATE, DELVQTY, RECVQTY, OUR_REFNO FROM "
                                                    "%1 WHERE RECORDTYPE = '2' AND CONTROLNO = ? AND EXCHANGE = ?")
                                         .arg(s.table(tables::CODELIVERY)),
                                     {controlNo, kNcdex});
    if (!row)
        return std::nullopt;
    Saved a;
    a.client = row->text(0);
    a.deliveryDate = row->date(1);
    // writeRecord fills one of the two quantities and puts 0 in the other, so a DELVQTY other than
    // 0 means the client delivered. A row with 0 and 25 reads as 25 received.
    a.direction = row->number(2) != 0 ? DeliveryDirection::Delivered : DeliveryDirection::Received;
    a.quantity = row->number(2) != 0 ? row->number(2) : row->number(3);
    a.ourRefNo = row->text(4);
    return a;
}

// Whether the allocation's trades, or the payout of its date, are posted:
// changing it then would leave the posted bills and payout beside it.
bool posted(const Session& s, const Saved& a, double controlNo) {
    // The trades are found by the allocation's control number. An allocation made after the expiry
    // has none, so for it the payout of the delivery date decides.
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRN_SLNO = ? AND EXCHANGE = ? AND POSTINGFLAG = 'Y'")
                             .arg(s.table(tables::COTRNMAST)),
                         {controlNo, kNcdex}) ||
           DeliveryPayout::posted(s, kNcdex, a.deliveryDate);
}

// A day's payout pays out the allocations it found: one saved after it would
// never be paid out, and posting the day again is refused.
QString payoutPostedText(const QDate& day) {
    return QStringLiteral(
               "Delivery Payout of %1 (%2) is already Posted! Delete that Delivery Obligation Posting "
               "first to allocate to this date.")
        .arg(day.toString(QStringLiteral("dd-MM-yyyy")), kNcdex);
}

const QString kPosted = QStringLiteral("Transactions already Posted! Cancel MTM Posting to delete Transactions.");

// The saved allocation `controlNo` of obligation `rowId`, or the refusal.
std::variant<std::pair<Saved, Obligation>, AllocationResult> allocationAndObligation(const Session& s, double controlNo,
                                                                                     qint64 rowId) {
    // The control number and the row id come from the caller separately. allocates() ties them
    // together, so that units are not given back to an obligation they were never taken from.
    const std::optional<Saved> saved = savedOf(s, controlNo);
    const std::optional<Obligation> obligation = obligationOf(s, rowId);
    if (!saved || !obligation || !allocates(s, controlNo, rowId))
        return refused(QStringLiteral("No Delivery Found For This Date"));
    if (posted(s, *saved, controlNo))
        return refused(kPosted, ui::Icon::Information);
    return std::pair{*saved, *obligation};
}

}  // namespace

AllocationResult DeliveryAllocation::save(const Session& s, const AllocationRequest& r) {
    if (r.client.trimmed().isEmpty())
        return refused(QStringLiteral("Cleint Code Missing"), ui::Icon::Information);
    if (r.quantity <= 0)
        return refused(QStringLiteral("Qty Can't Less or equal to 0 "), ui::Icon::Information);
    if (!r.deliveryDate.isValid())
        return refused(QStringLiteral("Invalid Date"));
    try {
        const std::optional<Obligation> obligation = obligationOf(s, r.obligation);
        if (!obligation)
            return refused(QStringLiteral("Choose the delivery obligation to allocate first!"));
        const bool delivered = r.direction == DeliveryDirection::Delivered;
        // An obligation can be allocated only in a direction for which it has a quantity: with 100
        // to deliver and 0 to receive, a request to receive is refused even though the balance is
        // not zero.
        if ((delivered ? obligation->deliverQty : obligation->receiveQty) == 0)
            return refused(delivered ? QStringLiteral("The obligation has no quantity to deliver!")
                                     : QStringLiteral("The obligation has no quantity to receive!"));
        if (!clientExists(s, r.client.trimmed()))
            return refused(QStringLiteral("Client code doesn't exist"), ui::Icon::Information);
        Allocation a = allocationOf(s, r, *obligation);
        // Asked before the transaction opens, so a missing account or tax type is reported with
        // nothing written.
        if (const QString why = refusalOf(a); !why.isEmpty())
            return refused(why);

        // The refusals from here on return without a commit. The payout is looked up once the lock
        // is held, inside the transaction, because an answer taken earlier could be out of date by
        // the time the rows are written.
        db::Transaction work(s.db());
        if (!DeliveryPayout::shareLock(s, kNcdex))
            return refused(DeliveryPayout::lockedText(kNcdex));
        if (DeliveryPayout::posted(s, kNcdex, r.deliveryDate))
            return refused(payoutPostedText(r.deliveryDate));
        // Nothing is given back for a new allocation. This comes before the control number is
        // drawn, so a request beyond the balance uses up no number.
        if (!moveBalance(s, r.obligation, 0, r.quantity))
            return refused(QStringLiteral("Qty Can't Greater Then Balance Qty "), ui::Icon::Information);
        LedgerJournal journal(s, work);
        // Must precede writeAllocation, which puts the number on every row, and done, which
        // reports it.
        a.controlNo = journal.drawControlNumber();
        writeAllocation(s, journal, a);
        // The entry is only staged until now; closing the journal before the commit keeps the
        // books and the other rows in one transaction.
        journal.close();
        work.commit();
        return done(QStringLiteral("Delivery Transfered"), a);
    } catch (const DateLocked& e) {
        return lockedDateRefusal<AllocationResult>(e);
    } catch (const std::exception& e) {
        return message(Outcome::Failed, QStringLiteral("Validate"), db::errorDescription(e), ui::Icon::Warning);
    }
}

}  // namespace velto::commodity

namespace velto::commodity {

AllocationResult DeliveryAllocation::update(const Session& s, const AllocationEdit& edit) {
    if (edit.client.trimmed().isEmpty() || !clientExists(s, edit.client.trimmed()))
        return refused(QStringLiteral("Client code doesn't exist"), ui::Icon::Information);
    if (edit.quantity <= 0)
        return refused(QStringLiteral("Qty Can't Less or equal to 0 "), ui::Icon::Information);
    try {
        // Holds either the refusal, passed on as it is, or the saved allocation with its
        // obligation. The references taken below point into it.
        const auto found = allocationAndObligation(s, edit.controlNo, edit.obligation);
        if (const auto* stop = std::get_if<AllocationResult>(&found))
            return *stop;
        const auto& [saved, obligation] = std::get<std::pair<Saved, Obligation>>(found);
        // Direction and delivery date are the saved ones: an edit can change the client, quantity,
        // rates and sales-tax details, but cannot turn a delivery into a receipt or move it to
        // another day. To do that, the allocation has to be removed and saved again.
        AllocationRequest r;
        r.obligation = edit.obligation;
        r.direction = saved.direction;
        r.client = edit.client;
        r.deliveryDate = saved.deliveryDate;
        r.quantity = edit.quantity;
        r.salesTaxRate = edit.salesTaxRate;
        r.salesTaxForm = edit.salesTaxForm;
        r.salesTaxType = edit.salesTaxType;
        r.premiumPerUnit = edit.premiumPerUnit;
        r.brokerageRate = edit.brokerageRate;
        r.serviceTaxApplied = edit.serviceTaxApplied;
        // The edit screen never shows the reference: the saved one stays.
        r.ourRefNo = saved.ourRefNo;
        Allocation a = allocationOf(s, r, obligation);
        if (const QString why = refusalOf(a); !why.isEmpty())
            return refused(why);

        db::Transaction work(s.db());
        // The old quantity is given back and the new one taken in one statement, so the units the
        // allocation already holds count as available to it.
        if (!moveBalance(s, edit.obligation, saved.quantity, edit.quantity))
            return refused(QStringLiteral("Qty Can't Greater Then Balance Qty "), ui::Icon::Information);
        LedgerJournal journal(s, work);
        // The old rows must go before the new ones are written: both carry the same control
        // number, and a removal afterwards would delete the new rows too.
        removeAllocation(s, journal, edit.controlNo);
        a.controlNo = edit.controlNo;
        writeAllocation(s, journal, a);
        journal.close();
        work.commit();
        return done(QStringLiteral(" Update Successfully Completed"), a);
    } catch (const std::exception& e) {
        return stoppedBy<AllocationResult>(e);
    }
}

AllocationResult DeliveryAllocation::remove(const Session& s, double controlNo, qint64 obligation) {
    try {
        const auto found = allocationAndObligation(s, controlNo, obligation);
        if (const auto* stop = std::get_if<AllocationResult>(&found))
            return *stop;
        // The quantity to give back is read from the saved row, not taken from the caller.
        const Saved& saved = std::get<std::pair<Saved, Obligation>>(found).first;
        db::Transaction work(s.db());
        LedgerJournal journal(s, work);
        removeAllocation(s, journal, controlNo);
        // Nothing is taken, so the saved quantity is simply added: a balance of 40 and an
        // allocation of 30 make 70.
        moveBalance(s, obligation, saved.quantity, 0);
        work.commit();
        AllocationResult removed = message(Outcome::Done, ui::applicationTitle(),
                                           QStringLiteral("Delivery Removed Successfully"), ui::Icon::Information);
        removed.controlNo = controlNo;
        removed.rows = 1;
        return removed;
    } catch (const DateLocked& e) {
        return lockedDateRefusal<AllocationResult>(e);
    } catch (const std::exception& e) {
        return message(Outcome::Failed, QStringLiteral("Validate"), db::errorDescription(e), ui::Icon::Warning);
    }
}

}  // namespace velto::commodity
