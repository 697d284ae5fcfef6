#include "Modal.h"
#include "TestDatabase.h"
#include "common/screens/FrmMG13.h"
#include "contracts/DigitalLog.h"
#include "contracts/screens/FrmDelDigitalLOg.h"
#include "contracts/screens/FrmRirContLog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::contracts {
namespace {

class DigitalLogTest : public test::DatabaseTest {
protected:
    DigitalLogTest() {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "A01"}, {"PAR_NAME", "ALPHA TRADERS"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "B02"}, {"PAR_NAME", "BETA EXPORTS"}});
        // Sent on the 10th (the last one late in the evening, with its time
        // in the file date as older mail screens stored it), one of them
        // not sent, one for a client the master lost, one bill.
        log("A01", "NSE", "CONTRACT_NOTE", "SEND", QDateTime(QDate(2024, 5, 10), QTime(18, 5)), QDate(2024, 5, 10));
        log("B02", "MCX", "CONTRACT_NOTE", "Email Id Not Found", QDateTime(QDate(2024, 5, 10), QTime(18, 1)),
            QDate(2024, 5, 10));
        log("A01", "MCX", "CONTRACT_NOTE", "SEND", QDateTime(QDate(2024, 5, 11), QTime(9, 0)),
            QDateTime(QDate(2024, 5, 11), QTime(23, 30)));
        log("GONE", "NSE", "CONTRACT_NOTE", "SEND", QDateTime(QDate(2024, 5, 10), QTime(9, 0)), QDate(2024, 5, 10));
        log("A01", "NSE", "BILL_FILE", "SEND", QDateTime(QDate(2024, 5, 10), QTime(8, 0)), QDate(2024, 5, 10));
        log("A01", "NSE", "CONTRACT_NOTE", "SEND", QDateTime(QDate(2024, 5, 12), QTime(9, 0)), QDate(2024, 5, 12));
    }

    void log(const char* code, const char* exchange, const char* docType, const char* status, const QDateTime& sent,
             const QVariant& fileDate) {
        insert(tables::DIGITAL_LOGFILE, {{"CODE", code},
                                         {"EMAILNO", QStringLiteral("%1@clients.test").arg(QLatin1String(code))},
                                         {"SENDID", "ADMIN"},
                                         {"SENDDATE", sent},
                                         {"FILENAME", QStringLiteral("CUCN_%1.html").arg(QLatin1String(code))},
                                         {"DOC_TYPE", docType},
                                         {"STATUS", status},
                                         {"EXCHANGE", exchange},
                                         {"FILE_DATE", fileDate}});
    }

    static QStringList listed(const report::ReportData& data) {
        QStringList out;
        const auto at = [&](const QVariantList& row, const char* field) {
            return row.at(data.fields.indexOf(QLatin1String(field))).toString();
        };
        for (const QVariantList& row : data.rows)
            out << QStringList{at(row, "CODE"),    at(row, "PAR_NAME"), at(row, "EXCHANGE"),
                               at(row, "SEGMENT"), at(row, "STATUS"),   at(row, "COMPANY")}
                       .join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(DigitalLogTest, ListsThePeriodsDocumentsWithTheSegmentChosen) {
    const QString company = test::testCompany().companyName;
    struct Case {
        const char* exchange;
        const char* client;
        QStringList expected;
    } const cases[] = {
        {"ALL",
         "",
         {"GONE||NSE||Send Successfully|" + company, "B02|BETA EXPORTS|MCX||Email Id Not Found|" + company,
          "A01|ALPHA TRADERS|NSE||Send Successfully|" + company,
          "A01|ALPHA TRADERS|MCX||Send Successfully|" + company}},
        {"MCX",
         "",
         {"B02|BETA EXPORTS|MCX|CDS-MSEI|Email Id Not Found|" + company,
          "A01|ALPHA TRADERS|MCX|CDS-MSEI|Send Successfully|" + company}},
        {"NSE", "A01", {"A01|ALPHA TRADERS|NSE|CDS-NSE|Send Successfully|" + company}},
        {"USE", "", {}},
    };
    for (const Case& c : cases) {
        const DigitalLogRequest r{QDate(2024, 5, 10), QDate(2024, 5, 11), QStringLiteral("CONTRACT_NOTE"),
                                  QLatin1String(c.exchange), QLatin1String(c.client)};
        EXPECT_EQ(listed(digitalLogData(session, r)), c.expected) << c.exchange << " " << c.client;
    }
}

TEST_F(DigitalLogTest, TheReportWindowViewsAndPrintsTheLog) {
    FrmRirContLog w(session);
    EXPECT_EQ(w.Combo1->currentText(), "ALL");
    EXPECT_EQ(w.Combo3->currentText(), "CONTRACT_NOTE");
    EXPECT_EQ(w.Combo3->count(), 7);
    EXPECT_EQ(w.Text1->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    w.Text1->setText(QStringLiteral("100524"));
    w.Text2->setText(QStringLiteral("11-05-2024"));
    std::shared_ptr<report::Report> shown;
    {
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& v) {
            EXPECT_EQ(v.windowTitle(), "Digital Log Report");
            v.accept();
        });
        shown = w.Command1_Click();
    }
    ASSERT_TRUE(shown);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    const QString text = shown->text({.linesPerPage = 0, .charactersPerInch = 12});
    EXPECT_TRUE(text.contains(QStringLiteral("Email Id Not Found"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Send Successfully")), 3);

    w.Text2->clear();
    EXPECT_FALSE(w.Command1_Click());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(dialogs.last().text, "Please Specify The Date");
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);
}

// Each window says which of the log's two dates its period is of, and it is
// the one its rows are picked by.
TEST_F(DigitalLogTest, EachWindowNamesTheDateItsPeriodIsOf) {
    FrmRirContLog report(session);
    frmcontlog older(session);
    FrmDelDigitalLOg deletion(session);
    const struct {
        DigitalLogForm* window;
        const char* named;
        bool bySendDate;
    } cases[] = {{&report, "\"File Date\"", false}, {&older, "\"Sent On\"", true}, {&deletion, "\"File Date\"", false}};
    for (const auto& c : cases) {
        const auto* basis = c.window->findChild<QLabel*>(QStringLiteral("dateBasis"));
        ASSERT_TRUE(basis) << c.window->objectName().toStdString();
        EXPECT_TRUE(basis->text().contains(QLatin1String(c.named))) << basis->text().toStdString();
        const auto request = c.window->request();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->bySendDate, c.bySendDate) << c.window->objectName().toStdString();
    }
}

TEST_F(DigitalLogTest, DeletionAsksAndRemovesOnlyTheRowsChosen) {
    FrmDelDigitalLOg w(session);
    EXPECT_EQ(w.Combo3->count(), 4);
    w.Text1->setText(QStringLiteral("10-05-2024"));
    w.Text2->setText(QStringLiteral("31-02-2024"));
    w.Command1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, "Invalid Date");

    w.Text2->setText(QStringLiteral("11-05-2024"));
    dialogs.answers.push_back(ui::Answer::No);
    w.Command1_Click();
    EXPECT_EQ(count(tables::DIGITAL_LOGFILE), 6);

    w.Combo1->setCurrentText(QStringLiteral("MCX"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().title, "Message");
    EXPECT_EQ(dialogs.last().text, "Log Successfully Deleted");
    EXPECT_EQ(dialogs.messages[1].title, "Check");
    EXPECT_EQ(dialogs.messages[1].text, "Are Sure To Delete Log Report");
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CODE, EXCHANGE, DOC_TYPE FROM %1 ORDER BY SENDDATE")
                 .arg(table(tables::DIGITAL_LOGFILE))),
        QStringList({"A01|NSE|BILL_FILE", "GONE|NSE|CONTRACT_NOTE", "A01|NSE|CONTRACT_NOTE", "A01|NSE|CONTRACT_NOTE"}))
        << "ordered by the time sent";

    // "ALL" takes every exchange; nothing left to match still reports the deletion.
    w.Combo1->setCurrentText(QStringLiteral("ALL"));
    for (int i = 0; i < 2; ++i) {
        dialogs.answers.push_back(ui::Answer::Yes);
        w.Command1_Click();
        EXPECT_EQ(dialogs.last().text, "Log Successfully Deleted");
    }
    EXPECT_EQ(count(tables::DIGITAL_LOGFILE), 2);
}

// Rows an older version logged carry no exchange, and a client may have left
// the master: the report still lists each row the deletion would remove.
TEST_F(DigitalLogTest, TheReportListsEveryRowTheDeletionRemoves) {
    insert(tables::DIGITAL_LOGFILE, {{"CODE", "A01"},
                                     {"SENDDATE", QDateTime(QDate(2024, 5, 10), QTime(7, 0))},
                                     {"DOC_TYPE", "CONTRACT_NOTE"},
                                     {"STATUS", "SEND"},
                                     {"FILE_DATE", QDate(2024, 5, 10)}});
    const QString company = test::testCompany().companyName;
    const struct {
        const char* client;
        QStringList listed;
    } cases[] = {
        {"GONE", {"GONE||NSE||Send Successfully|" + company}},
        {"A01",
         {"A01|ALPHA TRADERS|||Send Successfully|" + company, "A01|ALPHA TRADERS|NSE||Send Successfully|" + company,
          "A01|ALPHA TRADERS|MCX||Send Successfully|" + company}},
        {"", {"B02|BETA EXPORTS|MCX||Email Id Not Found|" + company}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        const DigitalLogRequest r{QDate(2024, 5, 10), QDate(2024, 5, 11), QStringLiteral("CONTRACT_NOTE"),
                                  QStringLiteral("ALL"), QLatin1String(c.client)};
        const report::ReportData data = digitalLogData(session, r);
        EXPECT_EQ(listed(data), c.listed);
        EXPECT_EQ(deleteDigitalLog(session, r), qint64(data.rows.size()));
    }
    EXPECT_EQ(count(tables::DIGITAL_LOGFILE), 2) << "the bill and the note of the 12th";
}

}  // namespace
}  // namespace velto::contracts
