/*
 * Works out the transaction charge, stamp duty and SEBI fee of each charge row, then the GST on
 * the brokerage, the transaction charge and the SEBI fee, and writes the results back into the
 * same rows. The caller fills GstInputs first, with readGstMasters and the rate books, because
 * workOutGst itself reads nothing from the database. For a row, the branch and the client give two
 * states, the states give the split, and the charges come before the brokerage, since an inclusive
 * brokerage is what remains once they are taken out.
 */
#include "CustodialGst.h"

#include "billing/GstSplit.h"
#include "common/Rounding.h"

namespace velto::billing {

namespace {

// The fixed rates: the day's rates only decide whether GST is charged at all.
const GstRates kFixedRates{9, 9, 18, 9};
// The limit day itself counts: a run for it puts GST on the SEBI fee, a run for the day before
// does not.
const QDate kSebiFeeGstFrom{2022, 7, 18};

double round2(double x) { return roundDecimal(x, 2); }

// A charge at the tax master's rate, on the turnover or the strike turnover as the row's SPFLAG says.
double taxOf(const RateRow* rate, bool futures, double turnover, double strikeTurnover) {
    // A missing tax row, like an empty rate below, means no charge and not a refusal.
    if (!rate)
        return 0;
    const bool onTurnover = rate->spFlag.isEmpty() || rate->spFlag == QLatin1String("P");
    const std::optional<double> per = futures ? rate->futuresRate() : rate->optionRate();
    if (!per)
        return 0;
    // The base is rounded before the rate is applied: 100000.004 at 0.05 per cent becomes
    // 100000.00 * 0.05 / 100 = 50.00.
    return round2(round2(onTurnover ? turnover : strikeTurnover) * *per / 100);
}

struct Parts {
    double first = 0, second = 0;
    double sum() const { return first + second; }
};
// The halves are rounded one by one: at 9 and 9, an amount of 10.30 gives 0.93 + 0.93 = 1.86,
// where 18 per cent in one piece would give 1.85.
Parts gstOn(double amount, const GstSplit& split) {
    return {round2(amount * split.firstRate / 100),
            split.second.isEmpty() ? 0 : round2(amount * split.secondRate / 100)};
}

}  // namespace

// A branch without a state is kept with an empty value, because workOutGst treats it differently
// from a branch that is absent.
void readGstMasters(const Session& s, GstInputs& in) {
    {
        db::Query q = s.db().query(QStringLiteral("SELECT CODE, STCODE FROM %1").arg(s.table(tables::BRANCHMST)));
        while (q.next())
            in.branchState.insert(q.text(0), q.text(1));
    }
    db::Query q = s.db().query(QStringLiteral("SELECT STATEID, UT FROM %1").arg(s.table(tables::STATEMST)));
    while (q.next())
        in.stateUt.insert(q.text(0), q.text(1).isEmpty() ? QStringLiteral("N") : q.text(1));
}

// Stops at the first row it cannot work, when earlier rows already carry their new figures, so a
// caller must not store the list after a refusal.
QString workOutGst(QList<CustodialRow>& rows, const QHash<QString, CustodialClient>& clients, const GstInputs& in) {
    const bool sebiFeeTaxed = in.day >= kSebiFeeGstFrom;
    const RateBook empty;
    const auto bookOf = [&](const QString& exchange) -> const RateBook& {
        const auto it = in.rates.constFind(exchange);
        return it == in.rates.constEnd() ? empty : *it;
    };
    const RateBook& own = bookOf(in.exchange);
    const RateBook& nse = bookOf(QStringLiteral("NSE"));
    const RateBook& bseBook = bookOf(QStringLiteral("BSE"));
    for (CustodialRow& r : rows) {
        // Every row's client must be in the map, as the iterator is used unchecked; buildDay
        // refuses missing clients beforehand.
        const CustodialClient& c = *clients.constFind(r.client);
        const QString branch = c.branch.isEmpty() ? QStringLiteral("HO") : c.branch;
        if (!in.branchState.contains(branch))
            return QStringLiteral("GST of %1 cannot be charged: branch %2 is not in the branch master.")
                .arg(r.client, branch);
        const QString branchState = in.branchState.value(branch);
        // A known branch with no state falls back to the default state; only an unknown branch is
        // refused.
        const QString dealingState = branchState.isEmpty() ? in.defaultState : branchState;
        if (!in.stateUt.contains(dealingState))
            return QStringLiteral("GST of %1 cannot be charged: state %2 is not in the state master.")
                .arg(r.client, dealingState);
        const QString clientState = c.gstState.isEmpty() ? in.defaultState : c.gstState;
        const GstSplit split = gstSplit(clientState, dealingState, in.stateUt.value(dealingState), kFixedRates);
        const double totalRate = split.firstRate + (split.second.isEmpty() ? 0 : split.secondRate);
        const ClientPlace place{r.client, c.stateCode.isEmpty() ? QStringLiteral("DEF") : c.stateCode, branch};
        const bool futures = r.contract.left(3) == QLatin1String("FUT");
        const auto rateOf = [&](const RateBook& book, const QString& exchange, const char* type) {
            return book.firstRow(exchange, QLatin1String(type), place, kStampLevels);
        };

        double trxn = 0;
        if (c.trxnCharged) {
            if (in.method.bseTurnover) {
                const double bse = r.turnoverBse.value_or(0);
                // Turnover 1000 with 300 of it on BSE is charged as 700 from the NSE book and 300
                // from the BSE book. Each part is passed as both bases, so SPFLAG has no effect
                // here.
                const double nsePart = r.turnover - bse;
                trxn = taxOf(rateOf(nse, "NSE", "TRXNTAX"), futures, nsePart, nsePart) +
                       taxOf(rateOf(bseBook, "BSE", "TRXNTAX"), futures, bse, bse);
            } else {
                trxn = taxOf(rateOf(own, in.exchange, "TRXNTAX"), futures, r.turnover, r.turnoverSp);
            }
        }
        const Parts trxnGst = trxn > 0 ? gstOn(trxn, split) : Parts{};
        const double stamp = c.stampCharged && !in.noStamp
                                 ? taxOf(rateOf(own, in.exchange, "STAMP"), futures, r.turnover, r.turnoverSp)
                                 : 0;
        const double sebi =
            c.sebiCharged ? taxOf(rateOf(own, in.exchange, "CUST_SEBI"), futures, r.turnover, r.turnoverSp) : 0;
        const Parts sebiGst = sebiFeeTaxed && sebi > 0 ? gstOn(sebi, split) : Parts{};

        double brok = round2(r.totalBrok);
        // With "Y" the client's brokerage already contains all charges, so they come out first,
        // with their GST; the debit below then adds up to the rounded total brokerage again.
        if (c.includeStax == QLatin1String("Y"))
            brok = round2(brok - trxn - trxnGst.sum() - stamp - sebi - sebiGst.sum());
        Parts brokGst;
        if (c.includeStax.isEmpty() || c.includeStax == QLatin1String("N")) {
            brokGst = gstOn(brok, split);
        } else {
            // Here the brokerage holds its own GST: 118.00 at 18 per cent is 100.00 net and 18.00
            // tax, which rates 9 and 9 divide into 9.00 and 9.00.
            const double tax = round2(brok - round2(brok / (1 + totalRate / 100)));
            brokGst = {round2(tax * split.firstRate / totalRate),
                       split.second.isEmpty() ? 0 : round2(tax * split.secondRate / totalRate)};
            // The net is taken from the rounded halves, not from the tax, so that net and halves
            // always give back the gross.
            brok = round2(brok - brokGst.sum());
        }

        const auto put = [&](const Parts& p, double& cgst, double& sgst, double& igst, double& utt) {
            const GstSplit::Columns col = split.columns(p.first, p.second);
            cgst = col.cgst, sgst = col.sgst, igst = col.igst, utt = col.utt;
        };
        put(brokGst, r.cgst, r.sgst, r.igst, r.utt);
        put(trxnGst, r.trxnCgst, r.trxnSgst, r.trxnIgst, r.trxnUtt);
        put(sebiGst, r.sebiCgst, r.sebiSgst, r.sebiIgst, r.sebiUtt);
        r.trxn = trxn;
        r.stamp = stamp;
        r.sebi = sebi;
        r.brok = brok;
        // The GST replaces the service tax and its cesses, which no line of
        // the client's would otherwise charge him.
        r.stax = 0;
        r.sbc = r.kkc = 0;
        r.debit = round2(brok + brokGst.sum() + trxn + trxnGst.sum() + stamp + sebi + sebiGst.sum());
        r.clientState = clientState;
        r.dealingState = dealingState;
        r.dealingBranch = branch;
        // Tells writeRows to store the GST columns as numbers, zeros included, instead of NULL.
        r.gst = true;
    }
    return {};
}

}  // namespace velto::billing
