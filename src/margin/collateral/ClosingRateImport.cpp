/*
 * Imports an exchange's closing prices by way of a work table. The file's presence and name are
 * checked first; then, in one transaction, the earlier prices are removed, the lines are read,
 * checked and staged, and set-based inserts move them to the price table and, for the standard
 * readers, the rate table. The reader decides how a line is understood and which of the two tables
 * it feeds. A single faulty line ends the import without a commit.
 */
#include "ClosingRateImport.h"

#include "CheckedColumns.h"
#include "CollateralImportResult.h"
#include "WorkTable.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QFileInfo>

namespace velto::margin {

namespace {

const QString kLines = QStringLiteral("PRICE_LINES");
// The order matters: the writer calls in load fill these columns by position, so a new column
// needs its value at the same place there, and a column in the work table.
const QStringList kStaged{"P_LINE",   "P_CODE", "P_SVP",  "P_PRICE", "P_VALUEDATE", "P_RATE", "P_TRN",  "P_SYMBOL",
                          "P_SERIES", "P_OPEN", "P_HIGH", "P_LOW",   "P_CLOS",      "P_VAR",  "P_NOELM"};
// 15 columns less the 6 before P_TRN leave 9, the length of the rate list built in load.
const qsizetype kRateValues = kStaged.size() - kStaged.indexOf(QStringLiteral("P_TRN"));

QVariant optionalNumber(const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); }

// Variances stay NULL where the scrip has none, and reach the rate table that way.
ScripIndex scripIndex(const Session& s) {
    ScripIndex index;
    auto q = s.db().query(
        QStringLiteral("SELECT SH_CODE, SH_SYMBOL, SH_SERIES, VARIANCE, VARIANCE_NOELM FROM %1 ORDER BY SH_CODE")
            .arg(s.table(tables::SHAREMST)));
    while (q.next())
        index.add({q.text(0), q.isNull(3) ? QVariant() : QVariant(q.number(3)),
                   q.isNull(4) ? QVariant() : QVariant(q.number(4))},
                  q.text(1), q.text(2));
    return index;
}

}  // namespace

// Both file checks also come before a request that just removes the day, so that too needs a file
// of the expected name.
RunResult ClosingRateImport::run(const ClosingRateRequest& r) const {
    const PriceFileReader reader = PriceFileReader::forFirm(r.file, r.compPrefix, r.mergeBeIntoEq);
    if (!QFileInfo(r.path).isFile())
        return importEnded(Outcome::Refused,
                           r.file == PriceFile::Md
                               ? importMessage("Validate", QStringLiteral("Not a Valid File Name"), ui::Icon::Warning)
                               : importMessage("Error", QStringLiteral("Not A Valid File Name"), ui::Icon::Warning));
    // The file's name is raised to capitals before the comparison and the expected one is not, so
    // the reader must give it in capitals.
    const QString expected = reader.expectedName(r.tradeDate);
    if (QFileInfo(r.path).fileName().toUpper() != expected)
        return importEnded(Outcome::Refused, {ui::applicationTitle(),
                                              QStringLiteral("Invalid File Name. file name should be ") + expected,
                                              ui::Icon::None, ui::Buttons::Ok});
    return failuresShown([&] { return load(r, reader); });
}

// Must run inside the caller's transaction. The customer reader clears one day's prices and leaves
// the rate table alone, as its import writes no rates; the others clear their own rates of the
// day, told apart by the marker.
void ClosingRateImport::removeDay(const ClosingRateRequest& r, const PriceFileReader& reader) const {
    db::Connection& c = s_.db();
    const QString prices = s_.table(tables::SECURITYVALUEPRICE);
    if (reader.customer()) {
        c.execute(QStringLiteral("DELETE FROM %1 WHERE VALUEDATE = ?").arg(prices), {r.tradeDate});
        return;
    }
    // The standard readers keep only the latest import's prices, of any day.
    c.execute(QStringLiteral("DELETE FROM %1").arg(prices));
    c.execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND RATE_SETTNO = ?").arg(s_.table(tables::RATEFILE)),
              {r.tradeDate, reader.marker()});
}

RunResult ClosingRateImport::load(const ClosingRateRequest& r, const PriceFileReader& reader) const {
    db::Connection& c = s_.db();
    freshWorkTable(c, kLines,
                   QStringLiteral("(P_LINE NUMBER, P_CODE VARCHAR2(4000), P_SVP NUMBER(1), P_PRICE NUMBER, "
                                  "P_VALUEDATE DATE, P_RATE NUMBER(1), P_TRN VARCHAR2(4000), P_SYMBOL VARCHAR2(4000), "
                                  "P_SERIES VARCHAR2(4000), P_OPEN NUMBER, P_HIGH NUMBER, P_LOW NUMBER, P_CLOS NUMBER, "
                                  "P_VAR NUMBER, P_NOELM NUMBER)"));
    const ScripIndex scrips = scripIndex(s_);
    const CheckedColumns prices(s_, tables::SECURITYVALUEPRICE);
    const CheckedColumns rates(s_, tables::RATEFILE);
    db::Transaction transaction(c);
    // The removal shares the transaction with the inserts, so the return for a faulty file, which
    // never commits, does not keep it.
    removeDay(r, reader);
    if (r.deleteForTheDay) {
        transaction.commit();
        return importEnded(Outcome::Done,
                           importMessage("Message", QStringLiteral("Closing Price for Given Date are Removed"),
                                         ui::Icon::Information));
    }
    files::LineReader lines(r.path);
    files::BadLines bad;
    qint64 counted = 0;
    {
        // The inner block closes the writer before the inserts below read the work table.
        loader::TableWriter writer(c, loader::TableName{QString(), kLines}, kStaged);
        files::Line text;
        QStringList fields;
        while (lines.next(text)) {
            fields = *files::splitFields(text.text, reader.delimiter(), files::Quoting::None);
            for (QString& field : fields)
                field = files::trimmedText(field);
            const PriceLine line = reader.read(fields, scrips);
            // Counted before the skip below, so the number reported can include lines that gave
            // neither a price nor a rate.
            if (line.counted)
                ++counted;
            if (!line.price && !line.rate)
                continue;
            // Starts from the reader's own faults; the field count and the column checks add
            // theirs, so one line can report several.
            QStringList faults = line.faults;
            if (fields.size() < reader.fieldsUsed())
                faults
                    << QStringLiteral("the line has %1 fields, %2 wanted").arg(fields.size()).arg(reader.fieldsUsed());
            // Checked against the target column because the work table's types are wider: a value
            // it accepts could still fail in the final insert.
            const QVariant closing = line.price ? prices.checked("CLOSPRICE", line.closing, faults) : QVariant();
            QVariantList rate;
            // The scrip is read without a test here and when staging, so the reader must set it
            // whenever it flags a price or a rate.
            if (line.rate)
                rate = {rates.checked("TRN_CODE", line.market, faults),
                        rates.checked("RATE_SYMBOL", line.symbol, faults),
                        rates.checked("SERIES", line.series, faults),
                        rates.checked("OPRATE", optionalNumber(line.open), faults),
                        rates.checked("HIGH", optionalNumber(line.high), faults),
                        rates.checked("LOW", optionalNumber(line.low), faults),
                        rates.checked("CLOS", line.rateClosing, faults),
                        line.scrip->variance,
                        line.withNoElm ? line.scrip->varianceNoElm : QVariant()};
            // Called for its fault alone; the code itself is staged in P_CODE.
            if (line.rate)
                rates.checked("RATE_CODE", line.scrip->code, faults);
            for (const QString& fault : faults)
                bad.add(lines, text, fault);
            if (!bad.isEmpty())
                continue;
            writer.integer(text.number);
            writer.text(line.scrip->code);
            writer.integer(line.price ? 1 : 0);
            writer.value(closing);
            // The customer reader's prices carry the trade date, by which removeDay finds them
            // again; the standard ones get an empty date, as they are cleared whatever their day.
            writer.day(reader.customer() ? r.tradeDate : QDate());
            writer.integer(line.rate ? 1 : 0);
            // The RATEFILE values fill the staged columns from P_TRN on; a
            // line without a rate leaves them empty.
            for (qsizetype i = 0; i < kRateValues; ++i)
                writer.value(rate.value(i));
            writer.endRow();
        }
        if (!bad.isEmpty())
            return faultyFile(r.path, std::move(bad));
        writer.finish();
    }
    // The MD file lists a scrip more than once where it trades in more than
    // one series; its last line's price stands.
    const QString latest = reader.lastPricePerScrip()
                               ? QStringLiteral(
                                     " JOIN (SELECT P_CODE AS C, MAX(P_LINE) AS L FROM %1 WHERE P_SVP = 1 "
                                     "GROUP BY P_CODE) w ON w.C = p.P_CODE AND w.L = p.P_LINE")
                                     .arg(kLines)
                               : QString();
    c.execute(QStringLiteral("INSERT INTO %1 (SCRIPCD, CLOSPRICE, VALUEDATE) SELECT p.P_CODE, p.P_PRICE, "
                             "p.P_VALUEDATE FROM %2 p%3 WHERE p.P_SVP = 1")
                  .arg(s_.table(tables::SECURITYVALUEPRICE), kLines, latest));
    // P_SVP and P_RATE are separate flags, so one staged line can feed both tables, or just one of
    // them.
    if (!reader.customer())
        c.execute(QStringLiteral("INSERT INTO %1 (TRN_CODE, RATE_SYMBOL, SERIES, OPRATE, HIGH, LOW, CLOS, RATE_CODE, "
                                 "RATE_SETTNO, WDATE, RATE_VAR, RATE_VAR_NOELM) SELECT P_TRN, P_SYMBOL, P_SERIES, "
                                 "P_OPEN, P_HIGH, P_LOW, P_CLOS, P_CODE, ?, ?, P_VAR, P_NOELM FROM %2 WHERE P_RATE = 1")
                      .arg(s_.table(tables::RATEFILE), kLines),
                  {reader.marker(), r.tradeDate});
    transaction.commit();
    return importEnded(
        Outcome::Done,
        importMessage("Message", QStringLiteral("Closing Price Successfully Imported"), ui::Icon::Information),
        counted);
}

}  // namespace velto::margin
