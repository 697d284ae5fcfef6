#pragma once

#include "BillDay.h"
#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// The stamp duty of the clearing corporation's stamp-duty file (CUSTAMPFILE,
// detail records "30" and "40") condensed into one summary row per client
// and day, and shared out over the client's bills of the day: from the day
// stamp duty is charged on the buyer, when the company does not compute it
// itself, the bills take their stamp duty from here.
class StampFileSummary {
public:
    // Works inside the caller's open transaction (std::logic_error outside one).
    explicit StampFileSummary(const Session& s);

    // Replaces the summary rows (RECORDTYPE empty, TYPE "E") of `stampDate`
    // and `exchange` (of `client` only, when given) from the day's detail
    // records; a record without an exchange counts as "NFO". Per trading
    // member and file client code each part is rounded to the rupee, and the
    // client's total is the rounded sum of the rounded group totals (10.40
    // and 5.40 make 15). Answers the summary rows written.
    int BuildStampFileSummary(const QString& exchange, const QDate& stampDate, const QString& client = {});

    // Whether the file of `stampDate` and `exchange` was imported: any of its
    // detail records is stored.
    bool HoldsDay(const QString& exchange, const QDate& stampDate);

    // Sets STAMP of the bills of `type` of the day and exchange of `day` (of
    // `client` only, when given)
    // to the bill type's share of its client's summary row: the last bill
    // type of the day with a part of its own takes the rest of the rounded
    // total, so the day's bills add up to it; a bill whose client has no
    // summary row gets an empty STAMP. Its service tax STAX_STAMP follows at
    // the day's rate of the stamp-duty account (none from July 2017), 0 for
    // a client whose STAXSTAMPFLAG is "N". One statement for every client,
    // both bill postings' own. Answers the bills changed.
    int ApplyStampFile(const BillDay& day, BillType type, const QString& client = {});

private:
    const Session& s_;
};

}  // namespace velto::billing
