#include "StagedTradeValidator.h"

#include "MappingRules.h"
#include "TradeTransfer.h"
#include "common/ContractMultiplier.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/SortWorkers.h"
#include "platform/loader/BulkLoader.h"

namespace velto::trades {

namespace {

const QString kKeys = QStringLiteral("VT_KEYS");
const QString kLots = QStringLiteral("VT_CONTRACT_LOTS");
const QString kRule = QStringLiteral("VT_RULE");

// The mapping key of a staged row: the columns the rules read, as one text;
// with `withCode`, the row's CP code and present client code (`code`) too.
QString keyText(const QString& a, bool withCode = false, const QString& code = QStringLiteral("CLIENTCODE")) {
    return QStringLiteral(
               "COALESCE(%1.USERID, '') || '~|~' || COALESCE(%1.ORGCLIENTID, '') || '~|~' || "
               "COALESCE(%1.TMID, '') || '~|~' || COALESCE(%1.CTCLID, '')%2")
        .arg(a,
             withCode
                 ? QStringLiteral(" || '~|~' || COALESCE(%1.CPCODE, '') || '~|~' || COALESCE(%1.%2, '')").arg(a, code)
                 : QString());
}

// Whether the key of `a` is of the member's own account.
QString ownAccount(const QString& a) {
    return QStringLiteral("CASE WHEN %1.ORGCLIENTID = %1.TMID OR %1.ORGCLIENTID = 'OWN' THEN 1 ELSE 0 END").arg(a);
}

// The same key column by column, each empty part as '' as in the text: a
// staged row meets its key by the index on these, without building the
// text. The key table keeps the client code the key carries as KEYCODE.
QStringList keyParts(const QString& a, bool withCode, bool ofKeyTable = false) {
    QStringList columns{QStringLiteral("USERID"), QStringLiteral("ORGCLIENTID"), QStringLiteral("TMID"),
                        QStringLiteral("CTCLID")};
    if (withCode)
        columns << QStringLiteral("CPCODE") << (ofKeyTable ? QStringLiteral("KEYCODE") : QStringLiteral("CLIENTCODE"));
    QStringList parts;
    for (const QString& column : columns)
        parts << QStringLiteral("COALESCE(%1%2, '')").arg(a.isEmpty() ? QString() : a + QLatin1Char('.'), column);
    return parts;
}

QString ownTest(OwnTest test) {
    switch (test) {
    case OwnTest::TmIdOrOwn:
        return QStringLiteral("K.OWN = 1");
    case OwnTest::TmId:
        return QStringLiteral("K.ORGCLIENTID = K.TMID");
    case OwnTest::TmIdOr7315:
        return QStringLiteral("(K.ORGCLIENTID = K.TMID OR (K.TMID = '7315' AND K.ORGCLIENTID = '13527'))");
    case OwnTest::TradingId:
        return QStringLiteral("K.ORGCLIENTID = ?");
    }
    return {};
}

// The contract name of a staged row as a key that is never empty.
QString nameKey(const QString& a) { return QStringLiteral("COALESCE(%1.SECURITYNAME, '')").arg(a); }

[[noreturn]] void ambiguous(const QString& what) {
    throw db::DbError(db::ora::SubqueryManyRows,
                      QStringLiteral("single-row subquery returns more than one row (%1)").arg(what));
}

// A rule over the key table K: which keys it takes, the rows that supply
// their code (joined to K), and the code.
struct RuleSql {
    QString taken;  // condition on K
    db::Params takenParams;
    QString join;  // "JOIN ... ON ...": the supplying rows; none for the pro code
    db::Params joinParams;
    QString code;  // the supplied column, or "?" for the pro code
    db::Params codeParams;
};

// The conditions a rule puts on the keys it takes, whoever supplies their code.
QStringList keyConditions(const Session& s, const MappingRule& rule, const QString& branches, const QString& exchange,
                          db::Params& params) {
    QStringList taken{QStringLiteral("K.NEEDED = 1")};
    if (rule.replaces == Replaces::No)
        taken << QStringLiteral("K.CODE IS NULL");
    if (rule.ownOnly) {
        taken << ownTest(rule.own);
        if (rule.own == OwnTest::TradingId)
            params.add(rule.ownTradingId.isEmpty() ? QVariant() : QVariant(rule.ownTradingId));
    }
    if (rule.noTerminalRow) {
        taken << QStringLiteral(
                     "NOT EXISTS (SELECT 1 FROM %1 B3 WHERE B3.EXCHANGE = ? AND B3.RECORDTYPE IS NULL "
                     "AND B3.BRANCHCODE = K.USERID)")
                     .arg(branches);
        params.add(exchange);
    }
    if (rule.hasTerminalRow) {
        taken << QStringLiteral(
                     "EXISTS (SELECT 1 FROM %1 B5 WHERE B5.EXCHANGE = ? AND B5.RECORDTYPE IS NULL "
                     "AND B5.BRANCHCODE = K.USERID)")
                     .arg(branches);
        params.add(exchange);
    }
    if (rule.custodialOnly)
        taken << QStringLiteral("K.CPCODE IN (SELECT C.CPCODE FROM %1 C WHERE C.CPCODE IS NOT NULL)")
                     .arg(s.table(tables::TM_CUST));
    if (rule.noTerminalsAtAll) {
        taken << QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 B4 WHERE B4.EXCHANGE = ? AND B4.RECORDTYPE IS NULL)")
                     .arg(branches);
        params.add(exchange);
    }
    switch (rule.staged) {
    case StagedCtcl::Any:
        break;
    case StagedCtcl::With:
        taken << QStringLiteral("K.CTCLID IS NOT NULL");
        break;
    case StagedCtcl::Without:
        taken << QStringLiteral("K.CTCLID IS NULL");
        break;
    case StagedCtcl::EmptyOrZero:
        taken << QStringLiteral("(K.CTCLID IS NULL OR LTRIM(K.CTCLID, '0') = '')");
        break;
    }
    return taken;
}

// How a terminal row B of the exchange meets the key: by user id, prefix and
// CTCL key as the rule says.
QStringList terminalMatch(const MappingRule& rule, int ctclKey) {
    QStringList match{QStringLiteral("B.RECORDTYPE IS NULL")};
    switch (rule.user) {
    case UserMatch::None:
        break;
    case UserMatch::Trimmed:
        match << QStringLiteral("LTRIM(B.BRANCHCODE, '0') = K.USERID");
        break;
    case UserMatch::Exact:
        match << QStringLiteral("B.BRANCHCODE = K.USERID");
        break;
    case UserMatch::EmptyBranchCode:
        match << QStringLiteral("B.BRANCHCODE IS NULL");
        break;
    }
    switch (rule.prefix) {
    case PrefixMatch::Any:
        break;
    case PrefixMatch::OrgClient:
        match << QStringLiteral("B.PREFIX = K.ORGCLIENTID");
        break;
    case PrefixMatch::Empty:
        match << QStringLiteral("B.PREFIX IS NULL");
        break;
    }
    switch (rule.ctcl) {
    case CtclMatch::Any:
        break;
    case CtclMatch::SameKey:
        match << QStringLiteral(
                     "B.CTCLID IS NOT NULL AND K.CTCLID IS NOT NULL AND "
                     "SUBSTR(B.CTCLID, 1, %1) = SUBSTR(K.CTCLID, 1, %1)")
                     .arg(ctclKey);
        break;
    case CtclMatch::Empty:
        match << QStringLiteral("B.CTCLID IS NULL");
        break;
    }
    if (!rule.proClient)
        match << QStringLiteral("B.CLIENTID IS NOT NULL");
    return match;
}

// The code from the terminal rows: a terminal's client (or pro client), or
// the client of the prefix the key's client id begins with.
void terminalSupply(const MappingRule& rule, const QString& branches, const QString& exchange, int ctclKey,
                    RuleSql& r) {
    QStringList match{QStringLiteral("B.EXCHANGE = ?")};
    r.joinParams.add(exchange);
    if (rule.supplier == Supplier::Prefix) {
        match << QStringLiteral(
            "B.RECORDTYPE = 'P' AND B.CLIENTID IS NOT NULL AND B.BRANCHCODE IS NOT NULL "
            "AND SUBSTR(K.ORGCLIENTID, 1, LENGTH(B.BRANCHCODE)) = B.BRANCHCODE");
        r.code = QStringLiteral("B.CLIENTID");
    } else {
        match += terminalMatch(rule, ctclKey);
        r.code = rule.proClient ? QStringLiteral("B.PROCLIENT") : QStringLiteral("B.CLIENTID");
    }
    r.join = QStringLiteral("JOIN %1 B ON %2").arg(branches, match.join(QStringLiteral(" AND ")));
}

// The code from the client's short code or his own party code.
void clientSupply(const Session& s, const MappingRule& rule, const QString& branches, const QString& exchange,
                  QStringList& taken, RuleSql& r) {
    // Codes are not looked up for a user id whose terminal names a client.
    taken << QStringLiteral(
                 "NOT EXISTS (SELECT 1 FROM %1 B2 WHERE B2.EXCHANGE = ? AND B2.RECORDTYPE IS NULL "
                 "AND B2.BRANCHCODE = K.USERID AND B2.CLIENTID IS NOT NULL)")
                 .arg(branches);
    r.takenParams.add(exchange);
    if (rule.supplier == Supplier::ShortCode) {
        r.join = QStringLiteral("JOIN %1 F ON F.EXCHANGE = ? AND F.SHORTCODE = K.ORGCLIENTID").arg(settingsJoinSql(s));
        r.joinParams.add(exchange);
        r.code = QStringLiteral("F.PARTY_CD");
    } else {
        r.join = QStringLiteral("JOIN %1 M ON M.PAR_CODE = K.ORGCLIENTID").arg(s.table(tables::CUPARTYMST));
        r.code = QStringLiteral("M.PAR_CODE");
    }
}

// The code from a master table the rule names, on the key's columns.
void masterSupply(const Session& s, const MasterSupply& m, const QString& exchange, RuleSql& r) {
    QStringList on;
    for (const MasterSupply::Key& key : m.keys) {
        if (key.key) {
            on << QStringLiteral("M.%1 = K.%2").arg(QLatin1String(key.master), QLatin1String(key.key));
        } else {
            on << QStringLiteral("M.%1 = ?").arg(QLatin1String(key.master));
            r.joinParams.add(exchange);
        }
    }
    if (m.condition)
        on << QLatin1String(m.condition);
    r.join = QStringLiteral("JOIN %1 M ON %2").arg(s.table(*m.table), on.join(QStringLiteral(" AND ")));
    r.code = QStringLiteral("M.%1").arg(QLatin1String(m.code));
}

// A fixed code for one client id and participant code (and member).
void fixedSupply(const FixedClientCode& f, QStringList& taken, RuleSql& r) {
    taken << QStringLiteral("K.ORGCLIENTID = ? AND K.CPCODE = ?");
    r.takenParams.add(QString::fromLatin1(f.orgClientId)).add(QString::fromLatin1(f.cpCode));
    if (f.tmId) {
        taken << QStringLiteral("K.TMID = ?");
        r.takenParams.add(QString::fromLatin1(f.tmId));
    }
    r.code = QStringLiteral("?");
    r.codeParams.add(QString::fromLatin1(f.clientCode));
}

RuleSql ruleSql(const Session& s, const MappingRule& rule, const ImportParams& params, const QString& exchange,
                int ctclKey) {
    const QString branches = s.table(params.segment.branches);
    RuleSql r;
    QStringList taken = keyConditions(s, rule, branches, exchange, r.takenParams);
    switch (rule.supplier) {
    case Supplier::Terminal:
    case Supplier::Prefix:
        terminalSupply(rule, branches, exchange, ctclKey, r);
        break;
    case Supplier::ShortCode:
    case Supplier::PartyCode:
        clientSupply(s, rule, branches, exchange, taken, r);
        break;
    case Supplier::ProCode:
        taken << QStringLiteral(
                     "NOT EXISTS (SELECT 1 FROM %1 B2 WHERE B2.EXCHANGE = ? AND B2.RECORDTYPE IS NULL "
                     "AND LTRIM(B2.BRANCHCODE, '0') = K.USERID AND B2.PREFIX IS NULL "
                     "AND B2.CTCLID IS NULL AND B2.PROCLIENT IS NOT NULL)")
                     .arg(branches);
        r.takenParams.add(exchange);
        r.code = QStringLiteral("?");
        r.codeParams.add(params.proCode);
        break;
    case Supplier::ProAccount:
        r.code = QStringLiteral("?");
        r.codeParams.add(params.proCode);
        break;
    case Supplier::TradingMember:
        r.join = QStringLiteral("JOIN %1 M ON M.TMID = K.TMID AND M.EXCHANGE = ? AND M.UCC IS NULL")
                     .arg(s.table(tables::TMMASTER));
        r.joinParams.add(exchange);
        r.code = QStringLiteral("M.CLIENTID");
        break;
    case Supplier::Master:
        masterSupply(s, *rule.master, exchange, r);
        break;
    case Supplier::Fixed:
        fixedSupply(*rule.fixed, taken, r);
        break;
    case Supplier::Nothing:
        break;
    }
    r.taken = taken.join(QStringLiteral(" AND "));
    return r;
}

}  // namespace

StagedTradeValidator::StagedTradeValidator(Session& s, const ImportParams& params, const FirmVariants& variants,
                                           std::function<void(const QString&)> caption)
    : s_(s), params_(params), variants_(variants), caption_(std::move(caption)) {}

void StagedTradeValidator::prepare(const Session& s) {
    db::Connection& c = s.db();
    for (const QString& table : {kKeys, kLots, kRule})
        c.dialect().dropTempTable(c, table);
    c.dialect().createTempTable(
        c, kKeys,
        db::parseColumnList(QStringLiteral("(USERID VARCHAR2(20), ORGCLIENTID VARCHAR2(20), TMID VARCHAR2(15), "
                                           "CTCLID VARCHAR2(20), CPCODE VARCHAR2(20), KEYCODE VARCHAR2(20), "
                                           "OWN NUMBER(1), NEEDED NUMBER(1), CODE VARCHAR2(10), KEYTEXT VARCHAR2(200), "
                                           "KEYROWS NUMBER)")));
    c.execute(QStringLiteral("CREATE INDEX VT_KEYS_IDX ON %1 (KEYTEXT)").arg(kKeys));
    c.execute(QStringLiteral("CREATE INDEX VT_KEYS_PARTS_IDX ON %1 ((%2))")
                  .arg(kKeys, keyParts({}, true, true).join(QStringLiteral("), ("))));
    c.dialect().createTempTable(c, kLots,
                                db::parseColumnList(QStringLiteral("(NAMEKEY VARCHAR2(50), MULT NUMBER, LOT NUMBER)")));
    c.execute(QStringLiteral("CREATE INDEX VT_CONTRACT_LOTS_IDX ON %1 (NAMEKEY)").arg(kLots));
    c.dialect().createTempTable(
        c, kRule, db::parseColumnList(QStringLiteral("(KEYTEXT VARCHAR2(200), CODE VARCHAR2(10), SUPPLIERS NUMBER)")));
    c.execute(QStringLiteral("CREATE INDEX VT_RULE_IDX ON %1 (KEYTEXT)").arg(kRule));
}

void StagedTradeValidator::show(const char* caption) {
    if (caption && caption_ && !quiet_)
        caption_(QString::fromLatin1(caption));
}

QStringList StagedTradeValidator::lines(const QString& sql, const db::Params& params) {
    QStringList out;
    db::Query q = s_.db().query(sql, params);
    while (q.next()) {
        QStringList parts;
        for (int i = 0; i < q.columnCount(); ++i)
            parts << q.text(i);
        out << parts.join(QLatin1Char('\t'));
    }
    return out;
}

// The multiplier and lot of every contract name of the scope, once: empty
// for a name the exchange's contract master lacks.
void StagedTradeValidator::loadContracts(const TradeScope& scope, const StagedSummary* summary) {
    db::Connection& c = s_.db();
    c.execute(QStringLiteral("DELETE FROM %1").arg(kLots));
    const auto lotsOf = [&](const QString& names, const db::Params& params) {
        c.execute(QStringLiteral("INSERT INTO %1 (NAMEKEY, MULT, LOT) SELECT %2, CASE WHEN K.CONTNAME IS NOT NULL "
                                 "THEN %5 END, CASE WHEN K.CONTNAME IS NOT NULL THEN COALESCE(K.MKTLOT, 1000) END "
                                 "FROM %3 N LEFT JOIN %4 K ON K.EXCHANGE = ? AND K.CONTNAME = N.SECURITYNAME")
                      .arg(kLots, nameKey(QStringLiteral("N")), names, s_.table(params_.segment.contracts),
                           multiplierSql(QStringLiteral("K.COMULTIPLIER"))),
                  joined({params, {scope.exchange}}));
    };
    if (summary) {
        for (const QString& name : summary->names())
            lotsOf(QStringLiteral("(SELECT CAST(? AS VARCHAR(50)) AS SECURITYNAME)"),
                   {name.isNull() ? QVariant() : QVariant(name)});
    } else {
        lotsOf(QStringLiteral("(SELECT DISTINCT T.SECURITYNAME FROM %1 T WHERE %2)")
                   .arg(scope.sql(s_), scope.where(QStringLiteral("T"))),
               scope.params());
    }
    c.dialect().refreshStatistics(c, {}, kLots);
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 GROUP BY NAMEKEY HAVING COUNT(*) > 1").arg(kLots)))
        ambiguous(QStringLiteral("contracts of one name"));
}

// The client code of every key of the scope that lacks one, rule by rule:
// each rule takes the keys still without a code and gives each the code of
// the one row that supplies it.
QList<MappingRule> StagedTradeValidator::rulesOf(Kind kind) const {
    return kind == Kind::Bse ? bseRules(variants_) : commonRules(variants_);
}

void StagedTradeValidator::mapKeys(const TradeScope& scope, Kind kind) {
    mapKeys(scope, rulesOf(kind), kind == Kind::Bse ? 13 : 12, false);
}

void StagedTradeValidator::showRule(const MappingRule& rule) {
    // The short-code look-up announces itself only where it looks short codes up.
    if (rule.supplier != Supplier::ShortCode || params_.basis != ImportBasis::ActualCode)
        show(rule.caption);
}

// With `codesInKey` every key carries its rows' CP code and present code
// (CODE starts as it), so that rules which replace a code see what the
// rules before them gave, and rules on the custodial participant see it.
void StagedTradeValidator::mapKeys(const TradeScope& scope, const QList<MappingRule>& rules, int ctclKey,
                                   bool codesInKey, const StagedSummary* summary) {
    db::Connection& c = s_.db();
    c.execute(QStringLiteral("DELETE FROM %1").arg(kKeys));
    // A summary's keys carry their codes, as the segments' own rules read them.
    if (summary && codesInKey) {
        keysOf(*summary);
    } else {
        const QString code = codesInKey ? QStringLiteral("T.CLIENTCODE") : QStringLiteral("CAST(NULL AS VARCHAR(10))");
        // Grouping a day's rows on their key is a sort of every staged row, which
        // worker threads take off the reading one: a group takes its key and at
        // most a largest flag, alike in whatever order its rows meet.
        db::SortWorkers workers(c);
        c.execute(
            QStringLiteral(
                "INSERT INTO %1 (USERID, ORGCLIENTID, TMID, CTCLID, CPCODE, KEYCODE, OWN, NEEDED, "
                "CODE, KEYTEXT, KEYROWS) SELECT T.USERID, T.ORGCLIENTID, T.TMID, T.CTCLID, %2, %4, %9, "
                "%3, %4, %5, COUNT(*) FROM %6 T WHERE %7 GROUP BY T.USERID, T.ORGCLIENTID, T.TMID, T.CTCLID%8")
                .arg(kKeys, codesInKey ? QStringLiteral("T.CPCODE") : QStringLiteral("CAST(NULL AS VARCHAR(20))"),
                     codesInKey ? QStringLiteral("1")
                                : QStringLiteral("MAX(CASE WHEN T.CLIENTCODE IS NULL THEN 1 ELSE 0 END)"),
                     code, keyText(QStringLiteral("T"), codesInKey), scope.sql(s_), scope.where(QStringLiteral("T")),
                     codesInKey ? QStringLiteral(", T.CPCODE, T.CLIENTCODE") : QString(),
                     ownAccount(QStringLiteral("T"))),
            scope.params());
    }
    c.dialect().refreshStatistics(c, {}, kKeys);
    for (const MappingRule& rule : rules) {
        showRule(rule);
        if (rule.supplier == Supplier::Nothing)
            continue;
        // The file's code is a short code, or the client's own code.
        MappingRule effective = rule;
        if (rule.supplier == Supplier::ShortCode && params_.basis == ImportBasis::ActualCode)
            effective.supplier = Supplier::PartyCode;
        const RuleSql r = ruleSql(s_, effective, params_, scope.exchange, ctclKey);
        c.execute(QStringLiteral("DELETE FROM %1").arg(kRule));
        c.execute(QStringLiteral("INSERT INTO %1 (KEYTEXT, CODE, SUPPLIERS) SELECT K.KEYTEXT, %2, %3 FROM %4 K %5 "
                                 "WHERE %6 %7")
                      .arg(kRule, r.join.isEmpty() ? r.code : QStringLiteral("MIN(%1)").arg(r.code),
                           r.join.isEmpty() ? QStringLiteral("1") : QStringLiteral("COUNT(*)"), kKeys, r.join, r.taken,
                           r.join.isEmpty() ? QString() : QStringLiteral("GROUP BY K.KEYTEXT")),
                  joined({r.codeParams, r.joinParams, r.takenParams}));
        // The key is named so that the master rows to mend can be found.
        if (const std::optional<db::Row> twice =
                c.queryRow(QStringLiteral("SELECT KEYTEXT FROM %1 WHERE SUPPLIERS > 1 LIMIT 1").arg(kRule)))
            ambiguous(QStringLiteral("%1, key %2").arg(QLatin1String(rule.name), twice->text(0)));
        // The supplied codes: a replacing rule writes every key it takes
        // once, empty where no row supplied one (its supplied keys are among
        // those it takes).
        const auto supplied = QStringLiteral(
            "UPDATE %1 SET CODE = (SELECT R.CODE FROM %2 R WHERE R.KEYTEXT = %1.KEYTEXT) "
            "WHERE KEYTEXT IN (%3)");
        if (rule.replaces == Replaces::Always)
            c.execute(
                supplied.arg(kKeys, kRule, QStringLiteral("SELECT K.KEYTEXT FROM %1 K WHERE %2").arg(kKeys, r.taken)),
                r.takenParams);
        else
            c.execute(supplied.arg(kKeys, kRule, QStringLiteral("SELECT R.KEYTEXT FROM %1 R").arg(kRule)));
    }
}

// The key table as the grouping of the rows on their codes too gives it,
// from the keys the writer met.
void StagedTradeValidator::keysOf(const StagedSummary& summary) {
    db::Connection& c = s_.db();
    loader::TableWriter keys(
        c, loader::TableName{{}, kKeys},
        {QStringLiteral("USERID"), QStringLiteral("ORGCLIENTID"), QStringLiteral("TMID"), QStringLiteral("CTCLID"),
         QStringLiteral("CPCODE"), QStringLiteral("KEYCODE"), QStringLiteral("KEYROWS")});
    for (const StagedSummary::Key& k : summary.keys()) {
        for (const QString& part : {k.userId, k.orgClientId, k.tmId, k.ctclId, k.cpCode, k.clientCode})
            keys.text(part);
        keys.integer(k.rows);
        keys.endRow();
    }
    keys.finish();
    c.execute(QStringLiteral("UPDATE %1 SET OWN = %2, NEEDED = 1, CODE = KEYCODE, KEYTEXT = %3")
                  .arg(kKeys, ownAccount(kKeys), keyText(kKeys, true, QStringLiteral("KEYCODE"))));
}

// Each staged row of the scope written once: its contract's multiplier and
// quantity in units, and the code its key found where it had none.
void StagedTradeValidator::writeRows(const TradeScope& scope, bool contracts, Sizing sizing, bool clients,
                                     bool codesInKey) {
    const QString table = scope.sql(s_);
    QStringList set, from, where{scope.where()};
    // Only the rows it changes: those staged already mapped stay as written.
    QStringList changes;
    if (contracts) {
        set << QStringLiteral("MULTIPLIER = L.MULT");
        changes << QStringLiteral("MULTIPLIER IS DISTINCT FROM L.MULT");
        if (sizing == Sizing::UnitsFromContracts) {
            set << QStringLiteral("TRN_QTY = UNIT * L.LOT");
            changes << QStringLiteral("TRN_QTY IS DISTINCT FROM UNIT * L.LOT");
        } else if (sizing == Sizing::ContractsFromUnits) {
            const QString counted = contractsOf(table, QStringLiteral("L.LOT"));
            set << QStringLiteral("UNIT = ") + counted;
            changes << QStringLiteral("UNIT IS DISTINCT FROM ") + counted;
        }
        from << kLots + QStringLiteral(" L");
        where << QStringLiteral("L.NAMEKEY = %1").arg(nameKey(table));
    }
    if (clients) {
        set << (codesInKey ? QStringLiteral("CLIENTCODE = K.CODE")
                           : QStringLiteral("CLIENTCODE = COALESCE(CLIENTCODE, K.CODE)"));
        from << kKeys + QStringLiteral(" K");
        where << QStringLiteral("K.KEYTEXT = %1").arg(keyText(table, codesInKey));
        changes << (codesInKey ? QStringLiteral("CLIENTCODE IS DISTINCT FROM K.CODE")
                               : QStringLiteral("(CLIENTCODE IS NULL AND K.CODE IS NOT NULL)"));
    }
    where << QStringLiteral("(%1)").arg(changes.join(QStringLiteral(" OR ")));
    s_.db().execute(QStringLiteral("UPDATE %1 SET %2 FROM %3 WHERE %4")
                        .arg(table, set.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")),
                             where.join(QStringLiteral(" AND "))),
                    scope.params());
}

void StagedTradeValidator::mapCodesAndUnits(const TradeScope& scope, const QList<MappingRule>& rules) {
    loadContracts(scope);
    mapKeys(scope, rules, 12, true);
    writeRows(scope, true, Sizing::UnitsFromContracts, true, true);
}

void StagedTradeValidator::mapCodesAndContracts(const TradeScope& scope, const QList<MappingRule>& rules) {
    loadContracts(scope);
    mapKeys(scope, rules, 12, true);
    writeRows(scope, true, Sizing::ContractsFromUnits, true, true);
}

void StagedTradeValidator::mapCodes(const TradeScope& scope, const QList<MappingRule>& rules) {
    mapKeys(scope, rules, 12, true);
    writeRows(scope, false, Sizing::AsFiled, true, true);
}

// A per-contract brokerage charges the count the column holds: whole
// contracts, rounded as the database rounds what it stores there. A lot of 0
// counts none, on both engines (one would refuse the division, the other
// give NULL).
QString StagedTradeValidator::contractsOf(const QString& table, const QString& lot) const {
    const db::Dialect& d = s_.db().dialect();
    return d.roundSql(d.decimalSql(table + QStringLiteral(".TRN_QTY")) + QStringLiteral(" / NULLIF(%1, 0)").arg(lot),
                      0);
}

StagedTradeValidator::Sizing StagedTradeValidator::sizingOf(Kind kind) const {
    return kind == Kind::Bse || params_.fileType != FileType::CorvexWeb ? Sizing::UnitsFromContracts : Sizing::AsFiled;
}

StagedMapping StagedTradeValidator::stagedMapping(const TradeScope& incoming, Kind kind) {
    if (kind == Kind::Common && variants_.custodialCheck)
        return {};
    return mappedAsStaged(incoming, rulesOf(kind), kind == Kind::Bse ? 13 : 12, false, sizingOf(kind));
}

StagedMapping StagedTradeValidator::stagedMapping(const TradeScope& incoming, const QList<MappingRule>& rules,
                                                  Sizing sizing, const StagedSummary* summary) {
    return mappedAsStaged(incoming, rules, 12, true, sizing, summary);
}

StagedMapping StagedTradeValidator::mappedAsStaged(const TradeScope& incoming, const QList<MappingRule>& rules,
                                                   int ctclKey, bool codesInKey, Sizing sizing,
                                                   const StagedSummary* summary) {
    if (summary && !summary->tells(incoming.exchange, incoming.date))
        summary = nullptr;
    quiet_ = true;
    try {
        loadContracts(incoming, summary);
        mapKeys(incoming, rules, ctclKey, codesInKey, summary);
    } catch (const db::DbError& e) {
        quiet_ = false;
        if (e.is(db::ora::SubqueryManyRows))
            return {};
        throw;
    }
    quiet_ = false;
    // A contract the master lacks is opened after staging: its rows are
    // mapped by validate().
    StagedMapping mapping;
    mapping.settled.contracts = !s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE MULT IS NULL").arg(kLots));
    mapping.joins = QStringLiteral("LEFT JOIN %1 PL ON PL.NAMEKEY = %2 AND PL.MULT IS NOT NULL")
                        .arg(kLots, nameKey(QStringLiteral("V")));
    mapping.columns = {{QStringLiteral("MULTIPLIER"),
                        QStringLiteral("CASE WHEN PL.NAMEKEY IS NULL THEN V.MULTIPLIER ELSE PL.MULT END")}};
    if (sizing == Sizing::UnitsFromContracts)
        mapping.columns.append(
            {QStringLiteral("TRN_QTY"),
             QStringLiteral("CASE WHEN PL.NAMEKEY IS NULL THEN V.TRN_QTY ELSE V.UNIT * PL.LOT END")});
    else if (sizing == Sizing::ContractsFromUnits)
        mapping.columns.append(
            {QStringLiteral("UNIT"), QStringLiteral("CASE WHEN PL.NAMEKEY IS NULL THEN V.UNIT ELSE %1 END")
                                         .arg(contractsOf(QStringLiteral("V"), QStringLiteral("PL.LOT")))});
    // A key text two keys share (values holding the separator) is left to
    // validate(), as is a key whose parts two keys share, which a join on
    // them would stage twice (its text is shared too).
    if (s_.db().exists(QStringLiteral("SELECT 1 FROM %1 GROUP BY KEYTEXT HAVING COUNT(*) > 1").arg(kKeys)))
        return mapping;
    mapping.settled.clients = true;
    if (codesAreAccounts(incoming, summary)) {
        const QString own =
            codesInKey ? QStringLiteral("V.ORGCLIENTID") : QStringLiteral("COALESCE(V.CLIENTCODE, V.ORGCLIENTID)");
        mapping.columns.append({QStringLiteral("CLIENTCODE"), own});
        return mapping;
    }
    QStringList meets;
    const QStringList keyOf = keyParts(QStringLiteral("PK"), codesInKey, true),
                      lineOf = keyParts(QStringLiteral("V"), codesInKey);
    for (qsizetype i = 0; i < keyOf.size(); ++i)
        meets << QStringLiteral("%1 = %2").arg(keyOf[i], lineOf[i]);
    mapping.joins += QStringLiteral(" LEFT JOIN %1 PK ON %2").arg(kKeys, meets.join(QStringLiteral(" AND ")));
    // Keys that carry the codes replace them, as writeRows does; the others
    // only fill a code the file left blank.
    mapping.columns.append({QStringLiteral("CLIENTCODE"),
                            codesInKey
                                ? QStringLiteral("CASE WHEN PK.KEYTEXT IS NULL THEN V.CLIENTCODE ELSE PK.CODE END")
                                : QStringLiteral("COALESCE(V.CLIENTCODE, PK.CODE)")});
    return mapping;
}

// Where every key found the account code its lines give as their code (the
// clients trade under their own codes, as on the "Actual" basis) and every
// line of the table is of a key, each line's code is its own account code,
// without a look-up of its key.
bool StagedTradeValidator::codesAreAccounts(const TradeScope& incoming, const StagedSummary* summary) {
    db::Connection& c = s_.db();
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE CODE IS DISTINCT FROM ORGCLIENTID").arg(kKeys)))
        return false;
    // The writer's summary tells every row of the table, each of a key.
    if (summary)
        return true;
    const qint64 keyed = c.scalar(QStringLiteral("SELECT COALESCE(SUM(KEYROWS), 0) FROM %1").arg(kKeys)).toLongLong();
    return keyed == c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(incoming.table)).toLongLong();
}

void StagedTradeValidator::mapClients(const TradeScope& scope, Kind kind) {
    mapKeys(scope, kind);
    writeRows(scope, false, Sizing::AsFiled, true);
}

void StagedTradeValidator::userIdsFromCtcl(const TradeScope& scope, int keyLength) {
    db::Connection& c = s_.db();
    const QString branches = s_.table(params_.segment.branches);
    const QString key = QStringLiteral("SUBSTR(%1, 1, %2)");
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 B WHERE B.CTCLID IS NOT NULL AND %2 IN "
                                "(SELECT %3 FROM %4 T WHERE %5 AND T.CTCLID IS NOT NULL) "
                                "GROUP BY %2 HAVING COUNT(*) > 1")
                     .arg(branches, key.arg(QStringLiteral("B.CTCLID")).arg(keyLength),
                          key.arg(QStringLiteral("T.CTCLID")).arg(keyLength), scope.sql(s_),
                          scope.where(QStringLiteral("T"))),
                 scope.params()))
        ambiguous(QStringLiteral("terminals of one CTCL id"));
    const QString match = QStringLiteral("FROM %1 B WHERE B.CTCLID IS NOT NULL AND %2 = %3")
                              .arg(branches, key.arg(QStringLiteral("B.CTCLID")).arg(keyLength),
                                   key.arg(scope.sql(s_) + QStringLiteral(".CTCLID")).arg(keyLength));
    c.execute(QStringLiteral("UPDATE %1 SET USERID = (SELECT B.BRANCHCODE %2) WHERE %3 AND CTCLID IS NOT NULL "
                             "AND EXISTS (SELECT 1 %2)")
                  .arg(scope.sql(s_), match, scope.where()),
              scope.params());
}

ValidationResult StagedTradeValidator::validate(const TradeScope& scope, Kind kind) {
    db::Connection& c = s_.db();
    const QString table = scope.sql(s_);
    const QString where = scope.where(QStringLiteral("T"));
    ValidationResult result;
    const auto cancel = [&](const char* message, QStringList missing) {
        result.outcome = TransferOutcome::Cancelled;
        result.message = QString::fromLatin1(message);
        result.missing = std::move(missing);
        return result;
    };

    show("Updating Multiplier");
    if (!settled.contracts)
        loadContracts(scope);
    const Sizing sizing = sizingOf(kind);
    if (sizing == Sizing::UnitsFromContracts)
        show("Updating Mktlot");
    const bool custodialCheck = kind == Kind::Common && variants_.custodialCheck;
    if (custodialCheck) {
        show("Missing CP Code Checking");
        db::Params params = scope.params();
        params.add(params_.memberId).add(scope.exchange);
        const QStringList missing =
            lines(QStringLiteral("SELECT DISTINCT T.CPCODE FROM %1 T WHERE %2 AND T.CPCODE IS NOT NULL "
                                 "AND T.TMID IS NOT NULL AND T.TMID <> COALESCE(?, '') AND T.CPCODE NOT IN "
                                 "(SELECT M.CPCODE FROM %3 M WHERE M.EXCHANGE = ? AND M.CPCODE IS NOT NULL)")
                      .arg(table, where, s_.table(tables::TM_CUST)),
                  params);
        if (!missing.isEmpty()) {
            if (!settled.contracts)
                writeRows(scope, true, sizing, false);
            return cancel("CP Code is Missing! Transfer is Cancelled", {});
        }
    }
    if (settled.clients) {
        for (const MappingRule& rule : rulesOf(kind))
            showRule(rule);
    } else {
        mapKeys(scope, kind);
    }
    if (!settled.contracts || !settled.clients)
        writeRows(scope, !settled.contracts, sizing, !settled.clients);
    const bool ctclOnly = variants_.ctclOnly;
    if (ctclOnly)
        userIdsFromCtcl(scope, kind == Kind::Bse ? 13 : 12);
    if (kind == Kind::Common) {
        const QStringList missingRates = lines(
            QStringLiteral("SELECT DISTINCT T.SYMBOL FROM %1 T WHERE %2 AND T.SYMBOL IN ('EURUSD', 'GBPUSD', 'USDJPY') "
                           "AND NOT EXISTS (SELECT 1 FROM %3 R WHERE R.TRDATE = ? AND R.SYMB = T.SYMBOL "
                           "AND R.REF_RATE <> 0)")
                .arg(table, where, s_.table(tables::RBIREFRATE)),
            joined({scope.params(), {scope.date}}));
        if (!missingRates.isEmpty())
            return cancel("RBI Ref. Rate not defined in RBI Rate Master! Transfer is Cancelled", {});
    }
    const std::optional<db::Row> parameters = c.queryRow(
        QStringLiteral("SELECT TRFMAIN FROM %1 WHERE EXCHANGE = ?").arg(s_.table(tables::CUPARA)), {scope.exchange});
    if (!parameters)
        throw db::DbError(db::ora::NoDataFound,
                          QStringLiteral("no data found: the parameters of %1").arg(scope.exchange));
    if (parameters->text(0) != QLatin1String("Y")) {
        if (beforeTransfer)
            beforeTransfer(scope);
        return result;  // the trades stay staged, as the exchange's parameters ask
    }

    show("Transferring to Main");
    // A trade whose contract the master lacks would go into the books without
    // its lot or multiplier.
    const QStringList noContract = lines(QStringLiteral("SELECT DISTINCT T.SECURITYNAME FROM %1 T WHERE %2 AND "
                                                        "(T.MULTIPLIER IS NULL OR T.TRN_QTY IS NULL) ORDER BY 1")
                                             .arg(table, where),
                                         scope.params());
    if (!noContract.isEmpty())
        return cancel("Contract Not Found! Transfer is Cancelled", noContract);
    const QString blankColumns = kind == Kind::Bse ? QStringLiteral("T.TMID, T.ORGCLIENTID, T.CPCODE")
                                                   : QStringLiteral("T.ORGCLIENTID, T.CPCODE");
    const QStringList blank = lines(QStringLiteral("SELECT DISTINCT %1 FROM %2 T WHERE %3 AND T.CLIENTCODE IS NULL "
                                                   "ORDER BY %1")
                                        .arg(blankColumns, table, where),
                                    scope.params());
    if (!blank.isEmpty())
        return cancel("Blank Client Code Exist! Transfer is Cancelled", blank);

    const QStringList custodians = [&] {
        QStringList codes;
        for (const QString& piece : params_.custodianCodes.split(QLatin1Char(',')))
            if (!piece.trimmed().isEmpty())
                codes << piece.trimmed();
        return codes;
    }();
    if (custodialCheck && !custodians.isEmpty()) {
        QStringList marks;
        db::Params params = scope.params();
        for (const QString& code : custodians) {
            marks << QStringLiteral("?");
            params.add(code);
        }
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND ORGCLIENTID IS NOT NULL AND ORGCLIENTID NOT IN (%3)")
                      .arg(table, scope.where(), marks.join(QStringLiteral(", "))),
                  params);
    } else if (custodialCheck || kind == Kind::Bse) {
        db::Params params = scope.params();
        params.add(params_.memberId);
        QStringList missing = lines(QStringLiteral("SELECT DISTINCT T.TMID FROM %1 T WHERE %2 AND T.TMID IS NOT NULL "
                                                   "AND T.TMID <> COALESCE(?, '') AND NOT EXISTS (SELECT 1 FROM %3 M "
                                                   "WHERE M.TMID = T.TMID AND M.EXCHANGE = T.EXCHANGE) ORDER BY 1")
                                        .arg(table, where, s_.table(tables::TMMASTER)),
                                    params);
        if (!missing.isEmpty()) {
            if (kind == Kind::Bse)
                missing.prepend(QStringLiteral("Missing TM "));
            return cancel("Missing TM Found ! Transfer is Cancelled", missing);
        }
    }

    if (beforeTransfer)
        beforeTransfer(scope);
    TradeTransfer transfer(s_, variants_, caption_);
    const TransferCounts counts = params_.userIdWiseTransfer
                                      ? transfer.transferOld(scope, params_.brokerCode, params_.memberId)
                                      : transfer.transfer(scope, params_.brokerCode, params_.memberId);
    return transferOutcome(counts);
}

}  // namespace velto::trades
