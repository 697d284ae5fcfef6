/*
 * Runs ExchangeDownloads against an FTP peer on the local machine and checks which files are
 * fetched, where they are unpacked and what a failure leaves behind. The fixture builds a request
 * from a settings row that points at the peer and at a temporary root. A run fetches a gzip file
 * for each ticked kind and unpacks it into a folder named by exchange and day, such as
 * NSE/01042024. The failure tests first put an earlier file in that folder and then check that it
 * has survived.
 */
#include "FtpPeer.h"
#include "TestFiles.h"
#include "batch/ExchangeDownloads.h"
#include "platform/secrets/Secrets.h"

using namespace velto;
using namespace velto::batch;
using Outcome = DownloadResult::Outcome;
using test::gzipped;

namespace {

const QDate kDay(2024, 4, 1);

// Returns a marker when the file cannot be opened, so that a missing file does not compare equal
// to an empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The day's four files as they lie on NSE's server for member 12345.
const QList<std::pair<QString, QByteArray>> kServed{
    {"/cdsftp/x12345/Onlinebackup/FINAL_X_01042024_12345.txt.gz", "trade lines\n"},
    {"/cdscommon/MarketReports/X_CN01_01042024_1.CSV.gz", "closing prices\n"},
    {"/CDSftp/X12345/Reports/X_PS03_12345_01042024.CSV.gz", "positions\n"},
    {"/cdsftp/X12345/Reports/X_MG13_12345_01042024.lis.gz", "margins\n"},
};
// In the same order as kServed. The order matters: the kinds are fetched one after another, and
// the tests expect the unpacked names in this sequence.
const QList<DownloadKind> kAll{DownloadKind::Trades, DownloadKind::Closing, DownloadKind::Positions,
                               DownloadKind::Margin};

class ExchangeDownloadsTest : public ::testing::Test {
protected:
    // The variable belongs to the whole process. It is set before request() protects a password
    // and removed in the destructor, or later tests would inherit a path into a deleted folder.
    ExchangeDownloadsTest() { qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit()); }
    ~ExchangeDownloadsTest() override { qunsetenv("VELTO_SITE_KEY"); }

    void serveTheDay(const test::FtpPeer& peer) const {
        for (const auto& [path, text] : kServed)
            peer.serve(path, gzipped(text));
    }
    DownloadRequest request(const test::FtpPeer& peer, QList<DownloadKind> kinds = kAll) const {
        BatchSettingsRow row;
        row.exchange = QStringLiteral("NSE");
        row.path = root.path();
        row.memberId = QStringLiteral("12345");
        // The server's port rides with the host, as a site names a server
        // off port 21.
        row.ftpHost = QStringLiteral("127.0.0.1:%1").arg(peer.account().port);
        row.ftpUser = test::FtpPeer::user();
        row.storedPassword = secrets::protect(test::FtpPeer::password(), QStringLiteral("CUBATCH_PATH.CUFTP_PWD"));
        DownloadRequest q;
        q.exchange = QStringLiteral("NSE");
        q.date = kDay;
        q.kinds = std::move(kinds);
        q.settings = row;
        // The same as the member id in the settings row, so no note is expected; a different value
        // adds one.
        q.tradingMemberId = QStringLiteral("12345");
        q.stallTimeout = std::chrono::seconds(10);
        return q;
    }
    QString day(const QString& name) const { return root.filePath(QStringLiteral("NSE/01042024/") + name); }

    QTemporaryDir keys, root;
};

TEST_F(ExchangeDownloadsTest, FetchesEveryTickedKindFromItsExactFolderAndUnpacksItInTheDayFolder) {
    test::FtpPeer peer;
    serveTheDay(peer);
    DownloadRequest q = request(peer);
    QStringList unpacked;
    // Records the order of unpacking; just the file name is kept, since the temporary root differs
    // from run to run.
    q.unpacked = [&](DownloadKind, const QString& file) { unpacked << QFileInfo(file).fileName(); };
    const DownloadResult r = ExchangeDownloads(q).run();
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message.toStdString();
    EXPECT_EQ(unpacked, (QStringList{"FINAL_X_01042024_12345.txt", "X_CN01_01042024_1.CSV", "X_PS03_12345_01042024.CSV",
                                     "X_MG13_12345_01042024.lis"}));
    EXPECT_EQ(readAll(r.file(DownloadKind::Trades)), "trade lines\n");
    EXPECT_EQ(readAll(r.file(DownloadKind::Closing)), "closing prices\n");
    EXPECT_EQ(readAll(r.file(DownloadKind::Positions)), "positions\n");
    EXPECT_EQ(readAll(r.file(DownloadKind::Margin)), "margins\n");
    EXPECT_EQ(r.file(DownloadKind::Margin), day("X_MG13_12345_01042024.lis"));
    EXPECT_TRUE(r.notes.isEmpty());
}

TEST_F(ExchangeDownloadsTest, OnlyNseWithAnFtpHostDownloads) {
    test::FtpPeer peer;
    serveTheDay(peer);
    DownloadRequest bse = request(peer);
    bse.exchange = QStringLiteral("BSE");
    DownloadRequest noHost = request(peer);
    noHost.settings->ftpHost.clear();
    DownloadRequest noRow = request(peer);
    noRow.settings.reset();
    // Each request lacks one condition: the exchange is not NSE, the host is empty, or there is no
    // settings row. Skipped is not a failure, but it leaves one note that says so, and it comes
    // before any folder is created.
    for (const DownloadRequest& q : {bse, noHost, noRow}) {
        SCOPED_TRACE(q.exchange.toStdString());
        const DownloadResult r = ExchangeDownloads(q).run();
        EXPECT_EQ(r.outcome, Outcome::Skipped);
        EXPECT_FALSE(r.failed());
        EXPECT_EQ(r.notes.size(), 1);
        EXPECT_TRUE(r.files.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("BSE")))) << "no folder made";
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("NSE"))));
}

TEST_F(ExchangeDownloadsTest, AFailedKindStopsTheDownloadsUnderItsCaptionAndUnpacksNothing) {
    test::FtpPeer peer;
    // Trades is the first kind and succeeds, and Closing is the second and fails, so the run
    // breaks off when one file has already been fetched.
    peer.serve(kServed[0].first, gzipped("trade lines\n"));  // the closing prices are not there yet
    QDir().mkpath(day(QString()));
    // Has the very name that the trades file would be unpacked to, so unpacking too early would
    // overwrite it.
    QFile earlier(day(QStringLiteral("FINAL_X_01042024_12345.txt")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier run's trades");
    earlier.close();

    DownloadRequest q = request(peer, kAll);
    // Differs from 12345 in the settings row; that accounts for the one note checked below and
    // does not by itself stop the run.
    q.tradingMemberId = QStringLiteral("99999");
    const DownloadResult r = ExchangeDownloads(q).run();
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.caption, "Closing File Downloading");
    // 550 is the FTP reply for a file that is not available, so the server's own answer reaches
    // the user.
    EXPECT_TRUE(r.message.contains(QLatin1String("550"))) << r.message.toStdString();
    EXPECT_TRUE(r.files.isEmpty());
    // The trades had arrived by then, yet the earlier file is intact: unpacking waits until every
    // ticked file has been fetched.
    EXPECT_EQ(readAll(earlier.fileName()), "an earlier run's trades") << "nothing unpacked over it";
    EXPECT_FALSE(QFileInfo::exists(day(QStringLiteral("X_CN01_01042024_1.CSV.gz"))));
    EXPECT_EQ(r.notes.size(), 1) << "the two member ids differ";
    EXPECT_FALSE(r.message.contains(test::FtpPeer::password()));
}

TEST_F(ExchangeDownloadsTest, AFileThatDoesNotUnpackFailsAndLeavesTheEarlierFileAsItWas) {
    // Half of the bytes still begin like a gzip file but lack its end, where the checksum and
    // length stand, so the damage shows up only while unpacking.
    const QByteArray whole = gzipped(QByteArray(4000, 'm'));
    const struct {
        const char* what;
        QByteArray served;
    } cases[] = {{"a truncated gzip file", whole.left(whole.size() / 2)},
                 {"a file that is not gzip at all", "<html>Service unavailable</html>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::FtpPeer peer;
        serveTheDay(peer);
        // Serves the bad bytes in place of the good margin file. The transfer itself succeeds, so
        // the failure has to come from unpacking, and it must still be reported under the kind's
        // download caption.
        peer.serve(kServed[3].first, c.served);
        const QString margins = day(QStringLiteral("X_MG13_12345_01042024.lis"));
        QDir().mkpath(day(QString()));
        QFile earlier(margins);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("yesterday's run");
        earlier.close();

        const DownloadResult r = ExchangeDownloads(request(peer)).run();
        EXPECT_EQ(r.outcome, Outcome::Failed);
        EXPECT_EQ(r.caption, "Margin File Downloading");
        EXPECT_FALSE(r.file(DownloadKind::Margin).size());
        EXPECT_EQ(readAll(margins), "yesterday's run");
    }
}

// The paths are compared exactly, letter case included, because a server may tell /cdsftp/x777
// from /CDSftp/X777. The closing prices are common to all members, so their name and folder carry
// no member id.
TEST_F(ExchangeDownloadsTest, NamesOfEachKindOnTheServerAndInTheDayFolder) {
    const QString folder = QStringLiteral("/b/NSE/01042024");
    const struct {
        DownloadKind kind;
        const char *remote, *local, *unpacked;
    } cases[] = {
        {DownloadKind::Trades, "/cdsftp/x777/Onlinebackup/FINAL_X_01042024_777.txt.gz",
         "/b/NSE/01042024/FINAL_X_01042024_777.txt.gz", "/b/NSE/01042024/FINAL_X_01042024_777.txt"},
        {DownloadKind::Closing, "/cdscommon/MarketReports/X_CN01_01042024_1.CSV.gz",
         "/b/NSE/01042024/X_CN01_01042024_1.CSV.gz", "/b/NSE/01042024/X_CN01_01042024_1.CSV"},
        {DownloadKind::Positions, "/CDSftp/X777/Reports/X_PS03_777_01042024.CSV.gz",
         "/b/NSE/01042024/X_PS03_777_01042024.CSV.gz", "/b/NSE/01042024/X_PS03_777_01042024.CSV"},
        {DownloadKind::Margin, "/cdsftp/X777/Reports/X_MG13_777_01042024.lis.gz",
         "/b/NSE/01042024/X_MG13_777_01042024.lis.gz", "/b/NSE/01042024/X_MG13_777_01042024.lis"},
    };
    for (const auto& c : cases) {
        const DownloadNames n = downloadNames(c.kind, folder, QStringLiteral("777"), kDay);
        EXPECT_EQ(n.remote, c.remote);
        EXPECT_EQ(n.local, c.local);
        EXPECT_EQ(n.unpacked, c.unpacked);
    }
}

}  // namespace
