/*
 * Builds the day's bills of an exchange, for one client or all, and completes them with their
 * charges. run() makes the work tables, opens one transaction, takes the exchange's lock, checks,
 * deletes the earlier bills, then builds and completes each requested type in turn before
 * committing. The setup and the bill date are kept after their first reading and shared by the
 * steps, and each timed step adds its cost to the result. A refusal or failure before the commit
 * leaves the earlier bills in place.
 */
#include "ChargesRun.h"

#include "BillGst.h"
#include "BillReplacement.h"
#include "BillRunChecks.h"
#include "BillRunText.h"
#include "DayBills.h"
#include "MinimumBrokerage.h"
#include "OtherCharges.h"
#include "PostingDates.h"
#include "ScripRates.h"
#include "StampDuty.h"
#include "StampFileSummary.h"
#include "Tax4Split.h"
#include "TurnoverTax.h"
#include "WorkTables.h"
#include "common/DataLock.h"
#include "common/TradeDayLock.h"
#include "platform/db/Dialect.h"

#include <QElapsedTimer>
#include <algorithm>

namespace velto::billing {

namespace {

// Keeps the order in which names were first seen, so one met under several bill types is reported
// once.
void addUnique(QStringList& list, const QStringList& more) {
    for (const QString& item : more)
        if (!list.contains(item))
            list << item;
}

}  // namespace

ChargesRun::ChargesRun(Session& s, ChargesRequest request) : s_(s), request_(std::move(request)) {}

QString ChargesRun::busyMessage(const QString& exchange) { return billPostingBusyMessage(exchange); }

// Loaded on first use and then kept, so that every step works from the same reading of the
// masters.
const BillSetup& ChargesRun::setup() {
    if (!setup_)
        setup_ = BillSetup::load(s_, request_.tradeDate, request_.exchange, request_.client);
    return *setup_;
}

bool ChargesRun::staxOnTurnoverTax() { return request_.staxOnTurnoverTax.value_or(setup().day.staxOnTurnoverTax); }

// Adds up by step name: a step that takes 1.5 s for one bill type and 2 s for the next ends as one
// entry of 3.5 s. The entry is written after the work returns, so work that throws adds nothing.
template <typename Work>
void ChargesRun::timed(ChargesResult& result, const QString& step, Work&& work) {
    QElapsedTimer clock;
    clock.start();
    const qint64 statements = s_.db().statementCount();
    work();
    auto cost =
        std::find_if(result.costs.begin(), result.costs.end(), [&](const StepCost& c) { return c.step == step; });
    if (cost == result.costs.end())
        cost = result.costs.insert(result.costs.end(), StepCost{step});
    cost->seconds += double(clock.nsecsElapsed()) / 1e9;
    cost->statements += s_.db().statementCount() - statements;
}

// A valid date given with the request wins; one looked up is stored back in the request, so the
// later bill types reuse it.
QDate ChargesRun::billDate() {
    if (!request_.billDate.isValid())
        request_.billDate = PostingDates::of(s_, request_.tradeDate, request_.exchange).billDate;
    return request_.billDate;
}

void ChargesRun::prepare() {
    prepareWorkTables(s_);
    prepareScripRates(s_);
}

// Answers the first reason found, or nothing when the run may go on. fillDayClients has to precede
// the checks on clients: clientsNotInMaster is given neither the day nor the exchange.
std::optional<ui::Message> ChargesRun::refusal() {
    const QString userId = request_.userId.isEmpty() ? s_.vars.loginUserId : request_.userId;
    if (IsDateLocked(s_, request_.tradeDate, userId, request_.exchange))
        return validate(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical);
    const QString shownDay = request_.tradeDate.toString(QStringLiteral("dd-MM-yyyy"));
    // A client's run reads his own trades and masters, not the day's.
    fillDayClients(s_, request_.tradeDate, request_.exchange, request_.client);
    // Tells completeSteps that the day's clients are filled; when the steps run without these
    // checks it stays false and the minimum brokerage reads the trades instead.
    dayClientsRead_ = true;
    const QStringList duplicates = duplicateRows(s_, setup());
    if (!duplicates.isEmpty())
        return validate(QStringLiteral("Bills of %1 %2 would read these rows twice; correct them first:\n%3")
                            .arg(shownDay, request_.exchange, duplicates.join(u'\n')),
                        ui::Icon::Critical);
    const QStringList missing = clientsNotInMaster(s_, request_.client);
    if (!missing.isEmpty())
        return validate(QStringLiteral("Clients not in the client master: %1").arg(missing.join(QStringLiteral(", "))),
                        ui::Icon::Critical);
    if (const std::optional<QString> stamp = missingStampFile(s_, setup().day))
        return validate(*stamp, ui::Icon::Critical);
    // One posted bill among the requested types refuses the whole run, since the bills of all
    // these types are about to be deleted and rebuilt.
    for (BillType type : request_.types) {
        if (!postedBills(s_, request_.tradeDate, request_.exchange, type, request_.client).isEmpty())
            return validate(QStringLiteral("Bills of %1 are posted: cancel the posting first.").arg(shownDay));
    }
    return std::nullopt;
}

void ChargesRun::build(BillType type, ChargesResult& result) {
    setup();
    billDate();
    timed(result, QStringLiteral("bills and contract detail"), [&] {
        const DayBillsOutcome built =
            BuildBillsAll(s_, setup(), request_.client, type, billDate(), staxOnTurnoverTax());
        result.billsByType[billTypeCode(type)] = built.bills;
        result.rows += built.bills;
        addUnique(result.withoutSettings, built.withoutSettings);
    });
}

// build() of the same type has to come first, because the steps are told that its trade groups are
// filled. Their order matters too: those that rewrite charges come before the TAX4 parts are
// shared out again, and GST follows once the charges and the minimum brokerage stand in the bill.
void ChargesRun::completeSteps(BillType type, ChargesResult& result) {
    if (request_.buildOnly)
        return;
    const BillDay& day = setup().day;
    // The build left the bill's trade groups for the later steps.
    const TradeGroupsState groups = TradeGroupsState::Filled;
    if (request_.stampMasterWise)
        timed(result, QStringLiteral("slab stamp"),
              [&] { StampDuty::UpdateBillSlabStamp(s_, setup(), type, request_.client, groups); });
    timed(result, QStringLiteral("TAX1 to TAX3"),
          [&] { OtherCharges::UpdateBillTax123(s_, setup(), type, request_.client); });
    if (day.clearingStarted)
        timed(result, QStringLiteral("turnover tax"),
              [&] { TurnoverTax::UpdateBillTurnTax(s_, setup(), type, request_.client, staxOnTurnoverTax(), groups); });
    if (day.stampBuyStarted && day.stampBuyType == QLatin1String("C")) {
        timed(result, QStringLiteral("stamp duty"),
              [&] { StampDuty::UpdateBillStamp(s_, setup(), type, request_.client, groups); });
    } else if (day.stampBuyStarted) {
        // The clearing corporation's stamp file: summed per client with the
        // day's first bills, then shared out over each type's.
        timed(result, QStringLiteral("stamp file"), [&] {
            StampFileSummary files(s_);
            // The summary is made on the DlyMtm pass alone and later types share out the same one,
            // so DlyMtm has to stand before them in the request's types.
            if (type == BillType::DlyMtm)
                files.BuildStampFileSummary(day.exchange, day.tradeDate, request_.client);
            files.ApplyStampFile(day, type, request_.client);
        });
    }
    // A charge TAX4 holds that a step above rewrote went into its control
    // part: TAX4's own charge is what remains of it.
    timed(result, QStringLiteral("TAX4 parts"), [&] { respreadTax4(s_, setup(), type, request_.client); });
    if (!day.topUpAccount.isEmpty())
        timed(result, QStringLiteral("minimum brokerage"), [&] {
            // The checks read the day's brokerage with its clients, and the
            // trades do not change before the bills are complete.
            MinimumBrokerage(s_).UpdateBillTot(
                day.tradeDate, request_.client, day.exchange, type,
                dayClientsRead_ ? MinimumBrokerage::DayBrokerage::DayClients : MinimumBrokerage::DayBrokerage::Trades);
        });
    timed(result, QStringLiteral("GST"), [&] {
        if (BillGst(s_).UpdateBillGst(day, type, request_.client))
            addUnique(result.withoutGst, billsWithoutGst(s_, day.tradeDate, day.exchange, type, request_.client));
    });
    addUnique(result.tax4Short, tax4ShortOfItsCharges(s_, setup(), type, request_.client));
}

void ChargesRun::runSteps(BillType type, ChargesResult& result) {
    build(type, result);
    completeSteps(type, result);
}

ChargesResult ChargesRun::run() {
    ChargesResult result;
    // Wipes the counts and the list of clients without settings but keeps the costs of the steps
    // already taken. The transaction is left uncommitted.
    const auto refuse = [&](const ui::Message& message) {
        result.outcome = Outcome::Refused;
        result.message = message;
        result.billsByType.clear();
        result.withoutSettings.clear();
        result.rows = 0;
        return result;
    };
    try {
        // On Oracle, creating a table commits the open transaction, so the work tables are made
        // before this one begins.
        timed(result, QStringLiteral("work tables"), [&] { prepare(); });
        db::Connection& c = s_.db();
        db::Transaction work(c);
        // Taken before the checks, so that a second run on the same exchange cannot change the
        // bills between the check and the build; runs on other exchanges use another key.
        if (!c.dialect().tryLock(c, QStringLiteral("bills:") + request_.exchange))
            return refuse(validate(busyMessage(request_.exchange)));
        std::optional<ui::Message> refused;
        timed(result, QStringLiteral("masters read, checks"), [&] {
            setup();
            refused = refusal();
        });
        if (refused)
            return refuse(*refused);
        // The run's types are built afresh together: an earlier run's bill of
        // a later type would otherwise bring its client into this one's.
        timed(result, QStringLiteral("earlier bills removed"), [&] {
            for (BillType type : request_.types)
                deleteBills(s_, request_.tradeDate, request_.exchange, type, request_.client);
        });
        for (BillType type : request_.types)
            runSteps(type, result);
        work.commit();
        result.outcome = Outcome::Done;
        // Only a run over all clients refreshes the statistics, and it does so after the commit,
        // when the new rows are in place.
        if (request_.client.isEmpty())
            refreshDayStatistics(s_, {tables::CUBILL, tables::SCRIPSUMCUR});
        // A TAX4 shortfall is a note, not a failure: the outcome stays Done and the bills are
        // kept.
        if (!result.tax4Short.isEmpty())
            result.message = {QStringLiteral("Message"), tax4ShortNote(result.tax4Short), ui::Icon::Information,
                              ui::Buttons::Ok};
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another workstation's
        // run meets this one's begin as ORA-00054.
        if (e.is(db::ora::ResourceBusy))
            return refuse(validate(busyMessage(request_.exchange)));
        // Starting from an empty result drops the costs, counts and lists gathered so far.
        result = {};
        result.outcome = Outcome::Failed;
        result.error = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        result = {};
        result.outcome = Outcome::Failed;
        result.error = QString::fromUtf8(e.what());
    }
    if (result.outcome == Outcome::Failed)
        result.message = {QStringLiteral("Error"), result.error, ui::Icon::Critical, ui::Buttons::Ok};
    return result;
}

}  // namespace velto::billing
