/*
 * Finds case folders under tests/data, reads their JSON and text files, and holds a test's output
 * against the expected text. Relative paths go through dataFolder, while a DataCase may also stand
 * on an absolute folder. Trouble with a file is reported as a test failure and not thrown, so a
 * caller runs on with an empty result. With VELTO_TEST_REWRITE=1, expectText writes the expected
 * file instead of comparing; otherwise a mismatch is laid out by lineDifference.
 */
#include "DataCase.h"
#include "TestPaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velto::test {

namespace {

QString readText(const QString& path, bool* found) {
    QFile file(path);
    *found = file.open(QIODevice::ReadOnly);
    return *found ? QString::fromUtf8(file.readAll()) : QString();
}

// Only the shape decides what is a date: "2024-03-05" becomes a QDate and "2024-3-5" stays text,
// while "2024-02-30" fits the pattern but gives an invalid QDate. JSON null becomes an invalid
// QVariant.
QVariant seedValue(const QJsonValue& v) {
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (v.isNull())
        return {};
    if (v.isString() && date.match(v.toString()).hasMatch())
        return QDate::fromString(v.toString(), Qt::ISODate);
    return v.toVariant();
}

// Makes a page break visible in the failure message.
QString shown(const QString& line) { return QString(line).replace(QLatin1Char('\f'), QStringLiteral("<FF>")); }

// Needs a running test, because current_test_info() is null outside one. The filter names just
// that test, so running the command rewrites no other test's files.
QString rewriteCommand() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral(
               "VELTO_TEST_REWRITE=1 VELTO_TEST_ENGINE=sqlite QT_QPA_PLATFORM=offscreen %1 "
               "--gtest_filter='%2.%3'")
        .arg(QCoreApplication::applicationFilePath(), QString::fromUtf8(test->test_suite_name()),
             QString::fromUtf8(test->name()));
}

}  // namespace

QString dataFolder(const QString& relative) {
    const QDir root(sourcePath(QStringLiteral("tests/data")));
    return relative.isEmpty() ? root.path() : root.filePath(relative);
}

QByteArray dataBytes(const QString& relative) {
    QFile file(dataFolder(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

std::vector<std::string> dataCases(const QString& relative) {
    std::vector<std::string> cases;
    // Sorting by name keeps the order of the cases the same on every machine. A folder that does
    // not exist gives no cases.
    for (const QString& name : QDir(dataFolder(relative)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        cases.push_back((relative + QLatin1Char('/') + name).toStdString());
    return cases;
}

// GoogleTest takes only letters, digits and underscores here, so ".../one-user" becomes
// "one_user". Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
// string. Folders differing only in punctuation would get the same name, and GoogleTest refuses
// duplicates.
std::string CaseName::testName(const std::string& folder) {
    std::string name = folder.substr(folder.rfind('/') + 1);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

DataCase::DataCase(QString folder) : folder_(std::move(folder)) {}

QString DataCase::path(const QString& file) const {
    return QDir(QDir::isAbsolutePath(folder_) ? folder_ : dataFolder(folder_)).filePath(file);
}

QJsonObject DataCase::json(const QString& file) const {
    bool found = false;
    const QString text = readText(path(file), &found);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (!found || !document.isObject()) {
        ADD_FAILURE() << path(file).toStdString() << ": "
                      << (found ? error.errorString().toStdString() : std::string("missing"));
        return {};
    }
    return document.object();
}

std::vector<DataCase::SeedRow> DataCase::seedRows() const {
    std::vector<SeedRow> rows;
    const QJsonObject seed = json(QStringLiteral("seed.json"));
    // QJsonObject hands out its keys sorted, so the order of tables in the file is lost; rows
    // within a table keep theirs.
    for (const QString& table : seed.keys()) {
        for (const QJsonValue& row : seed.value(table).toArray()) {
            SeedRow out{table, {}};
            const QJsonObject columns = row.toObject();
            for (auto it = columns.begin(); it != columns.end(); ++it)
                out.values.emplace_back(it.key(), seedValue(it.value()));
            rows.push_back(std::move(out));
        }
    }
    return rows;
}

void DataCase::expectText(const QString& file, QString actual) const {
    actual.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString target = path(file);
    // Decided before the old file is read, so a missing file can be created this way. Nothing is
    // compared in this mode.
    if (qEnvironmentVariable("VELTO_TEST_REWRITE") == QLatin1String("1")) {
        QFile out(target);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << target.toStdString();
        out.write(actual.toUtf8());
        return;
    }
    bool found = false;
    QString expected = readText(target, &found);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without the test of found, an empty actual text would pass against a missing file.
    if (found && expected == actual)
        return;
    // A missing file counts as no lines at all, so every actual line is marked "+". Splitting an
    // empty string would instead give one empty line.
    ADD_FAILURE() << target.toStdString() << (found ? " differs:\n" : " is missing; the text is:\n")
                  << lineDifference(found ? expected.split(QLatin1Char('\n')) : QStringList(),
                                    actual.split(QLatin1Char('\n')))
                         .toStdString()
                  << "After a deliberate change, write the file with:\n  " << rewriteCommand().toStdString();
}

QString lineDifference(const QStringList& expected, const QStringList& actual) {
    const int n = int(expected.size()), m = int(actual.size());
    // Longest common subsequence, from the ends backwards.
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    // common[i][j] is the number of lines shared by expected from i on and actual from j on. The
    // extra row and column of zeros let the last lines read i + 1 and j + 1.
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            common[i][j] =
                expected[i] == actual[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    struct Edit {
        char mark;
        QString line;
    };
    std::vector<Edit> edits;
    int i = 0, j = 0;
    // Walks the table forwards, and a tie takes the expected line first: "a b c" against "a x c"
    // gives " a", "-b", "+x", " c".
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            edits.push_back({' ', expected[i++]});
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            edits.push_back({'-', expected[i++]});
        } else {
            edits.push_back({'+', actual[j++]});
        }
    }
    constexpr int kContext = 3;
    QString out;
    int lastShown = -1;
    for (int k = 0; k < int(edits.size()); ++k) {
        bool near = false;
        // Looks for a change up to three edits away on either side: a lone change at edit 10 shows
        // edits 7 to 13.
        for (int d = std::max(0, k - kContext); d <= std::min(int(edits.size()) - 1, k + kContext) && !near; ++d)
            near = edits[d].mark != ' ';
        if (!near)
            continue;
        // Marks a gap only between two shown stretches: changes at 10 and 18 leave out edit 14,
        // while changes at 10 and 17 run together.
        if (lastShown >= 0 && k > lastShown + 1)
            out += QStringLiteral("  ...\n");
        out += QString(QLatin1Char(edits[k].mark)) + QLatin1Char(' ') + shown(edits[k].line) + QLatin1Char('\n');
        lastShown = k;
    }
    return out;
}

}  // namespace velto::test
