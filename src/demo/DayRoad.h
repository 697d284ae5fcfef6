#pragma once

#include "DemoDay.h"
#include "batch/BatchPlan.h"
#include "billing/BillRun.h"
#include "billing/ChargesRun.h"
#include "billing/OptionMtmPosting.h"
#include "brokerage/Recalculation.h"
#include "brokerage/SchemeBrokerage.h"
#include "common/RunResult.h"
#include "contracts/ContractNoteRun.h"
#include "margin/DepositRequest.h"
#include "trades/TradeImportRun.h"

namespace velto::demo {

// A generated day's road through the program's importers and engines, as
// the daily batch takes it, without a window: each step on its own, so that
// a test can look at the books between two of them.
class DayRoad {
public:
    // `workFolder` takes the trade import's files of lines it refused;
    // `day`, which every step reads, outlives the road.
    DayRoad(Session& s, const DemoDay& day, DayFiles files, QString workFolder);

    // Where the road leaves the day's outputs, below its work folder: the
    // contract notes in "notes/<ddmmyyyy>/", the margin upload file in
    // "margin/" and the clients' margin statements in "margin/<ddmmyyyy>/".
    static QString notesFolder(const QString& workFolder);
    static QString marginFolder(const QString& workFolder);

    RunResult importContracts();
    RunResult importClosingPrices();
    RunResult importReferenceRates();
    // With client mapping and transfer; staged trades whose code the client
    // master lacks cancel the whole transfer.
    trades::TradeImportResult importTrades();
    // What importTrades asks of the import, unattended, for the day's file.
    static trades::ImportParams tradeImport(const QDate& day, const QString& tradeFile, const QString& workFolder);
    // The normal pass, then the same-day pass.
    brokerage::RecalcResult recalculateBrokerage();
    brokerage::SchemeResult schemeBrokerage();
    // The day's charges on every client's bills in one run:
    // futures marked to market, the futures expiring that day, options.
    billing::ChargesResult charges();
    // The day's futures bills, as the daily batch posts them: the daily
    // bills, then on the day a month expires the expiry bills with their
    // close-out brokerage ("Brokerage on Expiry"). The first that does not
    // commit ends it.
    billing::BillRunResult postBills();
    // The day's option bills, as the daily batch posts them: the daily
    // premium bills, then, when option trades of the day expire on it, the
    // exercise and assignment bills with their brokerage ("Brokerage on
    // Expiry"). The first that does not commit ends it.
    billing::BillRunResult postOptionBills();
    // The clients' option MTM of the day against the exchange's control
    // account, the latest earlier posting reversed.
    billing::OptionMtmResult postOptionMtm();
    // The day's contract notes once its bills are in: each client's number
    // from the register, then his note in NSE's layout of 2013 with the
    // window's defaults, under the work folder's "notes"; a numbering that
    // does not finish writes no note and gives its own outcome and message.
    contracts::NoteRunResult contractNotes();
    // The day's margin files imported unattended.
    RunResult importMargin();
    // Each client's margin of the day posted against the control account
    // with the peak margin, the previous margin date reversed, as the
    // batch's posting runs (no "Confirm").
    RunResult postMargin();
    // The two in turn; the import's refusal ends it.
    RunResult importAndPostMargin();
    // The margin day's deposits with the screen's presets, as of the day.
    // The demo company keeps a client and its own code without settings for
    // NSE, which the deposits refuse by name: the stage stays out of run()
    // until the day's data gives every margin client his settings.
    margin::DepositResult computeDeposits();
    // The day's NSE margin upload file in the new layout, written over
    // clients short of margin as the unattended day does, then each client's
    // margin statement as a PDF, both under the work folder's "margin".
    RunResult marginFiles();

    // What no step of the daily batch imports: the month's contracts, then
    // the bank's reference rates; the first that does not finish ends it.
    RunResult importMasters();
    // The day as the daily batch would run it from the day's files: every
    // step this version has ticked, the new brokerage and bill system, the
    // dates by the exchange's calendar, the HTML notes under the work
    // folder's "notes". The contract master and the bank's rates are no
    // step of the chain: importMasters first.
    batch::BatchPlan batchPlan() const;

    // Every step in turn; the message of the first that did not finish,
    // empty when the day went through.
    QString run();

private:
    Session& s_;
    const DemoDay& day_;
    DayFiles files_;
    QString workFolder_;
};

}  // namespace velto::demo
