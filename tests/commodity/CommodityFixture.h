/*
 * Builds a database holding a few parties and one MCX gold contract, writes exchange files into a
 * temporary folder and runs the commodity import on them. A test goes from write() or writeLines()
 * to request() or bulk() and then import(). It reads the outcome from the result, from staged()
 * for the day table and from book() for the booked trades. Repeated imports within a test work on
 * the same database, which is what the re-import check relies on.
 */
#pragma once

#include "CommodityLines.h"
#include "TestDatabase.h"
#include "commodity/trades/CommodityTradeImport.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"

#include <QFile>
#include <QTemporaryDir>

namespace velto::test {

// A company with three clients, the member's own code OWNCM at MCX and the
// April gold contract of 100 units; MCX's files written as the exchange does.
class CommodityFixture : public DatabaseTest {
protected:
    // Must agree with the default time in McxLine and the default file name below; a test that
    // changes one date changes the others with it.
    static inline const QDate kDay{2012, 3, 26};
    // Instrument, symbol and expiry of McxLine's defaults run together, so a default line belongs
    // to this contract.
    static inline const QString kGold = QStringLiteral("FUTCOMGOLD05APR2012");

    CommodityFixture() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        for (const char* code : {"CL001", "CL002", "CL003", "PRO01", "OWNCM"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)},
                                        {"PAR_NAME", QStringLiteral("Party ") + QLatin1String(code)}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", QStringLiteral("CL003")},
                                          {"EXCHANGE", QStringLiteral("MCX")},
                                          {"SHORTCODE", QStringLiteral("SH3")}});
        contract();
    }

    void contract() {
        insert(tables::COCONTRACTS, {{"EXCHANGE", QStringLiteral("MCX")},
                                     {"INSTRUMENT_TYPE", QStringLiteral("FUTCOM")},
                                     {"SYMBOL", QStringLiteral("GOLD")},
                                     {"EXPIRYDATE", QDate(2012, 4, 5)},
                                     {"CONTNAME", kGold},
                                     {"COMULTIPLIER", 1},
                                     {"MKTLOT", 100}});
    }
    // A row of COBRANCHFILE of MCX: a terminal (no record type) or a list entry.
    void branch(const char* type, const char* code, const char* client = nullptr, const char* pro = nullptr) {
        // A null pointer becomes a NULL column, while an empty string is stored as an empty
        // string.
        const auto text = [](const char* v) { return v ? QVariant(QString::fromLatin1(v)) : QVariant(); };
        insert(tables::COBRANCHFILE, {{"EXCHANGE", QStringLiteral("MCX")},
                                      {"RECORDTYPE", text(type)},
                                      {"BRANCHCODE", text(code)},
                                      {"CLIENTID", text(client)},
                                      {"PROCLIENT", text(pro)}});
    }

    QString writeLines(const QStringList& lines, const QString& name = QStringLiteral("TRD20120326.CSV")) {
        const QString path = folder.filePath(name);
        // Opening for writing truncates, so a second call with the same name replaces the earlier
        // file. The destructor closes and flushes it before the caller gets the path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (const QString& line : lines)
            file.write(line.toLatin1() + "\r\n");
        return path;
    }
    QString write(const std::vector<McxLine>& lines, bool textFile = false) {
        QStringList texts;
        for (const McxLine& l : lines)
            texts << l.text(textFile);
        // The flag picks the field layout and the file name together. request() asks for Csv
        // either way, so a test of the text file changes fileType itself.
        return writeLines(texts, textFile ? QStringLiteral("0326TRD.TXT") : QStringLiteral("TRD20120326.CSV"));
    }

    commodity::CommodityImportRequest request(const QString& path) const {
        commodity::CommodityImportRequest r;
        r.fileType = commodity::CommodityFileType::Csv;
        r.params.exchange = QStringLiteral("MCX");
        r.params.tradeDate = kDay;
        r.params.path = path;
        r.params.proCode = QStringLiteral("PRO01");
        r.params.brokerCode = QStringLiteral("OWNCM");
        r.params.speedy = false;
        r.params.workFolder = folder.filePath(QStringLiteral("work"));
        return r;
    }
    // The same file through the bulk loader, the speedy import.
    commodity::CommodityImportRequest bulk(const QString& path) const {
        auto r = request(path);
        r.params.speedy = true;
        return r;
    }
    // What prices the imports' trades: nothing unless a test says so.
    trades::ImportPricing pricing = trades::ImportPricing::none();
    commodity::CommodityImportResult import(const commodity::CommodityImportRequest& r) {
        // Takes `pricing` as it stands at the call, so a test sets it beforehand.
        return commodity::CommodityTradeImport(session, pricing).run(r);
    }
    static QStringList texts(const commodity::CommodityImportResult& result) {
        QStringList out;
        for (const ui::Message& m : result.messages)
            out << m.title + QStringLiteral(": ") + m.text;
        return out;
    }

    QString day(const char* exchange = "MCX") const {
        return trades::tradeDayTable(QString::fromLatin1(exchange), kDay, trades::TradeSegment::commodity());
    }
    qint64 staged(const char* exchange = "MCX") {
        // Counting rows of a day table that does not exist would be a failing query, so a missing
        // table counts as 0.
        return db().dialect().tableExists(db(), owner(), day(exchange)) ? count(day(exchange)) : 0;
    }

    // The run refused for one bad line, its line or field named by `where`;
    // nothing staged or booked.
    void expectOneBadLine(const commodity::CommodityImportResult& result, const char* exchange, const char* where) {
        EXPECT_TRUE(result.run.failed());
        // The assertions guard the dereference and the [0] below. They end only this helper; the
        // calling test runs on.
        ASSERT_TRUE(result.run.reader);
        ASSERT_EQ(result.run.reader->badLines.count(), 1);
        const QString text = texts(result).join('\n') + result.run.reader->badLines.kept()[0].reason +
                             QStringLiteral(" line %1").arg(result.run.reader->badLines.kept()[0].line);
        EXPECT_TRUE(text.contains(QLatin1String(where))) << text.toStdString();
        EXPECT_EQ(staged(exchange), 0);
        EXPECT_EQ(count(tables::COTRNMAST), 0);
    }
    // A file imported again: every trade found staged, nothing booked twice,
    // the day marked once.
    void expectNothingBookedAgain(const commodity::CommodityImportResult& again, const QStringList& shown,
                                  qint64 rejected, qint64 booked, const char* exchange) {
        EXPECT_EQ(texts(again), shown);
        ASSERT_TRUE(again.run.reader);
        EXPECT_EQ(again.run.reader->imported, 0);
        EXPECT_EQ(again.run.reader->rejected, rejected);
        EXPECT_EQ(count(tables::COTRNMAST), booked);
        // Exactly one row is expected, so a second mark for the day fails as much as a missing
        // one.
        EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, TRDIMP FROM %1").arg(table(tables::DAYTASK))),
                  QStringList{QString::fromLatin1(exchange) + QStringLiteral("|OK")});
    }
    // The book's rows: trade number, client, quantity, units, multiplier.
    QStringList book() {
        // A missing client shows as "-". The quantity in the ordering fixes the sequence of rows
        // that share a trade number.
        return rows(QStringLiteral("SELECT TRADENO, COALESCE(CLIENTCODE, '-'), TRN_QTY, UNIT, MULTIPLIER FROM %1 "
                                   "ORDER BY TRADENO, TRN_QTY DESC")
                        .arg(table(tables::COTRNMAST)));
    }

    // Deleted with its contents when the fixture is destroyed, so paths from write() are good only
    // within their test.
    QTemporaryDir folder;
};

}  // namespace velto::test
