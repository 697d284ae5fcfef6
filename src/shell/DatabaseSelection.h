#pragma once

#include "Credentials.h"
#include "DbListFile.h"
#include "common/Session.h"

#include <functional>

namespace velto::shell {

// Connecting a chosen company database: the credential sets of the
// installation are tried in turn while the server refuses the log-on; the
// session state is set and the start-up sequence runs on the new connection.
class DatabaseSelection {
public:
    using Connector = std::function<std::unique_ptr<db::Connection>(const db::DataSource&, const QString& account,
                                                                    const QString& password)>;
    using StartUp = std::function<void(Session&)>;

    DatabaseSelection(Session& session, QString applicationFolder, Credentials credentials,
                      Connector connector = &db::Connection::open);

    // Runs after the connection is made, before the selection returns.
    void setStartUp(StartUp startUp) { startUp_ = std::move(startUp); }

    // The credential set the next connection uses; raised by each refusal
    // and never lowered while the selection is shown.
    int attempt() const { return attempt_; }

    enum class Result { Connected, UnableToConnect };
    // Connects to `row`. A refused log-on moves on to the next credential set;
    // after the last, UnableToConnect. Any other error is thrown to the caller.
    Result select(const DbListRow& row);
    // After UnableToConnect: which accounts and keys were tried, and what the
    // server said, in plain words (logOnRefusalText).
    QString refusal() const { return refusal_; }

    // One log-on with the credential set `counter`, then the start-up sequence.
    void LoginCode(int counter, const DbListRow& row);

    static constexpr int kCredentialSets = shell::kCredentialSets;
    static constexpr int kSoftwareVersion = 80;

private:
    Session& session_;
    QString applicationFolder_;
    Credentials credentials_;
    Connector connector_;
    StartUp startUp_;
    int attempt_ = 1;
    QList<RefusedLogOn> refused_;
    QString refusal_;
};

}  // namespace velto::shell
