#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <string>
#include <utility>
#include <vector>

namespace velto::test {

// Cases kept as files: a folder tests/data/<subsystem>/<what>/<case>/ holds
// what a case starts from and what it must come to. A report case holds
// "seed.json" (the rows to insert), "request.json" (the report's request)
// and "expected.txt" (the paginated text, lines ending in LF, each page
// after the first beginning with a form feed); an import case an input file,
// the expected rows and the expected bad lines.
class DataCase {
public:
    // `folder` under tests/data, e.g. "utilities/UserRights/one-user" (or an
    // absolute path).
    explicit DataCase(QString folder);

    const QString& folder() const { return folder_; }
    // The path of one of the case's files.
    QString path(const QString& file) const;
    // A JSON object file of the case; an empty object, and a failed test,
    // when it is missing or no JSON object.
    QJsonObject json(const QString& file) const;

    // The rows of "seed.json": {"TABLE": [{"COLUMN": value, ...}, ...], ...},
    // tables by name. Text of the form yyyy-mm-dd is a date, null is NULL.
    struct SeedRow {
        QString table;
        std::vector<std::pair<QString, QVariant>> values;
    };
    std::vector<SeedRow> seedRows() const;

    // Compares `actual` with the case's file `file` (line ends compared as
    // LF). On a difference or a missing file the test fails with the lines
    // that differ and the one command that writes `actual` into the file
    // after a deliberate change; run with VELTO_TEST_REWRITE=1, it writes it.
    void expectText(const QString& file, QString actual) const;

private:
    QString folder_;
};

// The source tree's tests/data folder, or a folder under it.
QString dataFolder(const QString& relative = {});
// The bytes of a file under tests/data; the test fails where it is missing.
QByteArray dataBytes(const QString& relative);

// The case folders under tests/data/<relative>, for INSTANTIATE_TEST_SUITE_P
// with caseName as the name generator.
std::vector<std::string> dataCases(const QString& relative);
struct CaseName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        return testName(info.param);
    }
    static std::string testName(const std::string& folder);
};

// The differing lines of two texts, with three lines of context on either
// side: "-" expected only, "+" actual only.
QString lineDifference(const QStringList& expected, const QStringList& actual);

}  // namespace velto::test
