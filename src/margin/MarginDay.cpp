/*
 * Turns one margin date into the dates, settlement numbers and upload path that go with it, mostly
 * by look-ups through the session. derive() calls the functions below it one after another; they
 * keep no state, so each can also be called alone. The rate and collateral look-ups fall back to
 * the given day, while the settlement look-up reads a sibling database and may answer nothing or
 * throw.
 */
#include "MarginDay.h"

#include "common/Dictionary.h"
#include "common/LikePattern.h"
#include "common/ParameterRow.h"
#include "common/WorkingDays.h"

#include <QDir>

namespace velto::margin {

namespace {

const QString kNse = QStringLiteral("NSE");
const QString kCalendar = QStringLiteral("SETTFILE");

// The member id as the file name carries it; a company that has not entered
// it yet gets a name without it rather than no day at all.
QString memberId(const Session& s, const QString& exchange) {
    const auto row = ParameterRow::of(s, exchange, {QStringLiteral("NSETRDID")});
    return row ? row->text(QStringLiteral("NSETRDID")) : QString();
}

// Relies on the descending order to put the newest period first. A null answer, as when no
// settlement matches, becomes empty text, so callers need not tell the two apart.
QString latestSettlement(db::Connection& c, const QString& calendar, const QDate& day, const char* prefix) {
    const QVariant number =
        c.scalar(QStringLiteral("SELECT SETTNO FROM %1 WHERE PERIODFROM < ? AND SETTNO LIKE ? ESCAPE '\\' "
                                "ORDER BY PERIODFROM DESC")
                     .arg(calendar),
                 {day, beginsWith(QString::fromLatin1(prefix))});
    return number.isNull() ? QString() : number.toString();
}

}  // namespace

// A missing settlement calendar throws through here, so the caller then gets no partly filled day.
std::optional<MarginDay> MarginDay::derive(const Session& s, const QString& exchange, const QDate& marginDate) {
    if (!marginDate.isValid())
        return std::nullopt;
    MarginDay day;
    day.marginDate = marginDate;
    day.uploadPath = marginUploadPath(s, exchange, marginDate);
    day.asOnDate = marginDate;
    day.nextDay = NextWorkingDay(s, marginDate, exchange, 1);
    day.settlements = settlementsBefore(s, day.asOnDate);
    day.rateDate = rateDateBefore(s, marginDate);
    day.collateralPriceDate = collateralPriceDateOn(s, marginDate);
    return day;
}

QString marginExportFolder(const Session& s, const QString& exchange) {
    const auto row = ParameterRow::of(s, exchange, {QStringLiteral("FOLDERS")});
    const QString folder = row ? row->text(QStringLiteral("FOLDERS")) : QString();
    // Trimming serves the test only: a folder of blanks counts as missing, but one stored with a
    // leading space is returned with it.
    return folder.trimmed().isEmpty() ? s.applicationFolder : folder;
}

QString marginUploadName(const QString& exchange, const QString& memberId, const QDate& day) {
    // For 5 March 2024 this gives X_MRG_TM_05032024_01.csv, day first; the MCX name below puts the
    // year first, MSEI_MARGIN_20240305.M01. Neither of the two uses the member id.
    if (exchange == kNse)
        return QStringLiteral("X_MRG_TM_%1_01.csv").arg(day.toString(QStringLiteral("ddMMyyyy")));
    if (exchange == QLatin1String("BSE"))
        return QStringLiteral("BFX_MGTM%1.M01").arg(memberId);
    if (exchange == QLatin1String("MCX"))
        return QStringLiteral("MSEI_MARGIN_%1.M01").arg(day.toString(QStringLiteral("yyyyMMdd")));
    return QStringLiteral("MGTM_%1_%2.M01").arg(memberId, day.toString(QStringLiteral("yyyyMMdd")));
}

QString marginUploadPath(const Session& s, const QString& exchange, const QDate& day) {
    return QDir(marginExportFolder(s, exchange)).filePath(marginUploadName(exchange, memberId(s, exchange), day));
}

std::optional<MarginSettlements> settlementsBefore(const Session& s, const QDate& day) {
    const std::optional<SiblingDatabase> nse = s.siblings.of(kNse);
    if (!nse)
        return std::nullopt;
    const QString calendar = nse->table(kCalendar);
    // Opens the separate database's owner where the engine needs it opened.
    if (!TableExistsForOwner(s, kCalendar, nse->owner))
        throw db::DbError::missingTable(calendar);
    return MarginSettlements{latestSettlement(s.db(), calendar, day, "NN"),
                             latestSettlement(s.db(), calendar, day, "BR")};
}

namespace {

// MAX over no rows still answers one row holding NULL, which is what the fallback to `day`
// catches. The SQL passed in must have exactly one placeholder, for the day.
QDate latestDate(const Session& s, const QString& sql, const QDate& day) {
    const QVariant latest = s.db().scalar(sql, {day});
    return latest.isNull() ? day : db::toDateTime(latest).date();
}

}  // namespace

QDate rateDateBefore(const Session& s, const QDate& day) {
    return latestDate(s, QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE WDATE < ?").arg(s.table(tables::RATEFILE)),
                      day);
}

// The day itself counts here, unlike for rates: with entries on 1 and 4 March in both tables,
// asking for the 4th gives the 4th here and the 1st from rateDateBefore().
QDate collateralPriceDateOn(const Session& s, const QDate& day) {
    return latestDate(
        s,
        QStringLiteral("SELECT MAX(VALUEDATE) FROM %1 WHERE VALUEDATE <= ?").arg(s.table(tables::SECURITYVALUEPRICE)),
        day);
}

}  // namespace velto::margin
