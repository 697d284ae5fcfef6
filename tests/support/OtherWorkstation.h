#pragma once

#include "SmtpPeer.h"
#include "TestDatabase.h"
#include "common/MailRun.h"
#include "platform/db/Dialect.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

namespace velto::test {

// Another workstation in the midst of a run: a connection of its own to the
// test's database, in a transaction that holds the run's lock `name` while
// this lives. On SQLite that transaction holds the writer's lock as well;
// `mine`, the connection that meets it, gives up after a fifth of a second
// instead of the half minute. For a refusal's words alone: a held lock
// hides how two real runs meet, which runBatchTwice and atOnce show.
class OtherWorkstation {
public:
    OtherWorkstation(const TestDatabase& database, db::Connection& mine, const QString& name)
        : connection_(database.connect()), work_(*connection_) {
        if (testEngine() == db::Engine::Sqlite)
            mine.execute(QStringLiteral("PRAGMA busy_timeout = 200"));
        holds = connection_->dialect().tryLock(*connection_, name);
    }

    bool holds = false;

private:
    std::unique_ptr<db::Connection> connection_;
    db::Transaction work_;
};

// Another workstation of the company between its runs: a session of the
// owner on a connection of its own.
inline Session anotherWorkstation(const TestDatabase& database, const QString& owner) {
    Session other;
    other.con3 = database.connect();
    other.user = other.vars.accUser = owner;
    return other;
}

// What a mail run started beside another's was told: the refusal, or "it
// ran" where it was not refused.
inline QString refusalOf(const std::function<void()>& run) {
    try {
        run();
        return QStringLiteral("it ran");
    } catch (const MailRunRefused& e) {
        return e.message().text;
    }
}

// How many mails each address was sent.
inline std::map<QString, int> mailsPerAddress(const SmtpPeer& peer) {
    std::map<QString, int> mails;
    for (const QJsonObject& m : peer.received())
        ++mails[m[QStringLiteral("to")].toString()];
    return mails;
}

// One batch run by real workstations: two started together, then one after
// them answering No to what it is asked, then one answering Yes; each
// phase's mails as the server received them.
struct BatchRunTwice {
    std::map<QString, int> together, afterNo, afterYes;
    QStringList refusals;            // of the two started together
    std::vector<ui::Message> asked;  // by the run that answered No
};

// `run` runs the batch on a workstation's session, answering its question
// with `again`; a session atOnce opens is given `model`'s variables and
// folders first, as a start-up would.
inline BatchRunTwice runBatchTwice(const TestDatabase& database, const Session& model, const SmtpPeer& peer,
                                   const std::function<void(Session&, const MailAgain&)>& run) {
    BatchRunTwice out;
    std::mutex refused;
    atOnce(database, model.user, 2, [&](Session& s, int) {
        s.vars = model.vars;
        s.applicationFolder = model.applicationFolder;
        s.exchanges = model.exchanges;
        s.currentExchange = model.currentExchange;
        const QString refusal = refusalOf([&] { run(s, {}); });
        const std::lock_guard guard(refused);
        if (refusal != QLatin1String("it ran"))
            out.refusals << refusal;
    });
    out.together = mailsPerAddress(peer);
    Session later = anotherWorkstation(database, model.user);
    later.vars = model.vars;
    later.applicationFolder = model.applicationFolder;
    run(later, [&](const ui::Message& question) {
        out.asked.push_back(question);
        return false;
    });
    out.afterNo = mailsPerAddress(peer);
    run(later, [](const ui::Message&) { return true; });
    out.afterYes = mailsPerAddress(peer);
    return out;
}

// Whether a later run asked nothing but whether to try again the clients
// whose mail the server refused for good: what went is never asked about.
inline bool askedOnlyOfRefusedForGood(const std::vector<ui::Message>& asked) {
    return std::all_of(asked.cbegin(), asked.cend(), [](const ui::Message& question) {
        return question.text.contains(QStringLiteral(" the mail server refused the mail of ")) &&
               question.text.contains(QStringLiteral(" for good: "));
    });
}

// What a batch run twice must show: the two started together mailed each
// client once (`once`), the one refused in `refusal`'s words; the later run,
// which found every mail settled, asked nothing (but of those the server
// refused for good) and mailed nothing more, whatever it would have answered.
inline void expectMailedOnceAndNeverAgain(const BatchRunTwice& runs, const std::map<QString, int>& once,
                                          const QString& refusal) {
    EXPECT_EQ(runs.together, once);
    for (const QString& refused : runs.refusals)
        EXPECT_EQ(refused, refusal);
    EXPECT_TRUE(askedOnlyOfRefusedForGood(runs.asked)) << runs.asked.front().text.toStdString();
    EXPECT_EQ(runs.afterNo, once);
    EXPECT_EQ(runs.afterYes, once);
}

}  // namespace velto::test
