#include "FreshDatabase.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace velto;
using namespace velto::db;

namespace {

// The code of the refusal; `text`, when given, receives what the user reads.
QString codeOfOpening(const DataSource& source, const QString& account, const QString& password,
                      QString* text = nullptr) {
    try {
        Connection::open(source, account, password);
    } catch (const DbError& e) {
        EXPECT_FALSE(e.message().contains(password) && !password.isEmpty()) << "a password reached an error text";
        // What the user reads says it in words; the code is the program's.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(codeInWords(e.code()))) << e.what();
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QLatin1String("ORA-"))) << e.what();
        if (text)
            *text = e.text();
        return e.code();
    }
    return QStringLiteral("connected");
}

TEST(Logon, RefusalsCarryTheCodesTheSelectionTests) {
    test::FreshDatabase database;
    EXPECT_EQ(codeOfOpening(database.dataSource(), database.account(), database.password()),
              QStringLiteral("connected"));
    if (test::testEngine() == Engine::Sqlite) {
        DataSource missing = database.dataSource();
        missing.folder += QStringLiteral("-missing");
        EXPECT_EQ(codeOfOpening(missing, {}, {}), QLatin1String(ora::UnknownDataSource));
        return;
    }
    EXPECT_EQ(codeOfOpening(database.dataSource(), database.account(), QStringLiteral("wrong-password")),
              QLatin1String(ora::LogonDenied));
    EXPECT_EQ(codeOfOpening(database.dataSource(), QStringLiteral("nosuchuser"), QStringLiteral("Not-This-Password-7")),
              QLatin1String(ora::LogonDenied));
    DataSource unknown = database.dataSource();
    unknown.database += QStringLiteral("_missing");
    EXPECT_EQ(codeOfOpening(unknown, database.account(), database.password()), QLatin1String(ora::UnknownDataSource));
    DataSource down = database.dataSource();
    down.host = QStringLiteral("/nonexistent-socket-folder");
    EXPECT_EQ(codeOfOpening(down, database.account(), database.password()), QLatin1String(ora::ServiceNotStarted));
}

// A server of its own for one test, with `settings` of its own: a site's
// server whose connections the workstations have used up, or one being
// stopped, without touching the server the rest of the suite shares.
class PrivateServer {
public:
    explicit PrivateServer(const QStringList& settings) : folder_(QStringLiteral("/tmp/velto-pg-XXXXXX")) {
        const test::Outcome started =
            test::run(script(), QStringList{QStringLiteral("start"), folder_.path()} + settings);
        const QString exports = QString::fromUtf8(started.out);
        const auto exported = [&](const char* name) {
            const QRegularExpression line(QStringLiteral("export %1='([^']*)'").arg(QLatin1String(name)));
            return line.match(exports).captured(1);
        };
        // The account travels beside the data source, never inside it.
        const QUrl uri(exported("VELTO_TEST_PG"));
        source = DataSource::parse(uri.toString(QUrl::RemoveUserInfo), QString());
        account = uri.userName();
        password = exported("VELTO_TEST_PG_PASSWORD");
        started_ = started.code == 0 && !password.isEmpty();
    }
    ~PrivateServer() { test::run(script(), {QStringLiteral("stop"), folder_.path()}); }

    bool started() const { return started_; }
    // The server refuses new sessions from now on and stops once its last one ends.
    bool beginShutdown() const { return test::run(script(), {QStringLiteral("shutdown"), folder_.path()}).code == 0; }

    DataSource source;
    QString account, password;

private:
    static QString script() { return test::sourcePath(QStringLiteral("scripts/pg-private.sh")); }
    QTemporaryDir folder_;  // short: the server's socket lies in it
    bool started_ = false;
};

// Each refusal says what it is and what to do: a full server is not a
// stopped one, and the clerk is not sent to look for a server that is up.
TEST(Logon, AFullServerAndOneShuttingDownAreToldApart) {
    if (test::testEngine() != Engine::Postgres)
        GTEST_SKIP() << "a server's connections";
    constexpr int kConnections = 3;
    const PrivateServer server(
        {QStringLiteral("max_connections=%1").arg(kConnections), QStringLiteral("superuser_reserved_connections=0")});
    ASSERT_TRUE(server.started()) << "no private server could be started with scripts/pg-private.sh";
    std::vector<std::unique_ptr<Connection>> workstations;
    for (int i = 0; i < kConnections; ++i)
        workstations.push_back(Connection::open(server.source, server.account, server.password));
    QString full, stopping;
    EXPECT_EQ(codeOfOpening(server.source, server.account, server.password, &full), QLatin1String(ora::ServerFull));
    EXPECT_TRUE(full.startsWith(QStringLiteral("The database server takes no more connections: "))) << qPrintable(full);
    EXPECT_TRUE(full.contains(QStringLiteral("Close the program on a workstation that does not need it")))
        << qPrintable(full);

    ASSERT_TRUE(server.beginShutdown());
    EXPECT_EQ(codeOfOpening(server.source, server.account, server.password, &stopping),
              QLatin1String(ora::ServerNotOpen));
    EXPECT_TRUE(stopping.startsWith(QStringLiteral("The database server is starting up or shutting down: ")))
        << qPrintable(stopping);
    EXPECT_TRUE(stopping.contains(QStringLiteral("Try again in a minute"))) << qPrintable(stopping);
}

// A server on loopback that speaks just enough of PostgreSQL's protocol to be
// sent a password: no TLS on offer, then a request for the password in clear.
class PasswordCollector {
public:
    PasswordCollector() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~PasswordCollector() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    // What the client sent after it was refused TLS: its log-on and password.
    QByteArray collected() {
        thread_.join();
        thread_ = std::thread([] {});
        return collected_;
    }

private:
    static bool readable(int fd, int milliseconds = 10000) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, milliseconds) > 0;
    }
    static QByteArray packet(int fd, bool typed) {
        QByteArray head(typed ? 5 : 4, '\0');
        if (!readable(fd) || ::recv(fd, head.data(), head.size(), MSG_WAITALL) != head.size())
            return {};
        const quint32 length = qFromBigEndian<quint32>(head.constData() + (typed ? 1 : 0));
        QByteArray body(int(length) - 4, '\0');
        if (!body.isEmpty() && ::recv(fd, body.data(), body.size(), MSG_WAITALL) != body.size())
            return {};
        return head + body;
    }
    void serve() {
        // libpq may try again without TLS on a fresh connection.
        for (int connection = 0; connection < 2 && readable(listener_, connection == 0 ? 10000 : 500); ++connection) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                return;
            for (QByteArray p = packet(fd, false); p.size() == 8; p = packet(fd, false))
                ::send(fd, "N", 1, 0);  // neither TLS nor GSS encryption on offer
            // Had the client gone on, this was its start-up packet: ask for the password.
            const char askClear[] = {'R', 0, 0, 0, 8, 0, 0, 0, 3};
            ::send(fd, askClear, sizeof askClear, 0);
            collected_ += packet(fd, true);
            ::close(fd);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    QByteArray collected_;
};

TEST(Logon, APasswordNeverCrossesTheNetworkWithoutVerifiedTls) {
    PasswordCollector collector;
    const DataSource overTcp =
        DataSource::parse(QStringLiteral("postgresql://127.0.0.1:%1/velto").arg(collector.port()), QString());
    EXPECT_NE(codeOfOpening(overTcp, QStringLiteral("velto_app"), QStringLiteral("app-secret")),
              QStringLiteral("connected"));
    const QByteArray sent = collector.collected();
    EXPECT_FALSE(sent.contains("app-secret")) << "the password went out in clear";
}

TEST(Logon, ADataSourceValueCarriesNoOptionOfItsOwn) {
    if (test::testEngine() != Engine::Postgres)
        GTEST_SKIP() << "options of a server's data source";
    // Spliced into the option text, this CA file name would send the session
    // to another database; passed as one value, it is only a file name.
    test::FreshDatabase database;
    DataSource source = database.dataSource();
    source.sslRootCert = QStringLiteral("x dbname=postgres");
    auto c = Connection::open(source, database.account(), database.password());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT current_database()")).toString(), database.dataSource().database);
}

TEST(Logon, AClosedConnectionSaysSo) {
    test::FreshDatabase database;
    auto c = database.connect();
    c->close();
    try {
        c->execute(QStringLiteral("SELECT 1"));
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.is(ora::NotConnected)) << e.what();
    }
}

}  // namespace
