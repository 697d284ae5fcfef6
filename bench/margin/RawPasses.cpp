/*
 * Gives the bench its plain measures: a load of the margin files that only splits and converts,
 * and single INSERT…SELECT copies of ledger lines a posting has just written. Copies differ from
 * their originals by the transaction type "X", by which dropRawCopies finds and deletes them. A
 * posting must therefore run before its copy, and the copies must go before the next posting is
 * measured. Each pass works in its own transaction and answers its rows.
 */
#include "RawPasses.h"

#include "PlainPass.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::bench {

namespace {

const QString kRawTable = QStringLiteral("VB_MARGIN_RAW");
const QString kRawType = QStringLiteral("X");
// The widest layouts, NSE's and BSE's MG01, fill all six amount columns; the others leave the last
// ones null.
constexpr int kRawAmounts = 6;

// Where a layout keeps what the raw load converts, fields counted from 0.
struct RawLayout {
    QString path;
    files::DateForm dateForm;
    int codeField;
    QList<int> amountFields;  // at most kRawAmounts
};

QList<RawLayout> layoutsOf(const MarginDayFiles& f) {
    using files::DateForm;
    const QList<int> nse{2, 3, 4, 5, 6, 7};
    // Order matters within each entry: path, date form, code field, amount fields. For MCX the
    // code is field 4, and fields 5, 6, 11, 12 and 13 go into A1 to A5.
    return {{f.nse.mg13, DateForm::DdMmYyyy, 1, nse},
            {f.nse.mg18, DateForm::DdMmYyyy, 1, nse},
            {f.nse.mg12, DateForm::DdMmYyyy, 1, nse},
            {f.others.mcx, DateForm::DdMonYyyyCompact, 4, {5, 6, 11, 12, 13}},
            {f.others.use, DateForm::DdMonYyyySpaced, 1, {2, 3, 4, 7}},
            {f.others.bseMg13, DateForm::DdMmYyyy, 1, {2, 4, 5, 6, 7}},
            {f.others.bseMg01, DateForm::DdMmYyyy, 1, {2, 3, 4, 5, 7, 8}}};
}

// The ledger's columns a margin line fills, the transaction type apart.
const QString kLedgerColumns = QStringLiteral(
    "WDATE, PARTY_CD, EXCHANGE, SEGMENT, NARR, BILLNO, VALUE_DATE, DEBIT, CREDIT, CONTROLNO, TR_DATE, ETAX_CLIENT, "
    "TRN_FLAG, CHQNO, MARGINFLAG, SCRIPCD, MTYPE, USERID, CHNGDATE, CHNGTIME, MACHINEIP");

}  // namespace

qint64 rawLoad(Session& s, const MarginDayFiles& files) {
    db::Connection& c = s.db();
    QString declared = QStringLiteral("(WDATE DATE, ACTUALCODE VARCHAR2(20), RECORDMIRROR VARCHAR2(1000)");
    QStringList columns{QStringLiteral("WDATE"), QStringLiteral("ACTUALCODE"), QStringLiteral("RECORDMIRROR")};
    for (int a = 1; a <= kRawAmounts; ++a) {
        // The declaration and the writer's column list grow in the same loop, so the values
        // written below match the table's order.
        declared += QStringLiteral(", A%1 NUMBER(14,2)").arg(a);
        columns << QStringLiteral("A%1").arg(a);
    }
    c.dialect().replaceTempTable(c, kRawTable, db::parseColumnList(declared + QLatin1Char(')')));
    db::Transaction work(c);
    loader::TableWriter out(c, loader::TableName{{}, kRawTable}, columns);
    for (const RawLayout& layout : layoutsOf(files)) {
        files::LineReader lines(layout.path);
        files::Line line;
        while (lines.next(line)) {
            const QStringList f = line.text.split(u',');
            const files::Parsed<QDate> day = files::readDate(f[0], layout.dateForm);
            // A date that cannot be read goes out as an invalid QDateTime, and the row is still
            // loaded.
            out.date(day ? QDateTime(*day, QTime()) : QDateTime());
            out.text(f[layout.codeField]);
            out.text(line.text);
            for (int a = 0; a < kRawAmounts; ++a) {
                const QString field = a < layout.amountFields.size() ? f[layout.amountFields[a]] : QString();
                // A blank field, or one the layout does not have, becomes null, while text that
                // does not parse as a number becomes 0. An MCX line thus always has a null A6.
                field.isEmpty() ? out.null() : out.number(files::numberOrBlank(field).valueOr(0));
            }
            out.endRow();
        }
    }
    const qint64 rows = out.finish();
    work.commit();
    return rows;
}

qint64 rawLedgerCopy(Session& s, const QString& where, db::Params params) {
    db::Connection& c = s.db();
    const QString ledger = plainLedger(s);
    db::Transaction work(c);
    // The type comes first because its placeholder stands in the select list, ahead of those in
    // `where`.
    db::Params all{kRawType};
    all.append(params);
    const qint64 rows = c.execute(QStringLiteral("INSERT INTO %1 (%2, TRN_TYPE) SELECT %2, ? FROM %1 WHERE %3")
                                      .arg(ledger, kLedgerColumns, where),
                                  all);
    work.commit();
    return rows;
}

// Selects the day's margin lines by bill number and type "M", so copies of type "X" are never
// copied again. `customer` chooses between lines with an MTYPE and lines without one.
qint64 rawInsert(Session& s, const QDate& day, bool customer) {
    return rawLedgerCopy(s,
                         QStringLiteral("VALUE_DATE = ? AND BILLNO = ? AND TRN_TYPE = ? AND MTYPE IS %1 NULL")
                             .arg(customer ? QStringLiteral("NOT") : QString()),
                         db::Params{day, QStringLiteral("CDSMarg"), QStringLiteral("M")});
}

// Penalty lines also fill GST and state columns, hence a column list of its own. `lines` is SQL
// text placed in the statement, in brackets because a condition with OR would otherwise escape the
// date test. Nothing here tests the transaction type, so copies left from an earlier pass could be
// copied and counted again.
qint64 rawPenaltyInsert(Session& s, const QDate& day, const QString& lines) {
    const QString columns = QStringLiteral(
        "PARTY_CD, WDATE, VALUE_DATE, TR_DATE, NARR, DEBIT, CREDIT, EXCHANGE, SEGMENT, BILLNO, CONTROLNO, ETAX_CLIENT, "
        "SCRIPCD, SETTNO, CBILLNO, USERID, CHNGDATE, CHNGTIME, MACHINEIP, CLIENT_STATECD, DEALING_STATECD, GSTNO, "
        "GSTBILLNO, GST_TAXABLE_AMT, P_CGST, P_SGST, P_IGST, P_UTT, GSTREG_NO");
    db::Connection& c = s.db();
    const QString ledger = plainLedger(s);
    db::Transaction work(c);
    const qint64 rows =
        c.execute(QStringLiteral("INSERT INTO %1 (%2, TRN_TYPE) SELECT %2, ? FROM %1 WHERE VALUE_DATE = ? AND (%3)")
                      .arg(ledger, columns, lines),
                  db::Params{kRawType, day});
    work.commit();
    return rows;
}

// Deletes by type alone, whatever the day, so the ledger is back to what the postings wrote. The
// bench calls it outside the timed passes.
void dropRawCopies(Session& s) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE TRN_TYPE = ?").arg(plainLedger(s)), db::Params{kRawType});
    work.commit();
}

}  // namespace velto::bench
