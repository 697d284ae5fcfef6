/*
 * Runs the actions behind the statement buttons (view, export, DOS print and mail) and checks what
 * the user is told, what lands in the export folder and what the mail screen receives. The fixture
 * seeds one margin day, points exports and the report site at temporary folders and attaches a
 * plain widget in place of the mail screen. Mailing first writes the statements, then opens that
 * screen through the registry and runs its "Get Data" on the window.
 */
#include "Modal.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/screens/MarginStatementActions.h"
#include "platform/reports/ReportSite.h"

#include <QTemporaryDir>

namespace velto::margin {
namespace {

// What a mail screen attached under "frmsendmail" was handed, and whether
// its "Get Data" ran on what it was handed.
struct MailStandIn {
    // Filled when the screen is opened; still empty if the action stopped before that.
    QVariantMap inputs;
    // Filled when "Get Data" runs, so a test that reads it proves both steps: the opening and the
    // fetch.
    QVariantMap fetched;
};

class MarginStatementActionsTest : public test::DatabaseTest {
protected:
    MarginStatementActionsTest() {
        seed(test::DataCase(QStringLiteral("margin/statements/securities-daily-margin")));
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
        request.marginDate = QDate(2024, 1, 5);
        request.exchange = QStringLiteral("NSE");
        request.asOnDate = request.marginDate;
        folders.exportFolder = exports.path();
        // The site is global to the process, which is why the destructor sets it back to empty for
        // the tests that follow.
        report::setSite({site.path(), site.path(), QString()});
        registry.bind(session, nullptr, nullptr);
        registry.attach(QStringLiteral("frmsendmail"), [this](Session&, const QVariantMap& inputs) {
            mail.inputs = inputs;
            auto* window = new QWidget;
            // The inputs travel on the window itself. The action below reads them back from the
            // widget it is given, which shows that it ran on the window opened with them.
            window->setProperty("handed", inputs);
            return window;
        });
        registry.attachAction(QStringLiteral("frmsendmail"), QStringLiteral("Get Data"),
                              [this](QWidget* window) { mail.fetched = window->property("handed").toMap(); });
    }
    // The body runs before the members are destroyed, so a window still open is closed while the
    // registry and the mail record that the handlers write to still exist.
    ~MarginStatementActionsTest() override {
        if (QWidget* open = registry.openWindow(QStringLiteral("frmsendmail")))
            open->close();
        report::setSite({});
    }

    MarginStatementRequest request;
    StatementFolders folders;
    // Two separate folders, so that listing exports shows what the actions wrote and nothing that
    // belongs to the report site.
    QTemporaryDir exports, site;
    ScreenRegistry registry;
    MailStandIn mail;
};

TEST_F(MarginStatementActionsTest, EmailWithLogHandsTheMailScreenTheDayFolderAndTheCodesWritten) {
    request.kind = StatementKind::DailyMargin;
    EXPECT_TRUE(mailMarginStatement(session, registry, request, folders, nullptr));
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    // The day folder is the margin date as ddMMyyyy: 5 January 2024 becomes 05012024.
    const QString day = exports.filePath(QStringLiteral("05012024"));
    EXPECT_EQ(mail.fetched.value(QStringLiteral("folder")).toString(), day);
    EXPECT_EQ(mail.fetched.value(QStringLiteral("firstCode")).toString(), QStringLiteral("C1"));
    EXPECT_EQ(mail.fetched.value(QStringLiteral("lastCode")).toString(), QStringLiteral("C3"));
    EXPECT_EQ(mail.fetched.value(QStringLiteral("documentType")).toString(), QStringLiteral("MARGIN_FILE"));
    EXPECT_EQ(mail.fetched.value(QStringLiteral("date")).toDate(), request.marginDate);
    // One statement for each of the seeded clients C1, C2 and C3, which also explains the first
    // and last code above.
    EXPECT_EQ(test::entries(day).size(), 3);
}

TEST_F(MarginStatementActionsTest, EmailWithClientFoldersIsRefusedBeforeAnythingIsWritten) {
    request.kind = StatementKind::DailyMargin;
    folders.clientWiseFolder = true;
    // True does not mean that something was mailed: a refusal with a message returns it too. False
    // is what a missing margin date gives, as the next test shows.
    EXPECT_TRUE(mailMarginStatement(session, registry, request, folders, nullptr));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("ClientWise Folder is ticked: the mail screen reads the day folder only"));
    // The refusal comes ahead of both effects: no mail screen is opened and not even the day
    // folder is made.
    EXPECT_TRUE(mail.inputs.isEmpty());
    EXPECT_TRUE(test::entries(exports.path()).isEmpty());
}

TEST_F(MarginStatementActionsTest, EveryButtonWantsTheMarginDate) {
    // An empty initialiser gives a null QDate, which counts as no date entered.
    request.marginDate = {};
    EXPECT_FALSE(viewMarginStatement(session, request, nullptr));
    EXPECT_FALSE(exportMarginStatement(session, request, folders, nullptr));
    EXPECT_FALSE(dosPrintMarginStatement(session, request, nullptr));
    EXPECT_FALSE(mailMarginStatement(session, registry, request, folders, nullptr));
    // Four calls, four messages. The assertion ends the test here if the number differs, before
    // the loop compares the texts.
    ASSERT_EQ(dialogs.messages.size(), 4u);
    for (const ui::Message& m : dialogs.messages) {
        EXPECT_EQ(m.title, QStringLiteral("Validate"));
        EXPECT_EQ(m.text, QStringLiteral("Margin Date is Missing!"));
    }
    EXPECT_TRUE(mail.inputs.isEmpty());
}

TEST_F(MarginStatementActionsTest, ViewShowsTheStatementInTheViewerUnderItsOwnCaption) {
    request.newForm = true;
    request.kind = StatementKind::DailyMargin;
    int pages = 0;
    {
        // The handler has to be in place before the view is asked for, because that call does not
        // return until the viewer is closed. accept() closes it, and the page count is copied out
        // first since the viewer is gone afterwards.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("Daily Margin Debit/Credit List"));
            pages = shown.CRV->pageCount();
            shown.accept();
        });
        EXPECT_TRUE(viewMarginStatement(session, request, nullptr));
    }
    EXPECT_EQ(pages, 3) << "a page per client";
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
}

TEST_F(MarginStatementActionsTest, AStatementThatCannotBeRightSaysWhy) {
    // S2 already has a price in the seeded day, so this row makes it two, and the statement cannot
    // tell which one values the holding.
    insert(tables::SECURITYVALUEPRICE,
           {{QStringLiteral("SCRIPCD"), QStringLiteral("S2")}, {QStringLiteral("CLOSPRICE"), 9}});
    request.newForm = true;
    request.kind = StatementKind::DailyMargin;
    EXPECT_TRUE(exportMarginStatement(session, request, folders, nullptr));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Scrip S2 has 2 prices in SECURITYVALUEPRICE"));
    // The data is checked before the export starts, so a refused statement leaves no empty day
    // folder behind.
    EXPECT_TRUE(test::entries(exports.path()).isEmpty());
}

TEST_F(MarginStatementActionsTest, ExportSaysSoAndListsTheCodesThatNameNoFile) {
    // In a path ".." means the parent folder, so such a code must not become part of a file name.
    // It needs a party and a margin row to be picked up for the day at all.
    insert(tables::CUPARTYMST, {{QStringLiteral("PAR_CODE"), QStringLiteral("..")}});
    insert(tables::CUMARGIN, {{QStringLiteral("WDATE"), request.marginDate},
                              {QStringLiteral("EXCHANGE"), QStringLiteral("NSE")},
                              {QStringLiteral("FILETYPE"), QStringLiteral("MG13")},
                              {QStringLiteral("CLIENTCD"), QStringLiteral("..")}});
    request.kind = StatementKind::DailyMargin;
    EXPECT_TRUE(exportMarginStatement(session, request, folders, nullptr));
    // The success comes first and the refused codes second: one bad code does not hold back the
    // other clients' files.
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("Margin Report Exported Successfully"),
                                            QStringLiteral("These statements were not written:\n..: the client code "
                                                           "holds \"..\"")}));
    EXPECT_EQ(test::entries(exports.filePath(QStringLiteral("05012024"))).size(), 3);

    // An error goes to the error reporter, with no success after it.
    dialogs.messages.clear();
    // This folder does not exist. The wording of the error is left open; what matters is that one
    // message appears and that it is not the success.
    folders.exportFolder = exports.filePath(QStringLiteral("gone"));
    EXPECT_TRUE(exportMarginStatement(session, request, folders, nullptr));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.last().text, QStringLiteral("Margin Report Exported Successfully"));
}

}  // namespace
}  // namespace velto::margin
