#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Programs killed part-way, as kill -9 would end them: a child process (this
// test program again, started under the name of one of its child bodies)
// counts the points it passes and kills itself at the N-th; the test then
// looks at what the child left behind.
namespace velto::db {
class Connection;
}

namespace velto::test {

// A body the test program runs as a child instead of its tests. Define one
// at namespace scope: `const ChildBody creating("name", [] { ... });`. It
// reads its arguments with childArgument().
class ChildBody {
public:
    ChildBody(const char* name, void (*body)());
};

// In a child: the argument the parent gave under `name`.
QString childArgument(const char* name);

// In a child: passes one point; the N-th point kills the process.
void killPoint();
// In a child: from now on every write, sync, truncate and delete that SQLite
// makes on a file is a point as well (a point before the operation).
void countSqliteWrites();

// In the test program's main: runs the child body that the environment
// names, if any, and returns its exit code; -1 when this is no child.
int runChildBody();

// In a test: runs the child body `name` with `arguments`, killed at point
// `killAt`. True when it was killed there; false when it ran to its end with
// fewer points. Anything else (a failure of the body) fails the test.
bool runKilledAt(const char* name, int killAt, const QMap<QString, QString>& arguments);
// Waits, ten seconds at most, until no other session is connected to the
// database of `c`: a killed child's server session ends a moment after it.
// Nothing on an embedded company.
void waitForOtherSessions(db::Connection& c);

// In a test: runs the child body `name` with `arguments` to its end, started
// by the program and arguments `under` (unshare, say) where they are given.
struct ChildEnd {
    int exitCode = -1;
    QString output;  // what it wrote on its standard output
    QString errors;
};
ChildEnd runChild(const char* name, const QMap<QString, QString>& arguments, const QStringList& under = {});

}  // namespace velto::test
