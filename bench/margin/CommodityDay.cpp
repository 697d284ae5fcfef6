/*
 * Prepares and runs one day of commodity margins on MCX, and offers raw passes to compare the
 * import and the posting with. Seeded margin rows and a generated additional margin file are the
 * input; the import takes in the file, and the posting then goes through the daily and the
 * additional margins. The raw load reads the same file into a table of its own, while the raw
 * insert works on the ledger rows the posting left, so it has to come after it. A step that
 * doesn't succeed ends the process.
 */
#include "CommodityDay.h"

#include "MarginCompany.h"
#include "RawPasses.h"
#include "margin/AdditionalMarginImport.h"
#include "margin/CommodityMarginPosting.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QDir>

namespace velto::bench {

namespace {

const QString kMcx = QStringLiteral("MCX");
const QString kRawTable = QStringLiteral("VB_ADDMARGIN_RAW");

// Gives a repeatable amount from 100 to 5099 that changes with client and day. On the 5th, client
// 0 gets 105 and client 200 gets 2505, as 7405 wraps round to 2405.
double amountOf(int i, int day) { return 100 + (i * 37 + day) % 5000; }

}  // namespace

void seedCommodityMargins(Session& s, const QDate& day, const QStringList& codes) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    loader::TableWriter rows(c, loader::TableName{kMarginOwner, tables::FOMARGIN.text()},
                             {QStringLiteral("WDATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCD"),
                              QStringLiteral("FILETYPE"), QStringLiteral("MARGIN"), QStringLiteral("MTMVALUE")});
    for (int i = 0; i < codes.size(); ++i) {
        rows.day(day);
        rows.text(kMcx);
        rows.text(codes[i]);
        rows.text(QStringLiteral("MG13"));
        rows.number(amountOf(i, day.day()));
        // A tenth of the next client's amount, so the two figures of a row differ: on the 5th
        // client 0 has a margin of 105 and 14.2 here.
        rows.number(amountOf(i + 1, day.day()) / 10);
        rows.endRow();
    }
    rows.finish();
    work.commit();
}

QString writeAdditionalMarginFile(const QString& folder, const QDate& day, const QStringList& codes) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("addmargin.txt"));
    files::TextFileWriter out(path, files::Encoding::Windows1252);
    // Each line has nine fields. Counted from 0, the symbol is field 1, the client's code 5 and
    // the amount 8, the positions rawAdditionalLoad reads.
    for (int i = 0; i < codes.size(); ++i)
        out.writeLine(QStringLiteral("%1,GOLD,05APR2012,FUTCOM,%2,%3,%4,4.00,%5")
                          .arg(files::writeDdMmYyyy(day), kMcxMemberId, codes[i])
                          .arg(1 + i % 9)
                          .arg(amountOf(i, day.day()), 0, 'f', 2));
    out.commit();
    return path;
}

void importAdditionalMargin(Session& s, const QString& file, const QDate& day) {
    margin::AdditionalMarginImportRequest r;
    r.exchange = kMcx;
    r.marginDate = day;
    r.basis = QStringLiteral("Actual");
    r.path = file;
    const RunResult result = margin::importAdditionalMargin(s, r);
    if (result.outcome != Outcome::Done)
        qFatal("the additional margin file was not taken: %s", qPrintable(result.message.text));
}

void postCommodityDay(Session& s, const QDate& day, const QDate& previous) {
    // Each kind is a posting of its own with its own result, and the additional one starts only
    // once the daily one has committed.
    for (const margin::CommodityMarginKind kind :
         {margin::CommodityMarginKind::Daily, margin::CommodityMarginKind::Additional}) {
        margin::CommodityMarginRequest r;
        r.kind = kind;
        r.exchange = kMcx;
        r.marginDate = day;
        r.reversalDate = previous;
        r.controlAccount = kMarginControl;
        r.batchMode = true;
        const margin::MarginPostingResult result = margin::postCommodityMargin(s, r);
        if (result.end != margin::MarginPostingResult::End::Committed)
            qFatal("the commodity margin posting did not commit: %s", qPrintable(result.message.text));
    }
}

qint64 rawAdditionalLoad(Session& s, const QString& file) {
    db::Connection& c = s.db();
    // The table is replaced before the transaction opens, so a repeated call starts from an empty
    // one.
    c.dialect().replaceTempTable(
        c, kRawTable,
        db::parseColumnList(QStringLiteral("(SYMBOL VARCHAR2(20), ACTUALCODE VARCHAR2(20), MARGIN NUMBER(14,2))")));
    db::Transaction work(c);
    loader::TableWriter out(c, loader::TableName{{}, kRawTable},
                            {QStringLiteral("SYMBOL"), QStringLiteral("ACTUALCODE"), QStringLiteral("MARGIN")});
    files::LineReader lines(file);
    files::Line line;
    while (lines.next(line)) {
        // A plain split is enough because the generated lines quote nothing. A line with fewer
        // than nine fields would break the indexing below.
        const QStringList f = line.text.split(u',');
        out.text(f[1]);
        out.text(f[5]);
        // An amount that yields no number is stored as 0, so the row still counts.
        out.number(files::numberOrBlank(f[8]).valueOr(0));
        out.endRow();
    }
    const qint64 rows = out.finish();
    work.commit();
    return rows;
}

qint64 rawCommodityInsert(Session& s, const QDate& day) {
    // The two bill numbers pick out the rows of the daily and the additional posting, and day
    // fills the placeholder. Without postCommodityDay for that day there is nothing to copy.
    return rawLedgerCopy(s, QStringLiteral("WDATE = ? AND BILLNO IN ('F&OMarg', 'F&OADMG')"), db::Params{day});
}

}  // namespace velto::bench
