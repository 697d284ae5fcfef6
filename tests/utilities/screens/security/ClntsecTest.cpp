#include "GridCells.h"
#include "UserFixture.h"
#include "common/Dictionary.h"
#include "platform/db/Dialect.h"
#include "utilities/screens/security/Clntsec.h"
#include "utilities/security/SecurityRepairs.h"

#include <QCheckBox>
#include <QComboBox>

using namespace velto;
using namespace velto::utilities;

namespace {

const char* const kFlagColumns =
    "ITAXNO || BRANCHIND || SUBBRANCHIND || STATECODE || NSETAX || STAMP || OPENBAL || "
    "MOBILE || EMAIL || PHNOS";

class ClntsecTest : public test::UserFixture {
protected:
    void SetUp() override {
        addUser(QStringLiteral("CLERK"));
        addUser(QStringLiteral("AUDIT"));
        repairForClientFieldRights(session);
    }
    // A row of flags given as ten characters, "-" for NULL.
    void store(const char* user, const char* flags) {
        db::Params params{QString::fromLatin1(user)};
        for (int i = 0; i < 10; ++i)
            params.add(flags[i] == '-' ? QVariant() : QVariant(QString(QLatin1Char(flags[i]))));
        db().execute(QStringLiteral("INSERT INTO %1 (USERID, ITAXNO, BRANCHIND, SUBBRANCHIND, STATECODE, NSETAX, "
                                    "STAMP, OPENBAL, MOBILE, EMAIL, PHNOS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(table("CLNTSEC")),
                     params);
    }
    QStringList stored() {
        return rows(QStringLiteral("SELECT USERID, %1 FROM %2 ORDER BY USERID, 2")
                        .arg(QString::fromLatin1(kFlagColumns), table("CLNTSEC")));
    }
    static QString ticks(const grid::Grid* grid) {
        return test::gridColumn(grid, Clntsec::TickColumn)
            .join(QString())
            .replace(QLatin1Char('1'), QLatin1Char('T'))
            .replace(QLatin1Char('0'), QLatin1Char('F'));
    }
    void copy(Clntsec& w, const char* from, const char* to, ui::Answer answer = ui::Answer::Yes) {
        w.cboFromUser->setCurrentText(QString::fromLatin1(from));
        w.cboToUser->setCurrentText(QString::fromLatin1(to));
        if (!*from)
            w.cboFromUser->setCurrentIndex(-1);
        dialogs.answers.push_back(answer);
        w.cmdProceed_Click();
    }
};

TEST_F(ClntsecTest, OpeningCreatesOrCompletesTheTable) {
    db().dialect().dropTable(db(), owner(), QStringLiteral("CLNTSEC"));
    {
        Clntsec w(session);
        for (const ClientField& field : kClientFields)
            EXPECT_TRUE(ColumnExists(session, QStringLiteral("CLNTSEC"), QString::fromLatin1(field.column)))
                << field.column;
    }
    db().dialect().dropColumn(db(), owner(), QStringLiteral("CLNTSEC"), QStringLiteral("PHNOS"));
    Clntsec w(session);
    EXPECT_TRUE(ColumnExists(session, QStringLiteral("CLNTSEC"), QStringLiteral("PHNOS")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Client Master Sec"));
    EXPECT_EQ(w.cboUserId->currentText(), QStringLiteral("ADMIN"));
    EXPECT_EQ(w.cboToUser->itemText(w.cboToUser->count() - 1), QStringLiteral("ALL"));
    EXPECT_EQ(w.cboFromUser->count(), 3);
    EXPECT_EQ(w.Grid1->text(6, Clntsec::CodeColumn), QStringLiteral("STAMPDUTY"));
    EXPECT_TRUE(w.Grid1->cellReadOnly(6, Clntsec::CodeColumn));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ClntsecTest, TicksFollowTheFirstRowOfTheUser) {
    const struct {
        const char* prefix;
        const char* storedAs;
        const char* flags;  // nullptr: no row
        const char* ticks;
    } cases[] = {
        {"ABC", "CLERK", nullptr, "TTTTTTTTTT"},
        {"Q V", "CLERK", nullptr, "FFFFFFFFFF"},
        {"Q V", "CLERK", "F-XTFFTTFT", "FTTTFFTTFT"},
        {"ABC", "clerk", "FFFFFFFFFF", "FFFFFFFFFF"},  // found whatever the case it was stored in
    };
    for (const auto& c : cases) {
        db().execute(QStringLiteral("DELETE FROM %1").arg(table("CLNTSEC")));
        if (c.flags)
            store(c.storedAs, c.flags);
        session.vars.compPrefix = QString::fromLatin1(c.prefix);
        Clntsec w(session);
        w.cboUserId->setCurrentText(QStringLiteral("CLERK"));
        EXPECT_EQ(ticks(w.Grid1), QString::fromLatin1(c.ticks)) << c.prefix << " " << (c.flags ? c.flags : "no row");
    }
}

TEST_F(ClntsecTest, SaveLeavesExactlyOneRowOfTheUser) {
    store("clerk", "TTTTTTTTTT");
    store("CLERK", "F-FFFFFFFF");
    store("AUDIT", "FFFFFFFFFF");
    Clntsec w(session);
    w.cboUserId->setCurrentText(QStringLiteral("CLERK"));
    w.chkSelectAll->setChecked(true);
    test::userTicks(w.Grid1, 6, Clntsec::TickColumn, false);  // stamp duty
    w.cmdSave_Click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Security Settings Successfully Saved"));
    EXPECT_EQ(stored(), (QStringList{"AUDIT|FFFFFFFFFF", "CLERK|TTTTTFTTTT"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT STAMP FROM %1 WHERE USERID = 'CLERK'").arg(table("CLNTSEC"))),
              QStringList{"F"});
}

TEST_F(ClntsecTest, CopyingToAUserOrToAll) {
    store("CLERK", "FTFTFTFTFT");
    store("AUDIT", "TTTTTTTTTT");
    store("GONE", "TTTTTTTTTT");  // no longer a user
    Clntsec w(session);

    copy(w, "CLERK", "AUDIT", ui::Answer::No);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are you sure to copy security?"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Question);
    EXPECT_EQ(stored(), (QStringList{"AUDIT|TTTTTTTTTT", "CLERK|FTFTFTFTFT", "GONE|TTTTTTTTTT"}));

    copy(w, "CLERK", "AUDIT");
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Security copied successfully."));
    EXPECT_EQ(stored(), (QStringList{"AUDIT|FTFTFTFTFT", "CLERK|FTFTFTFTFT", "GONE|TTTTTTTTTT"}));

    copy(w, "AUDIT", "ALL");
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Security copied successfully."));
    EXPECT_EQ(stored(), (QStringList{"ADMIN|FTFTFTFTFT", "AUDIT|FTFTFTFTFT", "CLERK|FTFTFTFTFT"}));
}

TEST_F(ClntsecTest, CopiesThatWouldChangeNothingOrLoseARowAreRefused) {
    store("CLERK", "FTFTFTFTFT");
    const QStringList before = stored();
    const struct {
        const char* from;
        const char* to;
        const char* text;
    } cases[] = {
        {"", "AUDIT", "Both userid's are Mandatory!"},
        {"CLERK", "CLERK", "From User and To User must differ!"},
        {"AUDIT", "CLERK", "Nothing copied: AUDIT has no security settings."},
        {"AUDIT", "ALL", "Nothing copied: AUDIT has no security settings."},
    };
    Clntsec w(session);
    for (const auto& c : cases) {
        copy(w, c.from, c.to);
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate")) << c.from << " to " << c.to;
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.text));
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(ClntsecTest, ACopyIsAllOrNothing) {
    store("CLERK", "FTFTFTFTFT");
    store("AUDIT", "TTTTTTTTTT");
    // A key the installation put on the table refuses the first copy, after the
    // rows it replaces were deleted.
    db().dialect().createIndex(db(), owner(), QStringLiteral("CLNTSEC_PAN"), QStringLiteral("CLNTSEC"),
                               {QStringLiteral("ITAXNO")}, true);
    const QStringList before = stored();
    Clntsec w(session);
    for (const char* to : {"AUDIT", "ALL"}) {
        copy(w, "CLERK", to);
        EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("The entry is there already: ")))
            << dialogs.last().text.toStdString();
        EXPECT_EQ(stored(), before) << to;
    }
}

}  // namespace
