/*
 * Checks that file names keep clients apart on the way from the document writers to the mail
 * screen: the name a writer gives a code must lead the collector back to that very code. The first
 * test calls the naming functions alone and writes no file. The second writes margin statements
 * for seeded clients and collects them from the folder and code range the writer hands over. Both
 * draw on the same set of codes.
 */
#include "TestDatabase.h"
#include "TestFiles.h"
#include "accounts/FinLedgerFiles.h"
#include "contracts/ConfirmationExport.h"
#include "contracts/ContractNoteRun.h"
#include "contracts/custodian/CustodianNoteRun.h"
#include "mail/DocumentCollector.h"
#include "margin/MarginStatementFiles.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <functional>

using namespace velto;

namespace {

const QDate kDay(2024, 1, 5);
// Each code could be mistaken for AB01: ab01 by a reader that ignores case, AB01_X by one that
// stops at the first "_", which also parts the fields of a file name, and AB011 by one that
// matches the beginning only. AB01 must stay first, as the second test leaves it out by its place
// and adds it later.
const QStringList kCodes{QStringLiteral("AB01"), QStringLiteral("ab01"), QStringLiteral("AB01_X"),
                         QStringLiteral("AB011")};

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// Every kind the mail screen collects, named by its own writer: each code's
// name is his alone, and the collector reads the code back as stored.
TEST(ClientDocumentNames, EveryMailedKindNamesEachCodeApartAndReadsItBackAsStored) {
    const auto note = [](const QString& code) {
        contracts::NoteRunRequest r;
        r.folder = QStringLiteral("/notes");
        r.exchange = QStringLiteral("NSE");
        QString why;
        return fileName(contracts::ContractNoteRun::notePath(r, code, code, kDay, &why));
    };
    // Makes the naming function for one of the two note designs; both must be read back under the
    // same document type. The inner lambda takes dayWide by value because it is called after this
    // one has returned.
    const auto custodian = [](bool dayWide) {
        return [dayWide](const QString& code) {
            contracts::custodian::CustodianNoteRequest r;
            r.folder = QStringLiteral("/notes");
            r.exchange = QStringLiteral("NSE");
            r.design.dayWide = dayWide;
            QString why;
            return fileName(
                contracts::custodian::CustodianNoteRun::notePath(r, code, code, kDay, QStringLiteral("NSE/101"), &why));
        };
    };
    const auto ledger = [](const QString& code) {
        accounts::FinLedgerFileOptions o;
        o.exportPath = QStringLiteral("/export");
        o.pdf = true;
        return fileName(accounts::financialLedgerFile(o, kDay, code));
    };
    const struct {
        const char* type;
        std::function<QString(const QString&)> name;
    } kinds[] = {
        {"CONTRACT_NOTE", note},
        {"CUST_CONTRACT_NOTE", custodian(false)},
        {"CUST_CONTRACT_NOTE", custodian(true)},
        {"MARGIN_FILE",
         [](const QString& code) { return margin::statementPdfName(code, kDay, QStringLiteral("NSE")); }},
        {"FIN_LEDGER", ledger},
        {"Trade_Confirmation",
         [](const QString& code) {
             return contracts::confirmationFileName(code, QStringLiteral("NSE"), kDay, QStringLiteral("pdf"));
         }},
    };
    for (const auto& kind : kinds) {
        const mail::DocumentType* type = mail::documentType(QString::fromLatin1(kind.type));
        ASSERT_TRUE(type) << kind.type;
        QSet<QString> names;
        for (const QString& code : kCodes) {
            const QString name = kind.name(code);
            // An empty path gives an empty file name, so a writer that returns no path ends the
            // test here and not in a puzzling mismatch below.
            ASSERT_FALSE(name.isEmpty()) << kind.type << " " << code.toStdString();
            names.insert(name);
            EXPECT_EQ(mail::codeOfFile(*type, name, kDay, QStringLiteral("NSE")), code)
                << kind.type << " " << name.toStdString();
        }
        // Four codes must give four names. The set compares with case, so names that differ only
        // in case count as two here; what happens to such a pair in a real folder is the second
        // test's matter.
        EXPECT_EQ(names.size(), kCodes.size()) << kind.type;
    }
}

// The margin statements go to the mail screen by their names: each code's
// statement lies in the range handed over and is collected as his; a pair
// that differs only in case refuses the run by name before any file is written.
class ClientDocumentNamesTest : public test::DatabaseTest {
protected:
    ClientDocumentNamesTest() {
        seed(test::DataCase(QStringLiteral("margin/statements/securities-daily-margin")));
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), QString()});
        request.marginDate = request.asOnDate = kDay;
        request.exchange = QStringLiteral("NSE");
        request.kind = margin::StatementKind::DailyMargin;
        folders.exportFolder = exports.path();
    }
    // The report site is set for the whole process and would outlive the fixture. This body runs
    // before the members are destroyed, so the site is cleared while its temporary folder still
    // exists.
    ~ClientDocumentNamesTest() override { report::setSite({}); }

    // The margin row has the day and exchange of the request, so that the statement run finds the
    // client.
    void client(const QString& code) {
        insert(tables::CUPARTYMST, {{QStringLiteral("PAR_CODE"), code}, {QStringLiteral("PAR_NAME"), code}});
        insert(tables::CUMARGIN, {{QStringLiteral("WDATE"), kDay},
                                  {QStringLiteral("EXCHANGE"), QStringLiteral("NSE")},
                                  {QStringLiteral("FILETYPE"), QStringLiteral("MG13")},
                                  {QStringLiteral("CLIENTCD"), code},
                                  {QStringLiteral("MARGIN"), 10}});
    }

    margin::MarginStatementRequest request;
    margin::StatementFolders folders;
    QTemporaryDir exports, site;
};

TEST_F(ClientDocumentNamesTest, EveryMarginStatementIsCollectedAsItsOwnClients) {
    // AB01 is left out at first because it clashes with ab01; the three codes left can be written
    // side by side.
    for (const QString& code : kCodes.mid(1))
        client(code);
    const margin::StatementMailing mailing = margin::prepareStatementMail(session, request, folders);
    ASSERT_FALSE(mailing.refusal);

    mail::CollectRequest r;
    r.type = QStringLiteral("MARGIN_FILE");
    r.date = kDay;
    // Folder and code range are taken as the statement run returned them, not set by hand: a range
    // too narrow for one of the codes would show as a code missing from the collected rows.
    r.dataFolder = mailing.mail.folder;
    r.firstCode = mailing.mail.firstCode;
    r.lastCode = mailing.mail.lastCode;
    r.exchange = QStringLiteral("NSE");
    r.uploadFolder = exports.filePath(QStringLiteral("upload"));
    r.applicationFolder = exports.filePath(QStringLiteral("app"));
    r.signingEntry = QStringLiteral("AB12|Broker");
    r.userId = QStringLiteral("Admin");
    const mail::CollectResult collected = mail::collectDocuments(session, r);
    ASSERT_FALSE(collected.refusal);
    QStringList codes;
    for (const mail::CollectedRow& row : collected.rows) {
        EXPECT_TRUE(row.known) << row.code.toStdString();
        codes << row.code;
    }
    codes.sort();
    // The seeded clients C1 to C3 and every code fed.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("AB011"), QStringLiteral("AB01_X"), QStringLiteral("C1"),
                                  QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("ab01")}));

    client(kCodes[0]);
    // Taken before the refused run, to show afterwards that it added and removed no file. Only
    // names are compared, not contents.
    const QStringList before = QDir(mailing.mail.folder).entryList(QDir::Files);
    try {
        margin::prepareStatementMail(session, request, folders);
        ADD_FAILURE() << "a pair of codes that differ only in case was written";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("The client codes AB01 and ab01 differ only in case: one's documents would be taken "
                                 "for the other's."));
    }
    EXPECT_EQ(QDir(mailing.mail.folder).entryList(QDir::Files), before);
}

}  // namespace
