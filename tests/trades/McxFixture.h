/*
 * Supplies the MCX import tests with sample lines and with a database prepared to import them. A
 * test takes a sample, varies its fields by position, writes the lines to a file and runs the
 * import with what mcxParams returns. It then counts staged rows through mcxRows and booked ones
 * in the trade tables. The samples are shared constant objects, while the rows belong to the
 * fixture's database, so a test calls clearDay between imports of the same trade unless the repeat
 * is what it tests.
 */
#pragma once

#include "LineLayoutFixture.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"

namespace velto::test {

// MCX-SX's line layouts with one trade of the fixture's day in each, its
// fields where the exchange, the terminals and the back office write them.
inline const std::vector<LayoutSample>& mcxSamples() {
    using F = trades::FileType;
    // The fields every layout shares, and where the exchange's file has more.
    const std::map<int, QString> shared{
        {0, "1001"}, {3, "FUTCUR"}, {4, "USDINR"},   {5, "28MAR2012"}, {13, "777"},
        {15, "1"},   {16, "2"},     {17, "51.2500"}, {19, "CL001"},    {24, "26 MAR 2012 10:15:01"}};
    // Inserting into a map leaves a key that is already there alone, so a field given in own wins
    // over the shared one: an own field 13 would stay instead of becoming "777".
    const auto with = [&](std::map<int, QString> own) {
        own.insert(shared.begin(), shared.end());
        return own;
    };
    // The number after the file type is the count of fields, one above the highest position: 35
    // where the last field is 34. The six closing numbers are the positions of the trade number,
    // terminal, client, quantity, side and time, here "1001", "777", "CL001", "2", "1" and the
    // time stamp. They have to move together with the fields.
    static const std::vector<LayoutSample> samples = {
        {"mcximportCSV", F::FtpFile, 35,
         with({{1, "11"},
               {2, "CUR"},
               {7, "0"},
               {8, ""},
               {22, "12345"},
               {26, "1100000000001001"},
               {29, "26 MAR 2012 10:15:00"},
               {34, "111111111111000"}}),
         0, 13, 19, 16, 15, 24},
        {"mcximportTXT", F::SingleTerminal, 27, with({{7, "0"}, {26, "1100000000001001"}}), 0, 13, 19, 16, 15, 24},
        {"ODIN_mcximportTXT", F::TradeTxtOdion, 27, with({{7, "0"}, {20, "12345"}, {26, "1100000000001001"}}), 0, 13,
         19, 16, 15, 24},
        {"TWS_mcximportTXT", F::TradeTxtTws, 27, with({{7, "0"}, {22, "12345"}, {26, "1100000000001001"}}), 0, 13, 19,
         16, 15, 24},
        {"MCXIMPORT_CORVEX", F::CorvexBackoffice, 26, with({{21, "12345"}, {25, "1100000000001001"}}), 0, 13, 19, 16,
         15, 24},
    };
    return samples;
}

// The Greek front end's line of the fixture's trade (fields from 0).
inline const LayoutSample& mcxGreekSample() {
    // Must stay one object returned by reference, because tests recognise this sample by its
    // address. Its positions differ from those above: the terminal is field 11, the side 13 and
    // the quantity 14.
    static const LayoutSample sample{"MCXIMPORTTXT_GREEK",
                                     trades::FileType::Greek,
                                     24,
                                     {{0, "1001"},
                                      {1, "N"},
                                      {2, "FUTCUR"},
                                      {3, "USDINR"},
                                      {4, "28MAR2012"},
                                      {11, "777"},
                                      {13, "1"},
                                      {14, "2"},
                                      {15, "51.2500"},
                                      {17, "CL001"},
                                      {18, "12345"},
                                      {21, "26 MAR 2012 10:15:01"},
                                      {23, "1100000000001001"}},
                                     0,
                                     11,
                                     17,
                                     14,
                                     13,
                                     21};
    return sample;
}

// A company with MCX-SX parameters that transfer at once, the fixture's
// contract under MCX, and terminals 777 and 778 of the clients CL001 and
// CL002 (their own-account code the same client) for the exchange file's
// CTCL id.
class McxFixture : public LineLayoutFixture {
protected:
    McxFixture() {
        const QString parameters = session.table(tables::CUPARA);
        // The UPDATE below changes only a row that exists, so a missing MCX row is inserted first.
        if (!db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = 'MCX'").arg(parameters)))
            db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE) VALUES ('MCX')").arg(parameters));
        db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                                    "NSETRDID = '12345' WHERE EXCHANGE = 'MCX'")
                         .arg(parameters));
        contract(QStringLiteral("MCX"));
        // The CTCLID is the text in field 34 of the mcximportCSV sample; change both together.
        for (const auto& [user, client] : {std::pair{"777", "CL001"}, std::pair{"778", "CL002"}})
            terminal({{"EXCHANGE", QStringLiteral("MCX")},
                      {"BRANCHCODE", QString::fromLatin1(user)},
                      {"CLIENTID", QString::fromLatin1(client)},
                      {"PROCLIENT", QString::fromLatin1(client)},
                      {"CTCLID", QStringLiteral("111111111111000")}});
    }

    trades::ImportParams mcxParams(const LayoutSample& sample, const QString& path) const {
        trades::ImportParams p = paramsFor(sample, path);
        // Set last, so that it replaces any exchange paramsFor has filled in.
        p.exchange = QStringLiteral("MCX");
        return p;
    }

    QString mcxDay() const { return trades::tradeDayTable(QStringLiteral("MCX"), kDay); }
    // The day's table may not exist yet, and a query on it would then fail; that case counts as no
    // rows.
    qint64 mcxRows(const QString& where = {}, const db::Params& params = {}) {
        return db().dialect().tableExists(db(), owner(), mcxDay()) ? count(mcxDay(), where, params) : 0;
    }
    // With 'N' a test can look at the staged rows alone, without the transfer that the constructor
    // switches on.
    void setTransfer(bool transfer) {
        db().execute(
            QStringLiteral("UPDATE %1 SET TRFMAIN = ? WHERE EXCHANGE = 'MCX'").arg(session.table(tables::CUPARA)),
            {transfer ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    // Empties both trade tables for all exchanges, not MCX alone. Parameters, contracts and
    // terminals stay, so the same trade numbers can be imported afresh.
    void clearDay() {
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUTRNMAST)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUCTRNMAST)));
        if (db().dialect().tableExists(db(), owner(), mcxDay()))
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(mcxDay())));
    }
};

}  // namespace velto::test
