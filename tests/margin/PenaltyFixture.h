/*
 * Sets up the master data the penalty tests share, and helps them write a penalty file, post it
 * and read back what was booked. A test usually goes from nse() or record() through penaltyFile()
 * and request() to post(), then compares penaltyLines() and penaltyRows() with expected text.
 * Those readers join the columns with "|" and show a null as "~". Postings stay in the test's
 * database between calls, so a second post() in the same test meets the rows of the first.
 */
#pragma once

#include "TestDatabase.h"
#include "margin/penalty/PenaltyPosting.h"

#include <QFile>
#include <QTemporaryDir>
#include <map>

namespace velto::test {

// A company with the clients, branches, states and GST rates the shortfall
// penalties are tried on: NSE, BSE and MCX with a penalty control account,
// a tax account and the default state 27.
class PenaltyTest : public DatabaseTest {
protected:
    static inline const QDate kTrade{2025, 1, 15}, kPosting{2025, 1, 23}, kReversal{2025, 1, 23};

    PenaltyTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        // UPDATE changes only rows that exist, so the base fixture must already hold a CUPARA row
        // for each exchange. OWN1 becomes the own account, which is never charged.
        for (const char* exchange : {"NSE", "BSE", "MCX"}) {
            db().execute(QStringLiteral("UPDATE %1 SET SHORTCONTROLCD = 'PENCTRL', STAXCD = 'STAX', DEF_STCODE = '27', "
                                        "NSETRDID = 'OWN1' WHERE EXCHANGE = ?")
                             .arg(table(tables::CUPARA)),
                         {QString::fromLatin1(exchange)});
            rates(exchange, 9, 9, 18, 9);
        }
        for (const auto& [branch, state] : std::map<QString, QString>{{"B27", "27"}, {"B07", "07"}, {"B04", "04"}})
            insert(tables::BRANCHMST, {{"CODE", branch}, {"STCODE", state}});
        for (const auto& [state, ut] : std::map<QString, QString>{{"27", "N"}, {"07", "N"}, {"04", "Y"}})
            insert(tables::STATEMST, {{"STATEID", state}, {"UT", ut}});
        // The clients stand for tax cases: C01 has state and branch in 27 (CGST and SGST), C02 is
        // served by a branch in 07 (IGST), C03 belongs to the union territory 04 (CGST and UTT),
        // and C04 has neither state nor branch and falls back to 27.
        client("C01", "27", "B27", "S01");
        client("C02", "27", "B07");
        client("C03", "04", "B04");
        client("C04", {}, {});
        client("AB12", "27", "B27");
        client("OWN1", "27", "B27");
        client("PENCTRL", {}, {});
    }

    // Deletes the exchange's rates first, so a test can call it again to replace those of the
    // constructor. The rates run to 31 March 2025, which covers kPosting.
    void rates(const char* exchange, double cgst, double sgst, double igst, double utt) {
        db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ?").arg(table(tables::STAXMST)),
                     {QString::fromLatin1(exchange)});
        for (const auto& [type, rate] :
             std::map<QString, double>{{"CGST", cgst}, {"SGST", sgst}, {"IGST", igst}, {"UTT", utt}})
            insert(tables::STAXMST, {{"EXCHANGE", exchange},
                                     {"TAXTYPE", type},
                                     {"TAXPER", rate},
                                     {"DATEFROM", QDate(2024, 4, 1)},
                                     {"DATETO", QDate(2025, 3, 31)}});
    }

    void client(const QString& code, const QVariant& state, const QVariant& branch, const QVariant& shortCode = {}) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", QStringLiteral("NAME ") + code},
                                    {"GSTSTATECODE", state},
                                    {"BRANCHIND", branch}});
        for (const char* exchange : {"NSE", "BSE", "MCX"})
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", exchange}, {"SHORTCODE", shortCode}});
    }

    // A file in the clearing corporation's layout: a heading, the records, a
    // "Penalty total" trailer and junk after it.
    QString penaltyFile(const QStringList& records, bool trailer = true) {
        QStringList lines{QStringLiteral("Date,Client,Shortfall,Penalty")};
        lines += records;
        if (trailer)
            lines << QStringLiteral("Penalty total,,,999") << QStringLiteral("junk,,");
        // The counter gives each file its own name, so a test can hold several at once.
        const QString path = folder.filePath(QStringLiteral("penalty%1.csv").arg(++files));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        return path;
    }

    // A record with `values` at their positions, empty fields elsewhere.
    static QString record(const std::map<int, QString>& values, int fields = 4) {
        // Long enough for the highest position: keys 0, 5 and 13 give 14 fields. `values` must not
        // be empty, because rbegin() is read.
        QStringList out(std::max(fields, values.rbegin()->first + 1));
        for (const auto& [at, v] : values)
            out[at] = v;
        return out.join(QLatin1Char(','));
    }
    static QString nse(const QString& code, const QString& shortfall, const QString& penalty,
                       const QString& date = QStringLiteral("15-01-2025")) {
        return record({{0, date}, {1, code}, {2, shortfall}, {3, penalty}});
    }

    margin::penalty::PenaltyPostingRequest request(const QString& file, int type = 1,
                                                   const QString& exchange = QStringLiteral("NSE")) const {
        margin::penalty::PenaltyPostingRequest r;
        r.exchange = exchange;
        r.fileType = type;
        r.tradeDate = kTrade;
        r.postingDate = kPosting;
        r.provisionalDate = kReversal;
        r.fileName = file;
        return r;
    }

    margin::penalty::PenaltyPostingResult post(const margin::penalty::PenaltyPostingRequest& r) {
        return margin::penalty::PenaltyPosting(session).run(r);
    }

    // The penalty lines: account, narration, bill, debit, credit.
    QStringList penaltyLines(const QString& columns = QStringLiteral("PARTY_CD, DEBIT, CREDIT")) {
        // CONTROLNO first keeps a record's lines together; within them a client's smaller GST
        // debit comes before his penalty, as in 180 before 1000.
        return rows(QStringLiteral("SELECT %1 FROM %2 WHERE SCRIPCD = 'PEN' ORDER BY CONTROLNO, PARTY_CD, DEBIT")
                        .arg(columns, table(tables::PARTYTRN)));
    }
    QStringList penaltyRows() {
        return rows(
            QStringLiteral("SELECT CODE, SHORTFAL_AMT, PENALTY_AMT, FILETYPE FROM %1 ORDER BY CODE, PENALTY_AMT")
                .arg(table(tables::PENALTY_TB)));
    }

    QTemporaryDir folder;
    int files = 0;
};

}  // namespace velto::test
