/*
 * Checks what stops a client save and what a stopped save leaves behind. A refusal comes back as
 * an Outcome carrying text, title, icon and the control to focus, while a failing database step
 * throws instead. Row totals from written(), taken before and after an attempt, show whether
 * anything was stored. Other tests cover the question asked about a PAN in use and the two codes
 * that lock once a bill is posted. Saves within a test depend on their order, because later ones
 * rely on rows or parameters left by earlier ones.
 */
#include "BooksFixture.h"
#include "ClientFixture.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::clients;

namespace {

class ClientRefusalsTest : public test::ClientFixture {
protected:
    // The rows a save writes, counted over every table it writes.
    qint64 written() {
        // The figure is a sum of row counts, so it moves when a row is added or removed and can be
        // compared before and after a save.
        qint64 rows = 0;
        for (const schema::Table& t : {tables::CUPARTYMST, tables::CUPARTYMST_FIXES, tables::CLIENT_LIST,
                                       tables::BANKDETAILS, test::booksTable(tables::PARTYTRN), tables::VOUFILE,
                                       tables::CUPARTYMST_LOG, tables::CUPARTYMST_FIXES_LOG, tables::CUPARTYMST_STATUS})
            rows += count(t);
        return rows;
    }
};

TEST_F(ClientRefusalsTest, EachRefusalOfASaveWithItsTextAndNothingWritten) {
    // These rows are what the cases collide with. OTHER is both an existing account for the margin
    // cases and the BSE holder of short code SC1, and MTM1 is the existing account for the daily
    // MTM case.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "OTHER"}, {"PAR_NAME", "ANOTHER CLIENT"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "OTHER"}, {"EXCHANGE", "BSE"}, {"SHORTCODE", "SC1"}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "MTM1"}, {"PAR_NAME", "A DAILY MTM ACCOUNT"}});
    // BR2 has the charging flag set but no amount given here, which leads to "Charges Not
    // Defined". BR9 is never inserted and so gives the "not in Branch Master" text.
    insert(tables::BRANCHMST, {{"CODE", "BR2"}, {"ACOPENCHARGEYN", "Y"}});
    // A case overwrites the listed controls of an otherwise acceptable form, so the expected text
    // can only come from that change. The focus is mostly the control that was changed; the
    // disabled client is different, as Combo8 is set to N but the focus goes to Text17, where the
    // reason is missing.
    const struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> fields;
        const char* text;
        const char* focus;
    } cases[] = {
        {"no name", {{"Text2", ""}}, "Client Name is Mandatory", "Text2"},
        {"disabled without a reason", {{"Combo8", "N"}}, "Reason for Client Disable is Mandatory!", "Text17"},
        {"unknown introducer", {{"Text24", "NOSUCH"}}, "Sprcified Introducer Code does not exist!", "Text24"},
        {"short code of another client", {{"Text19", "SC1"}}, "Short Code Already exist in code OTHER", "Text19"},
        {"opening balance not a number", {{"Text9", "15,00"}}, "Invalid Opening Balance!", "Text9"},
        {"net worth not a number", {{"Text51", "5 lakh"}}, "Invalid Net Worth (In Rs.)!", "Text51"},
        {"cash margin account exists", {{"Text21", "OTHER"}}, "Specified \"Cash Margin A/c Already Exist\"", "Text21"},
        {"daily margin account exists",
         {{"Text22", "OTHER"}},
         "Specified \"Daily Margin A/c Already Exist\"",
         "Text22"},
        {"daily MTM account exists", {{"Text23", "MTM1"}}, "Specified \"Daily MTM A/c Already Exist\"", "Text23"},
        {"unknown branch", {{"Text12", "BR9"}}, "Branch Code BR9 not in Branch Master!", "Text12"},
        {"branch charging no fee", {{"Text12", "BR2"}}, "A/c Opening Charges Not Defined for Branch BR2", "Text12"},
    };
    // Taken after the inserts above, so the seeded rows are part of the base figure.
    const qint64 before = written();
    for (const Case& c : cases) {
        // AB01 can be reused by every case because a refused save stores nothing, which leaves the
        // code new for the next one.
        ClientForm form = newClient(QStringLiteral("AB01"));
        for (const auto& [control, text] : c.fields)
            form.insert(QLatin1String(control), QString::fromUtf8(text));
        const Outcome outcome = save(form);
        EXPECT_EQ(outcome.kind, Outcome::Kind::Refused) << c.name;
        EXPECT_EQ(outcome.message.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(outcome.message.title, QStringLiteral("Validate")) << c.name;
        EXPECT_EQ(outcome.message.icon, ui::Icon::Information) << c.name;
        EXPECT_EQ(outcome.focus, QLatin1String(c.focus)) << c.name;
        // Compared inside the loop so that a stray row is reported under the name of the case that
        // wrote it.
        EXPECT_EQ(written(), before) << c.name;
    }

    // The control account of the charges missing from the parameters.
    db().execute(QStringLiteral("UPDATE %1 SET ACOPENCHARGECODE = NULL").arg(table(tables::CUPARA)));
    // The control account stays NULL for the rest of the test. The ten-letter code below gets the
    // margin account text and not this one, so the length check is reached first.
    EXPECT_EQ(save(newClient(QStringLiteral("AB01"))).message.text,
              QStringLiteral("Opening Charge Control A/c Not Defined in Parameters"));
    // A 10-character code makes an 11-character margin account.
    EXPECT_EQ(save(newClient(QStringLiteral("ABCDEFGHIJ"))).message.text,
              QStringLiteral("Cash Margin A/c takes at most 10 characters!"));
    // Without a code the save does nothing at all.
    EXPECT_EQ(save(newClient(QString())).kind, Outcome::Kind::Nothing);
    // Still the figure from before the loop: the three saves above wrote nothing either.
    EXPECT_EQ(written(), before);
    // Another client on the same short code but another exchange is fine.
    ClientForm onNse = newClient(QStringLiteral("AB01"), QStringLiteral("NSE"));
    // OTHER holds SC1 on BSE. The clash is judged on exchange and short code together, so the same
    // code on NSE passes.
    onNse.insert(QStringLiteral("Text19"), QStringLiteral("SC1"));
    // HO saves although the control account is still NULL; the form's own branch would be refused
    // here as it was above.
    onNse.insert(QStringLiteral("Text12"), QStringLiteral("HO"));
    EXPECT_EQ(save(onNse).kind, Outcome::Kind::Done);
}

TEST_F(ClientRefusalsTest, TheDuplicatePanIsAskedAndAnsweredBeforeAnythingIsWritten) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "OTHER"}, {"PAR_NAME", "ANOTHER CLIENT"}, {"ITAXNO", "ABCPE1234F"}});
    // This row looks like a margin companion, with C before the code and SM- before the name, and
    // has a PAN that no ordinary client holds.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "COTHER"}, {"PAR_NAME", "SM-ANOTHER"}, {"ITAXNO", "AAAPZ9999Q"}});
    ClientForm form = newClient(QStringLiteral("AB01"));
    form.insert(QStringLiteral("Text25"), QStringLiteral("AAAPZ9999Q"));
    form.insert(QStringLiteral("Text12"), QStringLiteral("HO"));
    EXPECT_EQ(save(form).kind, Outcome::Kind::Done);
    EXPECT_TRUE(asked.isEmpty()) << "a companion account's PAN asks nothing";

    form = newClient(QStringLiteral("AB02"));
    form.insert(QStringLiteral("Text25"), QStringLiteral("ABCPE1234F"));
    form.insert(QStringLiteral("Text12"), QStringLiteral("HO"));
    // The last argument answers No to the question. A refusal with empty text tells the caller
    // that there is nothing more to show, only a control to focus.
    const Outcome no = save(form, true, false);
    // The whole list is compared: one question, naming the client who has the PAN and not the
    // companion account.
    EXPECT_EQ(asked, QStringList{"OTHER"});
    EXPECT_EQ(no.kind, Outcome::Kind::Refused);
    EXPECT_TRUE(no.message.text.isEmpty()) << "the question was the message";
    EXPECT_EQ(no.focus, QStringLiteral("Text25"));
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'AB02'"), 0);
    EXPECT_EQ(save(form).kind, Outcome::Kind::Done);
    // The two rows are OTHER and AB02, so no companion account of AB02 carries the PAN.
    EXPECT_EQ(count(tables::CUPARTYMST, "ITAXNO = 'ABCPE1234F'"), 2) << "Yes stores the PAN for both";
}

TEST_F(ClientRefusalsTest, OnceADaysBillIsPostedTheBranchAndStateCodeStay) {
    ClientForm form = newClient(QStringLiteral("AB01"), QStringLiteral("NSE"));
    form.insert(QStringLiteral("Text12"), QStringLiteral("HO"));
    form.insert(QStringLiteral("Text68"), QStringLiteral("27"));
    ASSERT_EQ(save(form).kind, Outcome::Kind::Done);
    // The client is read back as the form would show him, and the request is marked as a change.
    // The shown codes below must match what is stored, since they stand for what the user saw
    // before editing.
    auto change = request(shown(QStringLiteral("AB01"), QStringLiteral("NSE")), false);
    change.shownBranchCode = QStringLiteral("HO");
    change.shownGstStateCode = QStringLiteral("27");
    // The request is copied on each call, so a branch or state tried once does not leak into the
    // next try. It is captured by reference, so the update of shownBranchCode further down is seen
    // by later calls.
    const auto saveChange = [&](const char* branch, const char* state) {
        auto r = change;
        r.form.insert(QStringLiteral("Text12"), QLatin1String(branch));
        r.form.insert(QStringLiteral("Text68"), QLatin1String(state));
        return ClientSave(session).save(r, [](const QString&) { return true; });
    };
    EXPECT_EQ(saveChange("BR1", "27").kind, Outcome::Kind::Done) << "before today's first bill";
    // The save above moved the client to BR1, so the shown code has to follow or the unchanged
    // branch at the end would look like an edit.
    change.shownBranchCode = QStringLiteral("BR1");
    // The bill belongs to somebody else: one bill dated today is enough to lock the codes of AB01.
    insert(tables::CUBILL, {{"BDATE", QDate::currentDate()}, {"CLIENTID", "ANYONE"}});
    // Each entry alters one code and keeps the other at its stored value, so the text shows which
    // of the two was refused.
    for (const auto& [branch, state, text, focus] :
         {std::tuple{"HO", "27", "Bill Already Posted! U are not allowed to Modify Branchcode", "Text12"},
          std::tuple{"BR1", "07", "Bill Already Posted! U are not allowed to Modify Statecode", "Text68"}}) {
        const Outcome refused = saveChange(branch, state);
        EXPECT_EQ(refused.message.text, QLatin1String(text));
        EXPECT_EQ(refused.message.title, QStringLiteral("Message"));
        EXPECT_EQ(refused.message.icon, ui::Icon::Warning);
        EXPECT_EQ(refused.focus, QLatin1String(focus));
    }
    EXPECT_EQ(saveChange("BR1", "27").kind, Outcome::Kind::Done) << "changing neither saves";
    // BR1 comes from the change made before the bill; the refused move to HO left no trace.
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'AB01' AND BRANCHIND = 'BR1'"), 1);
}

TEST_F(ClientRefusalsTest, AnErrorInAnyStepLeavesNothingOfTheSaveAndGivesTheJournalNumberBack) {
    // Each case takes away the table one step writes.
    for (const char* step :
         {"CLIENT_LIST", "BANKDETAILS", "VOUFILE", "CUPARTYMST_LOG", "CUPARTYMST_FIXES_LOG", "CUPARTYMST_STATUS"}) {
        ClientForm form = newClient(QStringLiteral("AB01"));
        // With an opening balance and a branch that charges, the save has ledger rows and vouchers
        // to write, so the VOUFILE step is reached too.
        form.insert(QStringLiteral("Text9"), QStringLiteral("500"));
        const qint64 before = written();
        const QString owner = session.owner(schema::Table{step, schema::ownerOf(QLatin1String(step))});
        const QString renamed = QStringLiteral("SAVED_") + QLatin1String(step);
        db().dialect().renameTable(db(), owner, QLatin1String(step), renamed);
        EXPECT_THROW(save(form), db::DbError) << step;
        // The table must get its name back before written() runs, because that counts it as well.
        db().dialect().renameTable(db(), owner, renamed, QLatin1String(step));
        EXPECT_EQ(written(), before) << step;
        EXPECT_EQ(count(tables::BILLNOFILE), 0) << step << ": the day's journal number is given back";
    }
    // Six saves have failed by now. Had they used up numbers this one would get JV7; it gets JV1.
    EXPECT_EQ(save(newClient(QStringLiteral("AB01"))).kind, Outcome::Kind::Done);
    EXPECT_EQ(
        value("SELECT MIN(BILLNO) FROM " + table(tables::PARTYTRN) + " WHERE NARR = 'A/c Opening Charges'").toString(),
        QStringLiteral("JV1-") + db().serverDate().toString(QStringLiteral("ddMM")));
}

}  // namespace
