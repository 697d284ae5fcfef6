#include "StagedTradeValidator.h"

#include "MappingRules.h"
#include "TradeTransfer.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::trades {

namespace {

const QString kKeys = QStringLiteral("VT_KEYS");
const QString kLots = QStringLiteral("VT_CONTRACT_LOTS");

// The mapping key of a staged row: the columns the rules read, as one text.
QString keyText(const QString& a) {
    return QStringLiteral("COALESCE(%1.USERID, '') || '~|~' || COALESCE(%1.ORGCLIENTID, '') || '~|~' || "
                          "COALESCE(%1.TMID, '') || '~|~' || COALESCE(%1.CTCLID, '')")
        .arg(a);
}

[[noreturn]] void ambiguous(const QString& what) {
    throw db::DbError(db::ora::SubqueryManyRows,
                      QStringLiteral("single-row subquery returns more than one row (%1)").arg(what));
}

// A rule's SQL over the key table: which keys it takes, where their code
// comes from, and the values both need.
struct RuleSql {
    QString taken;     // condition on VT_KEYS
    db::Params takenParams;
    QString supplier;  // "FROM ... WHERE ..." of the supplying rows
    db::Params supplierParams;
    QString code;      // the supplied column, or "?" for the pro code
};

RuleSql ruleSql(const Session& s, const MappingRule& rule, const QString& exchange, const QString& proCode,
                int ctclKey) {
    const QString k = kKeys;
    const QString branches = s.table(tables::CUBRANCHFILE);
    RuleSql r;
    QStringList taken{QStringLiteral("%1.CODE IS NULL").arg(k)};
    if (rule.ownOnly)
        taken << QStringLiteral("%1.OWN = 1").arg(k);
    switch (rule.staged) {
    case StagedCtcl::Any: break;
    case StagedCtcl::With: taken << QStringLiteral("%1.CTCLID IS NOT NULL").arg(k); break;
    case StagedCtcl::Without: taken << QStringLiteral("%1.CTCLID IS NULL").arg(k); break;
    case StagedCtcl::EmptyOrZero:
        taken << QStringLiteral("(%1.CTCLID IS NULL OR LTRIM(%1.CTCLID, '0') = '')").arg(k);
        break;
    }
    QStringList match;
    switch (rule.supplier) {
    case Supplier::Terminal:
    case Supplier::Prefix: {
        match << QStringLiteral("B.EXCHANGE = ?");
        r.supplierParams.add(exchange);
        if (rule.supplier == Supplier::Prefix) {
            match << QStringLiteral("B.RECORDTYPE = 'P' AND B.CLIENTID IS NOT NULL AND B.BRANCHCODE IS NOT NULL "
                                    "AND SUBSTR(%1.ORGCLIENTID, 1, LENGTH(B.BRANCHCODE)) = B.BRANCHCODE")
                         .arg(k);
            r.code = QStringLiteral("B.CLIENTID");
            break;
        }
        match << QStringLiteral("B.RECORDTYPE IS NULL");
        switch (rule.user) {
        case UserMatch::None: break;
        case UserMatch::Trimmed: match << QStringLiteral("LTRIM(B.BRANCHCODE, '0') = %1.USERID").arg(k); break;
        case UserMatch::Exact: match << QStringLiteral("B.BRANCHCODE = %1.USERID").arg(k); break;
        case UserMatch::EmptyBranchCode: match << QStringLiteral("B.BRANCHCODE IS NULL"); break;
        }
        switch (rule.prefix) {
        case PrefixMatch::Any: break;
        case PrefixMatch::OrgClient: match << QStringLiteral("B.PREFIX = %1.ORGCLIENTID").arg(k); break;
        case PrefixMatch::Empty: match << QStringLiteral("B.PREFIX IS NULL"); break;
        }
        switch (rule.ctcl) {
        case CtclMatch::Any: break;
        case CtclMatch::SameKey:
            match << QStringLiteral("B.CTCLID IS NOT NULL AND %1.CTCLID IS NOT NULL AND "
                                    "SUBSTR(B.CTCLID, 1, %2) = SUBSTR(%1.CTCLID, 1, %2)")
                         .arg(k)
                         .arg(ctclKey);
            break;
        case CtclMatch::Empty: match << QStringLiteral("B.CTCLID IS NULL"); break;
        }
        if (!rule.proClient)
            match << QStringLiteral("B.CLIENTID IS NOT NULL");
        r.code = rule.proClient ? QStringLiteral("B.PROCLIENT") : QStringLiteral("B.CLIENTID");
        break;
    }
    case Supplier::ShortCode:
    case Supplier::PartyCode:
        // Codes are not looked up for a user id whose terminal names a client.
        taken << QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 B2 WHERE B2.EXCHANGE = ? AND B2.RECORDTYPE IS NULL "
                                "AND B2.BRANCHCODE = %2.USERID AND B2.CLIENTID IS NOT NULL)")
                     .arg(branches, k);
        r.takenParams.add(exchange);
        if (rule.supplier == Supplier::ShortCode) {
            r.supplier = QStringLiteral("FROM %1 F WHERE F.EXCHANGE = ? AND F.SHORTCODE = %2.ORGCLIENTID")
                             .arg(s.table(tables::CUPARTYMST_FIXES), k);
            r.supplierParams.add(exchange);
            r.code = QStringLiteral("F.PARTY_CD");
        } else {
            r.supplier = QStringLiteral("FROM %1 M WHERE M.PAR_CODE = %2.ORGCLIENTID").arg(s.table(tables::CUPARTYMST), k);
            r.code = QStringLiteral("M.PAR_CODE");
        }
        break;
    case Supplier::ProCode:
        taken << QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 B2 WHERE B2.EXCHANGE = ? AND B2.RECORDTYPE IS NULL "
                                "AND LTRIM(B2.BRANCHCODE, '0') = %2.USERID AND B2.PREFIX IS NULL "
                                "AND B2.CTCLID IS NULL AND B2.PROCLIENT IS NOT NULL)")
                     .arg(branches, k);
        r.takenParams.add(exchange);
        r.code = QStringLiteral("?");
        r.supplierParams.add(proCode);
        break;
    case Supplier::Nothing: break;
    }
    if (r.supplier.isEmpty() && !match.isEmpty())
        r.supplier = QStringLiteral("FROM %1 B WHERE %2").arg(branches, match.join(QStringLiteral(" AND ")));
    r.taken = taken.join(QStringLiteral(" AND "));
    return r;
}

}  // namespace

StagedTradeValidator::StagedTradeValidator(Session& s, const ImportParams& params, const FirmVariants& variants,
                                           std::function<void(const QString&)> caption)
    : s_(s), params_(params), variants_(variants), caption_(std::move(caption)) {}

void StagedTradeValidator::prepare(const Session& s) {
    db::Connection& c = s.db();
    for (const QString& table : {kKeys, kLots})
        c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(db::sqlIdentifier(table)));
    c.dialect().createTempTable(c, kKeys,
                                db::parseColumnList(QStringLiteral(
                                    "(USERID VARCHAR2(20), ORGCLIENTID VARCHAR2(20), TMID VARCHAR2(15), "
                                    "CTCLID VARCHAR2(20), OWN NUMBER(1), CODE VARCHAR2(10), KEYTEXT VARCHAR2(100))")));
    c.execute(QStringLiteral("CREATE INDEX VT_KEYS_IDX ON %1 (KEYTEXT)").arg(kKeys));
    c.dialect().createTempTable(
        c, kLots, db::parseColumnList(QStringLiteral("(SECURITYNAME VARCHAR2(50), MULT NUMBER, LOT NUMBER)")));
    c.execute(QStringLiteral("CREATE INDEX VT_CONTRACT_LOTS_IDX ON %1 (SECURITYNAME)").arg(kLots));
}

void StagedTradeValidator::show(const char* caption) {
    if (caption && caption_)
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

// Multiplier and quantity in units from the contract master, in one write of each row.
void StagedTradeValidator::completeContracts(const TradeScope& scope, Kind kind) {
    db::Connection& c = s_.db();
    const QString contracts = s_.table(tables::CUCONTRACTS);
    show("Updating Multiplier");
    c.execute(QStringLiteral("DELETE FROM %1").arg(kLots));
    const QString names = QStringLiteral("SELECT DISTINCT T.SECURITYNAME FROM %1 T WHERE %2")
                              .arg(scope.sql(s_), scope.where(QStringLiteral("T")));
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 K WHERE K.EXCHANGE = ? AND K.CONTNAME IN (%2) "
                                "GROUP BY K.CONTNAME HAVING COUNT(*) > 1")
                     .arg(contracts, names),
                 joined({{scope.exchange}, scope.params()})))
        ambiguous(QStringLiteral("contracts of one name"));
    c.execute(QStringLiteral("INSERT INTO %1 (SECURITYNAME, MULT, LOT) SELECT K.CONTNAME, "
                             "COALESCE(K.COMULTIPLIER, 1), COALESCE(K.MKTLOT, 1000) FROM %2 K "
                             "WHERE K.EXCHANGE = ? AND K.CONTNAME IN (%3)")
                  .arg(kLots, contracts, names),
              joined({{scope.exchange}, scope.params()}));
    const bool quantities = kind == Kind::Bse || params_.fileType != FileType::CorvexWeb;
    if (quantities)
        show("Updating Mktlot");
    QString set = QStringLiteral("MULTIPLIER = (SELECT L.MULT FROM %1 L WHERE L.SECURITYNAME = %2.SECURITYNAME)")
                      .arg(kLots, scope.sql(s_));
    if (quantities)
        set += QStringLiteral(", TRN_QTY = UNIT * (SELECT L.LOT FROM %1 L WHERE L.SECURITYNAME = %2.SECURITYNAME)")
                   .arg(kLots, scope.sql(s_));
    c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(scope.sql(s_), set, scope.where()), scope.params());
}

void StagedTradeValidator::mapClients(const TradeScope& scope, Kind kind) {
    db::Connection& c = s_.db();
    const QString keys = kKeys;
    c.execute(QStringLiteral("DELETE FROM %1").arg(keys));
    c.execute(QStringLiteral("INSERT INTO %1 (USERID, ORGCLIENTID, TMID, CTCLID, OWN, KEYTEXT) "
                             "SELECT DISTINCT T.USERID, T.ORGCLIENTID, T.TMID, T.CTCLID, "
                             "CASE WHEN T.ORGCLIENTID = T.TMID OR T.ORGCLIENTID = 'OWN' THEN 1 ELSE 0 END, %2 "
                             "FROM %3 T WHERE %4 AND T.CLIENTCODE IS NULL")
                  .arg(keys, keyText(QStringLiteral("T")), scope.sql(s_), scope.where(QStringLiteral("T"))),
              scope.params());
    const int ctclKey = kind == Kind::Bse ? 13 : 12;
    const QList<MappingRule> rules = kind == Kind::Bse ? bseRules(variants_) : commonRules(variants_);
    for (const MappingRule& rule : rules) {
        show(rule.caption);
        if (rule.supplier == Supplier::Nothing)
            continue;
        // The file's code is a short code, or the client's own code.
        MappingRule effective = rule;
        if (rule.supplier == Supplier::ShortCode && params_.basis == ImportBasis::ActualCode)
            effective.supplier = Supplier::PartyCode;
        const RuleSql r = ruleSql(s_, effective, scope.exchange, params_.proCode, ctclKey);
        if (effective.supplier != Supplier::ProCode) {
            const db::Params check = joined({r.takenParams, r.supplierParams});
            if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND (SELECT COUNT(*) %3) > 1")
                             .arg(keys, r.taken, r.supplier),
                         check))
                ambiguous(QString::fromLatin1(rule.name));
            const db::Params update = joined({r.supplierParams, r.takenParams, r.supplierParams});
            c.execute(QStringLiteral("UPDATE %1 SET CODE = (SELECT %2 %3) WHERE %4 AND EXISTS (SELECT 1 %3)")
                          .arg(keys, r.code, r.supplier, r.taken),
                      update);
        } else {
            const db::Params update = joined({r.supplierParams, r.takenParams});
            c.execute(QStringLiteral("UPDATE %1 SET CODE = ? WHERE %2").arg(keys, r.taken), update);
        }
    }
    // Each staged row written once, with the code its key found.
    db::Params params = scope.params();
    c.execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = (SELECT K.CODE FROM %2 K WHERE K.KEYTEXT = %3) "
                             "WHERE %4 AND CLIENTCODE IS NULL AND EXISTS "
                             "(SELECT 1 FROM %2 K WHERE K.KEYTEXT = %3 AND K.CODE IS NOT NULL)")
                  .arg(scope.sql(s_), keys, keyText(scope.sql(s_)), scope.where()),
              params);
}

void StagedTradeValidator::userIdsFromCtcl(const TradeScope& scope, int keyLength) {
    db::Connection& c = s_.db();
    const QString branches = s_.table(tables::CUBRANCHFILE);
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

    completeContracts(scope, kind);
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
        if (!missing.isEmpty())
            return cancel("CP Code is Missing! Transfer is Cancelled", {});
    }
    mapClients(scope, kind);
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
    const std::optional<db::Row> parameters =
        c.queryRow(QStringLiteral("SELECT TRFMAIN FROM %1 WHERE EXCHANGE = ?").arg(s_.table(tables::CUPARA)),
                   {scope.exchange});
    if (!parameters)
        throw db::DbError(db::ora::NoDataFound, QStringLiteral("no data found: the parameters of %1").arg(scope.exchange));
    if (parameters->text(0) != QLatin1String("Y"))
        return result;  // the trades stay staged, as the exchange's parameters ask

    show("Transferring to Main");
    // A trade whose contract the master lacks would go into the books without
    // its lot or multiplier.
    const QStringList noContract =
        lines(QStringLiteral("SELECT DISTINCT T.SECURITYNAME FROM %1 T WHERE %2 AND "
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

    TradeTransfer transfer(s_, variants_, caption_);
    const TransferCounts counts = params_.userIdWiseTransfer
                                      ? transfer.transferOld(scope, params_.brokerCode, params_.memberId)
                                      : transfer.transfer(scope, params_.brokerCode, params_.memberId);
    result.transferred = counts.taken;
    result.waiting = counts.waiting;
    if (counts.waiting > 0) {
        result.outcome = TransferOutcome::Incomplete;
        result.message = QStringLiteral("%1 trade(s) could not be transferred and wait in the staging table! "
                                        "Transfer is Incomplete")
                             .arg(counts.waiting);
        result.missing = counts.waitingCodes;
    } else {
        result.outcome = TransferOutcome::Transferred;
    }
    return result;
}

}  // namespace velto::trades
