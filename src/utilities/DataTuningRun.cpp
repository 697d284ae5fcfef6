/*
 * Renews the indexes of the main tables, refreshes their statistics and reports tables that have
 * no index. Fixed lists say which tables take part; a run walks the tuning list in its own order,
 * rebuilds each ticked table in a separate transaction and then refreshes the statistics if asked.
 * What happens to an existing index depends on `declared_`, whose names are compared in the form
 * declaredIndexes produces: owner and name, upper case, without quotes. The colour functions at
 * the end stand apart from the tuning.
 */
#include "DataTuningRun.h"

#include "common/AuditLog.h"
#include "common/Dictionary.h"
#include "common/InstallationTables.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/Indexes.h"

#include <QRegularExpression>

namespace velto::utilities {

namespace {

QStringList cols(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* n : names)
        list << QString::fromLatin1(n);
    return list;
}

// `searchStart` is the first number tried for the index name, not a fixed one: rebuild counts up
// from it until the name is free.
StandardIndex index(const char* caption, int searchStart, std::initializer_list<const char*> columns,
                    bool unique = false) {
    return {QString::fromLatin1(caption), searchStart, cols(columns), unique};
}

// A trade book's three indexes, each shown by its table and columns.
QList<StandardIndex> tradeBookIndexes(const char* table) {
    QList<StandardIndex> list{
        index("", 1, {"CLIENTCODE", "TRADE_DATE", "SECURITYNAME", "EXPIRYDATE"}),
        index("", 2, {"TRADE_DATE", "CLIENTCODE"}),
        index("", 3, {"TRADE_DATE", "EXPIRYDATE", "CLIENTCODE"}),
    };
    // The captions are made from the columns so that they cannot drift from them; the second one
    // for CUTRNMAST reads "Creating Index in CUTRNMAST(TRADE_DATE,CLIENTCODE)".
    for (StandardIndex& i : list)
        i.caption = QStringLiteral("Creating Index in %1(%2)")
                        .arg(QString::fromLatin1(table), i.columns.join(QLatin1Char(',')));
    return list;
}

// The index list must hold at least one entry, since rebuild shows the first one's caption without
// testing for an empty list.
TuningTable step(const char* box, const char* caption, schema::Table table, QList<StandardIndex> indexes) {
    return {QString::fromLatin1(box), QString::fromLatin1(caption), table, std::move(indexes)};
}

// The main tables' searches, in the order older installations tuned them.
QList<TuningTable> makeTuningTables() {
    using namespace tables;
    return {
        step("Check2", "Indexing on Cubill", CUBILL,
             {index("Creating Index in CUBILL(BDATE)", 1, {"BDATE", "CLIENTID"})}),
        // The books' indexes and statistics are kept here too; their rows
        // only the door into the books writes.
        step("Check3", "Indexing on Custocktrn", schema::BooksUpkeep::table(CUSTOCKTRN),
             {index("Creating Index in CUSTOCKTRN(VALUE_DATE)", 1, {"VALUE_DATE"})}),
        step("Check1", "Indexing on Partytrn", schema::BooksUpkeep::table(PARTYTRN),
             {index("Creating Index in PARTYTRN(TR_DATE,PARTY_CD)", 1, {"TR_DATE", "PARTY_CD"})}),
        step("Check4", "Indexing on Cutrnmast", CUTRNMAST, tradeBookIndexes("CUTRNMAST")),
        step("Check7", "Indexing on Cutrnmast Summ", CUTRNMAST_SUMM, tradeBookIndexes("CUTRNMAST_SUMM")),
        step("Check6", "Indexing on CuRepcat", CUREPCAT_PARAM_FILE, {index("CuREPCAT(1)", 1, {"SYMBOL"})}),
        step("Check8", "Indexing on Voufile", VOUFILE,
             {index("Index(1) On VOUFILE", 1, {"VOUDATE", "VOUNO"}), index("Index(2) On VOUFILE", 2, {"CONTROLNO"})}),
        step("Check9", "Indexing on Cudailyprice", CUDAILYPRICE,
             {index("Index(1) On CUDAILYPRICE", 1, {"WDATE", "CONTNAME", "EXPIRYDATE", "EXCHANGE"})}),
        step("Check10", "Indexing on Cumargin", CUMARGIN, {index("Index(1) On CUMARGIN", 1, {"WDATE", "CLIENTCD"})}),
        step("Check11", "Indexing on CuBrokslab", CUBROKSLAB,
             {index("Index(1) On CUBROKSLAB", 1,
                    {"SLB_CLIENTCD", "SLB_BROKTYPE", "SLB_INSTRUMENT", "SLBFROM", "SLBTO"})}),
        // The second index shows no caption of its own: the first one's stays.
        step("Check12", "Indexing on CuPartymst_Fixes", CUPARTYMST_FIXES,
             {index("Index(1) On CUPARTYMST_FIXES", 1, {"PARTY_CD", "EXCHANGE"}, true),
              index("", 2, {"SHORTCODE", "EXCHANGE"})}),
        step("Check16", "Indexing on CuPartymst", CUPARTYMST, {index("Index(1) On CUPARTYMST", 1, {"PAR_CODE"}, true)}),
        step("Check13", "Indexing on RateFile", RATEFILE,
             {index("Index(1) On RATEFILE", 1, {"WDATE", "RATE_CODE"}),
              index("Index(2) On RATEFILE", 2, {"RATE_SYMBOL", "SERIES"})}),
        step("Check14", "Indexing on CuPosition", CUPOSITION,
             {index("Index(1) On CUPOSITION", 1, {"PDATE", "CONTNAME"}),
              index("Index(2) On CUPOSITION", 2,
                    {"PDATE", "INSTRUMENT_TYPE", "SYMBOL", "EXPIRY_DATE", "OPTIONTYPE", "STRIKE_PRICE"})}),
        step("Check15", "Indexing on CuContracts", CUCONTRACTS,
             {index("Index(1) On CUCONTRACTS", 1, {"INSTRUMENT_TYPE", "SYMBOL", "EXPIRYDATE"})}),
    };
}

}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid between
// calls.
const QList<TuningTable>& tuningTables() {
    static const QList<TuningTable> list = makeTuningTables();
    return list;
}

const QList<StatisticsTable>& statisticsTables() {
    using namespace tables;
    // CUREPCAT_PARAM_FILE and CUCONTRACTS can be re-indexed but have no entry here, so their
    // statistics are not refreshed by this run. The two party tables share one caption, which
    // therefore shows twice in a row.
    static const QList<StatisticsTable> list{
        {QStringLiteral("Analyze Table CUTRNMAST"), CUTRNMAST},
        {QStringLiteral("Analyze Table CUDAILYPRICE"), CUDAILYPRICE},
        {QStringLiteral("Analyze Table CUBILL"), CUBILL},
        {QStringLiteral("Analyze Table PARTYMST"), CUPARTYMST},
        {QStringLiteral("Analyze Table PARTYMST"), CUPARTYMST_FIXES},
        {QStringLiteral("Analyze Table PARTYTRN"), schema::BooksUpkeep::table(PARTYTRN)},
        {QStringLiteral("Analyze Table CUTRNMAST_SUMM"), CUTRNMAST_SUMM},
        {QStringLiteral("Analyze Table CUSTOCKTRN"), schema::BooksUpkeep::table(CUSTOCKTRN)},
        {QStringLiteral("Analyze Table CUMARGIN"), CUMARGIN},
        {QStringLiteral("Analyze Table VOUFILE"), VOUFILE},
        {QStringLiteral("Analyze Table CUBROKSLAB"), CUBROKSLAB},
        {QStringLiteral("Analyze Table RATEFILE"), RATEFILE},
        {QStringLiteral("Analyze Table CUPOSITION"), CUPOSITION},
    };
    return list;
}

const QList<schema::Table>& indexedMainTables() {
    using namespace tables;
    // This list serves the check for missing indexes and differs from the tuning list:
    // CUPARTYCONT, CUSYMBOLCLOSPRICE, SECURITYDEPOSIT and SECURITYVALUEPRICE are looked at here
    // but have no tuning entry, and CUREPCAT_PARAM_FILE is tuned but not looked at.
    static const QList<schema::Table> list{
        CUMARGIN,
        CUTRNMAST,
        CUTRNMAST_SUMM,
        CUBILL,
        CUDAILYPRICE,
        schema::BooksUpkeep::table(PARTYTRN),
        schema::BooksUpkeep::table(CUSTOCKTRN),
        VOUFILE,
        CUBROKSLAB,
        CUCONTRACTS,
        CUPARTYCONT,
        CUPARTYMST,
        CUPARTYMST_FIXES,
        CUPOSITION,
        CUSYMBOLCLOSPRICE,
        RATEFILE,
        SECURITYDEPOSIT,
        SECURITYVALUEPRICE,
    };
    return list;
}

// Reads the index names out of the steps' own statements, so no second list has to be kept. A text
// starting CREATE UNIQUE INDEX "APP"."X_IDX1" ON gives APP.X_IDX1; steps without a statement, or
// whose text starts otherwise, add nothing.
QSet<QString> declaredIndexes(const Session& s, const QList<schema::Step>& steps) {
    // The statement a step shows is the one it runs, its names qualified.
    static const QRegularExpression makesIndex(QStringLiteral("^CREATE (?:UNIQUE )?INDEX (\\S+) ON "),
                                               QRegularExpression::CaseInsensitiveOption);
    // The context supplies the owners that qualify the names; rebuild compares owner and name
    // together, so a bare name would not match.
    schema::Context ctx(s.db(), s.user, s.vars.accUser);
    QSet<QString> names;
    for (const schema::Step& step : steps) {
        if (!step.statement)
            continue;
        const QRegularExpressionMatch m = makesIndex.match(step.statement(ctx));
        if (m.hasMatch())
            names << m.captured(1).remove(QLatin1Char('"')).toUpper();
    }
    return names;
}

// Index work, statistics and the missing-index check all ask here for the owner, so they look at
// the same table even where the risk parameters live under another schema.
QString DataTuningRun::ownerOf(const schema::Table& t) const {
    // The risk parameters are the installation's where it keeps them under SYSTEM.
    if (QLatin1String(t.name) == QLatin1String(tables::CUREPCAT_PARAM_FILE.name))
        return installationOwner(s_, t);
    return s_.owner(t);
}

// The order of the ticks does not matter, and a ticked name that is not in the tuning list is
// passed over silently. Each table commits by itself, so those finished before an error stay done.
// Statistics come last, when the new indexes are in place.
void DataTuningRun::run(const QStringList& ticked, bool statistics, const Progress& progress) {
    for (const TuningTable& t : tuningTables())
        if (ticked.contains(t.table.text()))
            rebuild(t, progress);
    if (statistics)
        refreshStatistics(progress);
}

// Works in two passes: existing indexes are first rebuilt or dropped, then the standard ones are
// created. Dropping first frees the names, so a dropped CUBILL_IDX1 can be replaced by a new
// CUBILL_IDX1 instead of the numbers climbing with each run.
void DataTuningRun::rebuild(const TuningTable& t, const Progress& progress) {
    db::Connection& c = s_.db();
    const QString owner = ownerOf(t.table);
    const QString table = t.table.text();
    progress(t.indexes.first().caption);
    db::Transaction work(c);
    QStringList dropped, rebuilt, made;
    for (const db::IndexDef& index : db::indexesOf(c, owner, table)) {
        // An index behind a primary or unique key cannot simply be dropped, as Oracle refuses it
        // while the key stands, and a declared one has to survive under the name its schema step
        // gave it. Both are rebuilt in place; the rest make way for the standard set.
        if (index.backsKey || declared_.contains(db::qualified(owner, index.name).remove(QLatin1Char('"')).toUpper())) {
            db::rebuildIndex(c, owner, index.name);
            rebuilt << index.name;
        } else {
            c.dialect().dropIndex(c, owner, index.name);
            dropped << index.name;
        }
    }
    for (int i = 0; i < t.indexes.size(); ++i) {
        const StandardIndex& standard = t.indexes.at(i);
        // The first caption was already shown before the old indexes were touched, and an empty
        // one would blank the screen's text.
        if (i > 0 && !standard.caption.isEmpty())
            progress(standard.caption);
        // Steps past names still taken by kept indexes or by ones made earlier in this loop. If
        // CUTRNMAST_IDX1 was kept and 2 to 4 are free, the three standard indexes become IDX2,
        // IDX3 and IDX4, although their searches start at 1, 2 and 3.
        int n = standard.searchStart;
        while (IndexExists(s_, QStringLiteral("%1_IDX%2").arg(table).arg(n), owner))
            ++n;
        const QString name = QStringLiteral("%1_IDX%2").arg(table).arg(n);
        c.dialect().createIndex(c, owner, name, table, standard.columns, standard.unique);
        made << name;
    }
    // Written before the commit so that the entry belongs to the same transaction as the work it
    // describes.
    WriteActivityLog(s_, QStringLiteral("Data Tuning"),
                     QStringLiteral("%1.%2: dropped %3; rebuilt %4; created %5")
                         .arg(owner, table, dropped.join(QLatin1Char(' ')), rebuilt.join(QLatin1Char(' ')),
                              made.join(QLatin1Char(' '))));
    work.commit();
}

void DataTuningRun::refreshStatistics(const Progress& progress) {
    db::Connection& c = s_.db();
    for (const StatisticsTable& t : statisticsTables()) {
        progress(t.caption);
        c.dialect().refreshStatistics(c, ownerOf(t.table), t.table.text());
    }
    // One entry covers the whole pass and is written after the last table, so a pass that ends in
    // an error leaves none.
    WriteActivityLog(s_, QStringLiteral("Data Tuning"), QStringLiteral("statistics refreshed"));
}

QStringList DataTuningRun::tablesWithoutIndex() {
    db::Connection& c = s_.db();
    QStringList list;
    for (const schema::Table& t : indexedMainTables()) {
        const QString owner = ownerOf(t);
        // A table that does not exist is left out rather than reported. An index that only backs a
        // key counts as an index here.
        if (c.dialect().tableExists(c, owner, t.text()) && db::indexesOf(c, owner, t.text()).isEmpty())
            list << t.text();
    }
    return list;
}

const QStringList& colourPalette() {
    // The codes use Visual Basic's "&H" notation, with blue before green before red: &HC0FFFF is
    // blue C0, green FF, red FF, a light yellow. The three that begin with &H80 refer to Windows
    // system colours instead of fixed ones.
    static const QStringList codes{
        QStringLiteral("&HFFFFC0"),   QStringLiteral("&HC0FFFF"), QStringLiteral("&HC0E0FF"),
        QStringLiteral("&HC0C0FF"),   QStringLiteral("&HFFFFFF"), QStringLiteral("&H8000000F"),
        QStringLiteral("&HFCECFF"),   QStringLiteral("&HEFFDD0"), QStringLiteral("&HF7F2E6"),
        QStringLiteral("&HE1FDE9"),   QStringLiteral("&HFFF4EC"), QStringLiteral("&HD2CFB5"),
        QStringLiteral("&HECE1EB"),   QStringLiteral("&HF3D6A3"), QStringLiteral("&H80000018"),
        QStringLiteral("&H80000016"),
    };
    return codes;
}

void storeColour(const Session& s, const QString& code) {
    // There is no WHERE clause, so every row of the table takes the code; an empty table stays
    // empty, as nothing is inserted.
    s.db().execute(QStringLiteral("UPDATE %1 SET CLR = ?, FLAG = 'Y'").arg(s.table(tables::COLOR)), {code});
}

}  // namespace velto::utilities
