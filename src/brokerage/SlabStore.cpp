/*
 * Writes slabs and keeps a log row for each change, so that the log tells what was added, altered
 * or removed. save takes one of three paths, chosen by newFrom and then by whether the key exists,
 * while remove logs and deletes. Both read the clock once and run in one transaction, so table and
 * log change together. The private insert opens no transaction of its own and relies on the one in
 * save. The order of log copy and table change differs by path and decides whether the log shows
 * the old or the new values.
 */
#include "SlabStore.h"

#include "trades/TradeScope.h"

namespace velto::brokerage {

namespace {
// An empty QVariant is bound as NULL, which keeps a blank apart from a stored 0.
QVariant orNull(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
}  // namespace

SlabAudit SlabAudit::now(Session& s) {
    return {s.vars.loginUserId.toUpper(), s.vars.machineIp, s.vars.machineName, s.db().serverNow()};
}

// The seven placeholders are filled by keyParams, so the two must change together. The range comes
// before instrument and symbol here, unlike the order of SlabKey's fields.
QString SlabStore::keyWhere() const {
    // Empty text is stored NULL: an empty instrument or symbol is matched so.
    return QStringLiteral(
        "SLB_CLIENTCD = ? AND EXCHANGE = ? AND SLB_BROKTYPE = ? AND SLBFROM = ? AND SLBTO = ? AND "
        "COALESCE(SLB_INSTRUMENT, ' ') = COALESCE(?, ' ') AND "
        "COALESCE(SLB_SYMBOL, ' ') = COALESCE(?, ' ')");
}

db::Params SlabStore::keyParams(const SlabKey& k) const {
    return {k.owner, k.exchange, k.slabType, k.from, k.to, k.instrument, k.symbol};
}

bool SlabStore::exists(const SlabKey& key) {
    return s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(s_.table(tables::CUBROKSLAB), keyWhere()),
                          keyParams(key));
}

// Writes the new slab and its log row from the same values, without reading the table back. The 16
// slab values and four change values serve both statements, and the 21st is CODETYPE for the table
// and the status for the log. The order of the values must follow the column list below, which is
// not the order of SlabKey or SlabRates.
void SlabStore::insert(const SlabKey& k, const SlabRates& r, const SlabAudit& a, const char* status) {
    // Only a slab of type "SD" keeps its side; for other types a side left in the rates is
    // dropped.
    const QString side = k.slabType == QLatin1String("SD") ? r.side : QString();
    // A blank option expiry is stored as NULL, the other blank rates as 0.
    const db::Params values{k.exchange,
                            k.owner,
                            k.from,
                            k.to,
                            k.slabType,
                            r.fixedBrok,
                            r.fixMin.value_or(0),
                            k.instrument,
                            k.symbol,
                            side,
                            orNull(r.optionExpiry),
                            r.basis,
                            r.fixedBrokSale.value_or(0),
                            r.fixBrokNew.value_or(0),
                            r.fixMinNew.value_or(0),
                            r.shareRate.value_or(0)};
    const QString columns = QStringLiteral(
        "EXCHANGE, SLB_CLIENTCD, SLBFROM, SLBTO, SLB_BROKTYPE, FIXEDBROK, FIXMIN, SLB_INSTRUMENT, SLB_SYMBOL, "
        "SLB_SIDEFLAG, OPTIONEXPIRY, BROKTYPE, FIXEDBROKSALE, FIXBROK_NEW, FIXMIN_NEW, SHARERATE, LOGIN_USERID, "
        "MACHINEIP, CHNGDATE, CHNGTIME");
    db::Params slab =
        trades::joined({values, {a.user, a.machine(), a.when.date(), a.when.toString(QStringLiteral("HH:mm:ss"))}});
    slab.add(r.slabId ? QStringLiteral("SLAB") : QString());
    s_.db().execute(QStringLiteral("INSERT INTO %1 (%2, CODETYPE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?)")
                        .arg(s_.table(tables::CUBROKSLAB), columns),
                    slab);
    db::Params log =
        trades::joined({values, {a.user, a.machine(), a.when.date(), a.when.toString(QStringLiteral("HH:mm:ss"))}});
    log.add(QString::fromLatin1(status));
    s_.db().execute(QStringLiteral("INSERT INTO %1 (%2, STATUS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?)")
                        .arg(s_.table(tables::CUBROKSLAB_LOG), columns),
                    log);
}

// A given newFrom is decisive: the key is then not checked for existence, and if no row matches
// it, the copy and the closing touch nothing while the new range is still added. Without newFrom,
// a missing key is inserted and an existing one updated in place.
SlabStore::Saved SlabStore::save(const SlabKey& key, const SlabRates& rates, const std::optional<QDate>& newFrom,
                                 const QDate& newTo) {
    // One reading serves the table and the log, so their date and time agree even if the save runs
    // past midnight.
    const SlabAudit audit = SlabAudit::now(s_);
    const QString time = audit.when.toString(QStringLiteral("HH:mm:ss"));
    const QString slabs = s_.table(tables::CUBROKSLAB);
    const QString log = s_.table(tables::CUBROKSLAB_LOG);
    db::Transaction work(s_.db());
    Saved saved;
    if (newFrom) {
        // The copy must come before the closing UPDATE, so that the log keeps the old end. For a
        // slab from 01-04-2024 to 31-12-2050 and a newFrom of 01-07-2024, the log shows
        // 31-12-2050, the old row then ends on 30-06-2024, and the new one starts the day after.
        s_.db().execute(
            QStringLiteral("INSERT INTO %1 (EXCHANGE, SLB_CLIENTCD, SLBFROM, SLBTO, SLB_BROKTYPE, SLB_SIDEFLAG, "
                           "SLB_INSTRUMENT, SLB_SYMBOL, BROKTYPE, FIXEDBROK, FIXMIN, OPTIONEXPIRY, FIXEDBROKSALE, "
                           "SHARERATE, FIXBROK_NEW, FIXMIN_NEW, SLABIDFLAG, STATUS, LOGIN_USERID, CHNGDATE, CHNGTIME, "
                           "MACHINEIP) SELECT EXCHANGE, SLB_CLIENTCD, SLBFROM, SLBTO, SLB_BROKTYPE, SLB_SIDEFLAG, "
                           "SLB_INSTRUMENT, SLB_SYMBOL, BROKTYPE, FIXEDBROK, FIXMIN, OPTIONEXPIRY, FIXEDBROKSALE, "
                           "SHARERATE, FIXBROK_NEW, FIXMIN_NEW, SLABIDFLAG, 'UPDATE', ?, ?, ?, ? FROM %2 WHERE %3")
                .arg(log, slabs, keyWhere()),
            trades::joined({{audit.user, audit.when.date(), time, audit.address}, keyParams(key)}));
        // SLBTO is part of the key, so once this has run the key no longer finds the closed row;
        // nothing after it may look the row up by the old key. The new values are bound before the
        // key's, as SET precedes WHERE.
        s_.db().execute(QStringLiteral("UPDATE %1 SET SLBTO = ?, LOGIN_USERID = ?, MACHINEIP = ?, CHNGDATE = ?, "
                                       "CHNGTIME = ? WHERE %2")
                            .arg(slabs, keyWhere()),
                        trades::joined({{newFrom->addDays(-1), audit.user, audit.machine(), audit.when.date(), time},
                                        keyParams(key)}));
        // The new row takes owner, exchange, type, instrument and symbol from the old key; only
        // its range differs.
        SlabKey added = key;
        added.from = *newFrom;
        added.to = newTo;
        insert(added, rates, audit, "ADD");
        saved = Saved::NewRange;
    } else if (!exists(key)) {
        insert(key, rates, audit, "INSERT");
        saved = Saved::Added;
    } else {
        // Key columns and side stay as they are. CODETYPE is only ever raised to "SLAB" here:
        // without slabId the stored value is kept, not cleared. Blank rates, the option expiry
        // among them, are written as 0.
        s_.db().execute(
            QStringLiteral(
                "UPDATE %1 SET FIXEDBROK = ?, BROKTYPE = ?, FIXMIN = ?, OPTIONEXPIRY = ?, FIXEDBROKSALE = ?, "
                "FIXBROK_NEW = ?, FIXMIN_NEW = ?, SHARERATE = ?, CODETYPE = CASE WHEN ? = 'Y' THEN 'SLAB' "
                "ELSE CODETYPE END, LOGIN_USERID = ?, MACHINEIP = ?, CHNGDATE = ?, CHNGTIME = ? WHERE %2")
                .arg(slabs, keyWhere()),
            trades::joined({{rates.fixedBrok, rates.basis, rates.fixMin.value_or(0), rates.optionExpiry.value_or(0),
                             rates.fixedBrokSale.value_or(0), rates.fixBrokNew.value_or(0), rates.fixMinNew.value_or(0),
                             rates.shareRate.value_or(0), rates.slabId ? QStringLiteral("Y") : QStringLiteral("N"),
                             audit.user, audit.machine(), audit.when.date(), time},
                            keyParams(key)}));
        // Copied after the UPDATE, so this log row holds the new values, whereas the new-range
        // path logs the old ones. A NULL basis is logged as 'Value'.
        s_.db().execute(
            QStringLiteral(
                "INSERT INTO %1 (SLBFROM, SLBTO, SLB_CLIENTCD, SLB_BROKTYPE, FIXEDBROK, FIXMIN, OPTIONEXPIRY, "
                "SLB_INSTRUMENT, FIXEDBROKSALE, FIXBROK_NEW, FIXMIN_NEW, SHARERATE, SLB_SYMBOL, BROKTYPE, "
                "EXCHANGE, STATUS, LOGIN_USERID, CHNGDATE, CHNGTIME, MACHINEIP) SELECT SLBFROM, SLBTO, "
                "SLB_CLIENTCD, SLB_BROKTYPE, FIXEDBROK, FIXMIN, OPTIONEXPIRY, SLB_INSTRUMENT, FIXEDBROKSALE, "
                "FIXBROK_NEW, FIXMIN_NEW, SHARERATE, SLB_SYMBOL, COALESCE(BROKTYPE, 'Value'), EXCHANGE, "
                "'UPDATE', ?, ?, ?, ? FROM %2 WHERE %3")
                .arg(log, slabs, keyWhere()),
            trades::joined({{audit.user, audit.when.date(), time, audit.address}, keyParams(key)}));
        saved = Saved::Updated;
    }
    work.commit();
    return saved;
}

int SlabStore::remove(const SlabKey& key) {
    const SlabAudit audit = SlabAudit::now(s_);
    db::Transaction work(s_.db());
    // The log is filled from the table itself, so this has to run before the DELETE; afterwards
    // there would be nothing to copy.
    s_.db().execute(
        QStringLiteral("INSERT INTO %1 (SLBFROM, SLBTO, SLB_CLIENTCD, SLB_BROKTYPE, SLB_SIDEFLAG, FIXEDBROK, FIXMIN, "
                       "OPTIONEXPIRY, SLB_INSTRUMENT, SLB_SYMBOL, FIXEDBROKSALE, FIXBROK_NEW, FIXMIN_NEW, SHARERATE, "
                       "BROKTYPE, EXCHANGE, STATUS, LOGIN_USERID, CHNGDATE, CHNGTIME, MACHINEIP) SELECT SLBFROM, "
                       "SLBTO, SLB_CLIENTCD, SLB_BROKTYPE, SLB_SIDEFLAG, FIXEDBROK, FIXMIN, OPTIONEXPIRY, "
                       "SLB_INSTRUMENT, SLB_SYMBOL, FIXEDBROKSALE, FIXBROK_NEW, FIXMIN_NEW, SHARERATE, "
                       "COALESCE(BROKTYPE, 'Value'), EXCHANGE, 'DELETE', ?, ?, ?, ? FROM %2 WHERE %3")
            .arg(s_.table(tables::CUBROKSLAB_LOG), s_.table(tables::CUBROKSLAB), keyWhere()),
        trades::joined({{audit.user, audit.when.date(), audit.when.toString(QStringLiteral("HH:mm:ss")), audit.address},
                        keyParams(key)}));
    // Uses the same condition and values as the log copy, so the rows deleted are the rows logged.
    // A key without rows gives 0 and leaves no log entry.
    const int removed = s_.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(s_.table(tables::CUBROKSLAB), keyWhere()), keyParams(key));
    work.commit();
    return removed;
}

}  // namespace velto::brokerage
