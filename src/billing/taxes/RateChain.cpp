/*
 * Keeps the rates of one key as a chain of date ranges, in the service tax table or the tax
 * master, and answers each edit with a text to show. The key's columns and values are turned into
 * a condition and its parameters, on which the statements for a chain rest. The methods that write
 * open a transaction, lock the chain, check the selected range against what is stored now, and
 * only then write and commit; a refusal returns before the commit.
 */
#include "RateChain.h"

#include "platform/db/Values.h"

namespace velto::billing::taxes {

namespace {

const QString kCodeType = QStringLiteral("CODETYPE");
const QString kClient = QStringLiteral("CLIENT");

ChainAnswer refusal(const char* text, const char* title) {
    return {false, QString::fromLatin1(text), QString::fromLatin1(title)};
}

ChainAnswer done(const char* text, const char* title) {
    return {true, QString::fromLatin1(text), QString::fromLatin1(title)};
}

const char* const kLatestMustBeSelected = "Latest Date Range Must Be Selected";
const char* const kNothingFound = "No Details found for the selected Date Range";

}  // namespace

RateChain::RateChain(const schema::Table& table, QList<QPair<QString, QString>> key)
    : table_(table), key_(std::move(key)) {}

RateChain RateChain::serviceTax(const QString& exchange, const QString& taxType) {
    return RateChain(tables::STAXMST, {{QStringLiteral("EXCHANGE"), exchange}, {QStringLiteral("TAXTYPE"), taxType}});
}

RateChain RateChain::taxMaster(const QString& exchange, const QString& taxType, const QString& code,
                               const QString& codeType) {
    // CODETYPE must stay the last key column: saveRate binds key_.last() as its value. An empty
    // code type becomes CLIENT, the same default keyCondition gives a row without one.
    return RateChain(tables::TAXMASTER, {{QStringLiteral("EXCHANGE"), exchange},
                                         {QStringLiteral("TAXTYPE"), taxType},
                                         {QStringLiteral("CLIENTCD"), code},
                                         {kCodeType, codeType.isEmpty() ? kClient : codeType}});
}

// Service tax rows have neither CODETYPE nor audit columns here, and their ranges are deleted from
// the end only; those differences are decided by this test.
bool RateChain::isServiceTax() const { return QLatin1String(table_.name) == QLatin1String(tables::STAXMST.name); }

// One placeholder per key column, in the order of key_; keyValues walks the same list, so the two
// must change together. A row whose CODETYPE is NULL is matched as CLIENT.
QString RateChain::keyCondition() const {
    QStringList terms;
    for (const auto& [column, value] : key_)
        terms << (column == kCodeType ? QStringLiteral("COALESCE(CODETYPE, 'CLIENT') = ?")
                                      : column + QStringLiteral(" = ?"));
    return terms.join(QStringLiteral(" AND "));
}

db::Params RateChain::keyValues() const {
    db::Params values;
    for (const auto& [column, value] : key_)
        values.add(value);
    return values;
}

// The lock's name is made of the table and the key's values, ending in ":NSE:CGST" for that
// exchange and tax type. Saving, opening and deleting within one chain thus ask for the same lock,
// while other keys have their own.
void RateChain::lockChain(const Session& s) const {
    QStringList parts{QString::fromLatin1(table_.name)};
    for (const auto& [column, value] : key_)
        parts << value;
    s.db().lock(QStringLiteral("rates:") + parts.join(QLatin1Char(':')));
}

QList<DateRangeText> RateChain::ranges(const Session& s) const {
    db::Query q = s.db().query(QStringLiteral("SELECT DATEFROM, DATETO FROM %1 WHERE %2 ORDER BY DATEFROM, DATETO")
                                   .arg(s.table(table_), keyCondition()),
                               keyValues());
    QList<DateRangeText> found;
    while (q.next())
        found << DateRangeText{q.date(0), q.date(1)};
    // The list is never empty: a key without rows offers the whole range, under which saveRate can
    // store its first rate. A caller that needs a stored row must look it up, as deleteRange does.
    if (found.isEmpty())
        found << kWholeRange;
    return found;
}

// Both ends must match exactly; a range that merely contains or overlaps the one given is not
// found.
std::optional<db::Row> RateChain::row(const Session& s, const DateRangeText& range, const QString& columns) const {
    return s.db().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND DATEFROM = ? AND DATETO = ?")
                               .arg(columns, s.table(table_), keyCondition()),
                           db::Params(keyValues()).add(range.from).add(range.to));
}

// MAX over no rows is NULL, so callers test the date with isValid and take an invalid one as a
// chain without an end to compare.
QDate RateChain::latestEnd(const Session& s) const {
    return db::toDate(s.db().scalar(
        QStringLiteral("SELECT MAX(DATETO) FROM %1 WHERE %2").arg(s.table(table_), keyCondition()), keyValues()));
}

RateChain::Proposal RateChain::proposeNewRange(const Session& s, const DateRangeText& selected) const {
    const QDate latest = latestEnd(s);
    if (latest.isValid() && latest != selected.to)
        return {refusal(kLatestMustBeSelected, "Error"), {}, {}};
    // The day after the selected start is the earliest that openRange accepts: a range from the
    // 1st proposes the 2nd. Nothing is locked here, so openRange checks the selection again.
    return {{}, selected.from.addDays(1), kOpenRangeEnd};
}

// Returns nothing when the edit may go on. Call it after lockChain, so that the check and the
// write that follows see the same chain. With `latest` the range must also be the one that ends
// last.
std::optional<ChainAnswer> RateChain::refuseStale(const Session& s, const DateRangeText& selected, bool latest) const {
    const QList<DateRangeText> present = ranges(s);
    // A range left on the screen from another exchange, tax type or code,
    // or one another workstation has since closed or deleted.
    if (!present.contains(selected))
        return refusal(kNothingFound, "Message");
    const QDate end = latestEnd(s);
    if (latest && end.isValid() && end != selected.to)
        return refusal(kLatestMustBeSelected, "Error");
    return std::nullopt;
}

RateColumns RateChain::audit(const Session& s) const {
    if (isServiceTax())
        return {};
    // One reading of the server's clock gives both the date and the time, so the two cannot fall
    // on either side of midnight.
    const QDateTime now = s.db().serverNow();
    return {{QStringLiteral("LOGIN_USER"), s.vars.loginUserId.toUpper()},
            {QStringLiteral("CHNGDATE"), now.date()},
            {QStringLiteral("CHNGTIME"), now.toString(QStringLiteral("HH:mm:ss"))},
            {QStringLiteral("MACHINEIP"), s.vars.machineIp}};
}

namespace {

// Names and values are gathered side by side and must stay in step. The given columns may not
// repeat a key column or the two dates, which are listed already.
void insertRow(const Session& s, const QString& table, const QList<QPair<QString, QString>>& key,
               const DateRangeText& range, const RateColumns& columns) {
    QStringList names;
    db::Params values;
    for (const auto& [column, value] : key) {
        names << column;
        values.add(value);
    }
    names << QStringLiteral("DATEFROM") << QStringLiteral("DATETO");
    values.add(range.from).add(range.to);
    for (const auto& [column, value] : columns) {
        names << column;
        values.add(value);
    }
    s.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, names.join(QStringLiteral(", ")), db::placeholders(names.size())),
                   values);
}

}  // namespace

ChainAnswer RateChain::saveRate(const Session& s, const DateRangeText& selected, const RateColumns& columns) const {
    // For service tax the audit adds nothing, so the caller must give at least one column for the
    // UPDATE to set.
    const RateColumns written = columns + audit(s);
    db::Transaction work(s.db());
    lockChain(s);
    // Any range of the chain may have its rates changed, not just the latest.
    if (const auto stale = refuseStale(s, selected, false))
        return *stale;
    // The values are bound in the order of the statement's placeholders: the set columns, CODETYPE
    // for the tax master, the key, then the two dates.
    QStringList sets;
    db::Params values;
    for (const auto& [column, value] : written) {
        sets << column + QStringLiteral(" = ?");
        values.add(value);
    }
    // Writing CODETYPE too settles a row an older version left without one.
    const int updated =
        s.db().execute(QStringLiteral("UPDATE %1 SET %2%3 WHERE %4 AND DATEFROM = ? AND DATETO = ?")
                           .arg(s.table(table_), sets.join(QStringLiteral(", ")),
                                isServiceTax() ? QString() : QStringLiteral(", CODETYPE = ?"), keyCondition()),
                       (isServiceTax() ? values : db::Params(values).add(key_.last().second))
                           .append(keyValues())
                           .add(selected.from)
                           .add(selected.to));
    // This is how a key gets its first rate: refuseStale let the whole range pass although no row
    // holds it, so the UPDATE met none.
    if (updated == 0)
        insertRow(s, s.table(table_), key_, selected, written);
    work.commit();
    if (updated > 0)
        return done("Service Tax Successfully Updated", "Confirm");
    return isServiceTax() ? done("Service Tax Successfully Added", "Confirm")
                          : done("Tax Details Successfully Added", "Confirm");
}

ChainAnswer RateChain::openRange(const Session& s, const DateRangeText& selected, const QDate& from,
                                 const RateColumns& columns) const {
    // The new range must start after the selected one does, which leaves the closed range at least
    // one day: from the 1st, opened anew on the 2nd, it ends on the 1st.
    if (!from.isValid() || from <= selected.from)
        return refusal("Invalid Date Entered!", "Validate");
    const RateColumns changed = audit(s);
    db::Transaction work(s.db());
    lockChain(s);
    if (const auto stale = refuseStale(s, selected, true))
        return *stale;
    QString sets;
    // The old range ends the day before the new one begins, so the two neither overlap nor leave a
    // gap. This date comes first because DATETO leads the SET list.
    db::Params values{from.addDays(-1)};
    for (const auto& [column, value] : changed) {
        sets += QStringLiteral(", %1 = ?").arg(column);
        values.add(value);
    }
    // The closed range keeps its rates; only the audit says who closed it.
    s.db().execute(QStringLiteral("UPDATE %1 SET DATETO = ?%2 WHERE %3 AND DATEFROM = ? AND DATETO = ?")
                       .arg(s.table(table_), sets, keyCondition()),
                   values.append(keyValues()).add(selected.from).add(selected.to));
    // The new row takes its rates from the caller alone; nothing is copied from the range just
    // closed.
    insertRow(s, s.table(table_), key_, {from, kOpenRangeEnd}, columns + changed);
    work.commit();
    return isServiceTax() ? done("Service Tax Details Successfully Added", "Confirm")
                          : done("Tax Details Successfully Added", "Confirm");
}

ChainAnswer RateChain::deleteRange(const Session& s, const DateRangeText& selected) const {
    db::Transaction work(s.db());
    lockChain(s);
    // Read before the DELETE, while the list still holds the selected range: the check for the
    // last range and the search for its predecessor both count on that.
    const QList<DateRangeText> present = ranges(s);
    if (!row(s, selected, QStringLiteral("DATEFROM")))
        return refusal(kNothingFound, "Message");
    // A tax master range may be deleted from anywhere in its chain, and its neighbours keep their
    // dates.
    if (isServiceTax() && present.last() != selected)
        return refusal(kLatestMustBeSelected, "Error");
    s.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 AND DATEFROM = ? AND DATETO = ?").arg(s.table(table_), keyCondition()),
        db::Params(keyValues()).add(selected.from).add(selected.to));
    // The range before the deleted one becomes open-ended again: of three ranges the third is
    // deleted and index 3 - 2 = 1, the second, is extended. A sole range has no predecessor to
    // reopen.
    if (isServiceTax() && present.size() > 1) {
        const DateRangeText before = present.at(present.size() - 2);
        s.db().execute(QStringLiteral("UPDATE %1 SET DATETO = ? WHERE %2 AND DATEFROM = ? AND DATETO = ?")
                           .arg(s.table(table_), keyCondition()),
                       db::Params{kOpenRangeEnd}.append(keyValues()).add(before.from).add(before.to));
    }
    work.commit();
    return isServiceTax() ? done("Service Tax Details Successfully Deleted", "Message")
                          : done("Details Successfully Deleted", "Message");
}

// Offers the exchange's own tax codes in column order, without empty or repeated ones, then the
// four GST types: codes A, empty, A, B, empty give A, B, CGST, SGST, IGST, UTT. An exchange
// without a parameter row gets the four alone.
QStringList serviceTaxTypes(const Session& s, const QString& exchange) {
    QStringList types;
    if (const std::optional<db::Row> row =
            s.db().queryRow(QStringLiteral("SELECT NSETAXCD, STAMPDUTYCONTROL, TAX1CONTROL, TAX2CONTROL, TAX3CONTROL "
                                           "FROM %1 WHERE EXCHANGE = ?")
                                .arg(s.table(tables::CUPARA)),
                            {exchange}))
        for (int c = 0; c < 5; ++c)
            if (const QString code = row->text(c); !code.isEmpty() && !types.contains(code))
                types << code;
    return types << QStringLiteral("CGST") << QStringLiteral("SGST") << QStringLiteral("IGST") << QStringLiteral("UTT");
}

}  // namespace velto::billing::taxes
