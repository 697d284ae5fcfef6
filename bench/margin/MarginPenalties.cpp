/*
 * Prepares NSE's penalty parameters and runs the two penalty postings of a margin day, the
 * provisional one and the one from a penalty file written here. The parameters must be in place
 * before either posting, and the provisional posting comes before the file's, which reverses it.
 * Both postings end the program unless their outcome is Done.
 */
#include "MarginPenalties.h"

#include "MarginCompany.h"
#include "margin/penalty/PenaltyPosting.h"
#include "margin/penalty/ProvisionalPenaltyRun.h"
#include "schema/Tables.h"

#include <QFile>

namespace velto::bench {

namespace {

void done(const RunResult& result, const char* what) {
    if (result.outcome != Outcome::Done)
        qFatal("the %s did not commit: %s", what, qPrintable(result.message.text));
}

}  // namespace

void setUpPenalties(Session& s, const QDate& from, const QDate& to) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    c.execute(QStringLiteral("UPDATE %1 SET SHORTCONTROLCD = ?, STAXCD = ?, DEF_STCODE = ? WHERE EXCHANGE = ?")
                  .arg(s.table(tables::CUPARA)),
              db::Params{kMarginControl, QStringLiteral("STAX"), QStringLiteral("27"), QStringLiteral("NSE")});
    // CGST and SGST at 9 each add up to the 18 of IGST. The rates hold only between `from` and
    // `to`, so the days posted must lie within them.
    for (const auto& [type, rate] : {std::pair{"CGST", 9}, std::pair{"SGST", 9}, std::pair{"IGST", 18}})
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, TAXPER, DATEFROM, DATETO) VALUES (?, ?, ?, ?, ?)")
                      .arg(s.table(tables::STAXMST)),
                  db::Params{QStringLiteral("NSE"), QString::fromLatin1(type), rate, from, to});
    work.commit();
}

qint64 postProvisionalPenalties(Session& s, const QDate& day) {
    const RunResult result =
        margin::penalty::ProvisionalPenaltyRun(s).run({QStringLiteral("NSE"), day, day, kMarginControl});
    done(result, "provisional penalty posting");
    return result.rows;
}

QString writePenaltyFile(const QString& folder, const QDate& day, const QStringList& codes) {
    // The name is fixed, so a second call for the same folder overwrites the first file. The
    // folder must already exist, as QFile does not create it.
    const QString path = folder + QStringLiteral("/penalty.csv");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const QByteArray date = day.toString(QStringLiteral("dd-MM-yyyy")).toLatin1();
    f.write("Date,Client Code,Shortfall,Penalty\r\n");
    // Amounts vary by position and repeat from run to run: record 0 has 10000.50 and 100.05,
    // record 977 has 10000.50 again but 107.05. The same pair comes back only after 977 × 97 =
    // 94,769 records.
    for (qsizetype i = 0; i < codes.size(); ++i)
        f.write(date + ',' + codes[i].toLatin1() + ',' + QByteArray::number(10000 + i % 977) + ".50," +
                QByteArray::number(100 + i % 97) + ".05\r\n");
    f.write("Penalty total,,,\r\n");
    return path;
}

qint64 postPenaltyFile(Session& s, const QString& path, const QDate& day) {
    margin::penalty::PenaltyPostingRequest r;
    r.exchange = QStringLiteral("NSE");
    // The provisional date is the day itself, so the penalties to reverse are those
    // postProvisionalPenalties posted for that same day.
    r.tradeDate = r.postingDate = r.provisionalDate = day;
    r.fileName = path;
    const margin::penalty::PenaltyPostingResult result = margin::penalty::PenaltyPosting(s).run(r);
    done(result, "penalty posting");
    return result.rows;
}

}  // namespace velto::bench
