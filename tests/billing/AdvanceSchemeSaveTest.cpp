/*
 * Saves, changes and deletes advance brokerage schemes from a filled form and checks what each
 * action leaves in the tables. A first save creates the link account, stores the scheme, draws a
 * journal number for the voucher date and writes a pair of lines to both the ledger and the
 * voucher file. The tests start from one valid form and alter what they need, and the first test
 * is a single sequence in which each step relies on the numbers drawn before it. The last test
 * carries a saved scheme on into a day's posting.
 */
#include "AdvancePostingTest.h"
#include "billing/advance/AdvanceSchemeSave.h"

using namespace velto;
using namespace velto::billing;

namespace {

class AdvanceSchemeSaveTest : public test::AdvancePostingTest {
protected:
    // Only the client is inserted, not LK01, so a link account found later was made by a save. The
    // login name comes back as USERID in the ledger lines.
    AdvanceSchemeSaveTest() {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "K01"}, {"PAR_NAME", "Kamal"}});
        session.vars.loginName = QStringLiteral("clerk");
    }
    // A form that passes every check. The end follows from the start, but the voucher date stays
    // 01-04-2024 whatever the start, so forms with different starts still draw on the same day's
    // numbers.
    SchemeForm form(const QDate& start = {2024, 4, 1}) {
        SchemeForm f;
        f.exchange = exchange;
        f.client = QStringLiteral("K01");
        f.link = QStringLiteral("LK01");
        f.start = start;
        f.type = QStringLiteral("M");
        f.periodText = QStringLiteral("3");
        f.end = schemeEndDate(start, f.type, 3);
        f.serviceTax = QStringLiteral("Y");
        f.amountText = QStringLiteral("5000");
        f.voucherDate = QDate(2024, 4, 1);
        f.autoRenew = QStringLiteral("Y");
        f.renewType = QStringLiteral("END-OF-SCHEME");
        f.changeSlabDate = QStringLiteral("N");
        return f;
    }
    SchemeSaveResult save(const SchemeForm& f) {
        return saveAdvanceScheme(session, f, AdvanceNarrations::read(session));
    }
    // The last journal number drawn for a date. The counter is kept per bill type and date, so
    // each date counts from 1.
    QString lastNo(const QDate& on) {
        return value(QStringLiteral("SELECT LASTNO FROM %1 WHERE BILLTYPE = 'JV' AND BILLDATE = ?")
                         .arg(table(tables::BILLNOFILE)),
                     {on})
            .toString();
    }
};

TEST_F(AdvanceSchemeSaveTest, ANewSchemeMovesItsAmountIntoTheLinkAccount) {
    // The preview shows the next number without taking it: the save that follows still gets
    // JV1-0104 and leaves the counter at 1.
    EXPECT_EQ(previewJournalNumber(session, QDate(2024, 4, 1)), QStringLiteral("JV1-0104"));
    const SchemeSaveResult saved = save(form());
    ASSERT_EQ(saved.result.outcome, Outcome::Done) << saved.result.message.text.toStdString();
    EXPECT_EQ(saved.result.message.text, QStringLiteral("Successfully Saved"));
    EXPECT_EQ(saved.number, QStringLiteral("JV1-0104"));
    EXPECT_EQ(lastNo(QDate(2024, 4, 1)), QStringLiteral("1"));
    EXPECT_EQ(schemes(QStringLiteral("K01")), QStringList{"01-04-2024|30-06-2024|~|JV1-0104|01-04-2024"});
    EXPECT_EQ(rows(QStringLiteral("SELECT PAR_NAME, CONTRACT, GROUPCODE, GROUPLEVEL1 FROM %1 WHERE PAR_CODE = 'LK01'")
                       .arg(table(tables::CUPARTYMST))),
              QStringList{"OM-Kamal|N|Sundry Debtors/Creditors|Sundry Debtors/Creditors"});
    const QString narr = QStringLiteral("AMOUNT TRANSFER For the Period(01-04-2024 to 30-06-2024)");
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, NARR, TRN_TYPE, SETTNO, POSTED, USERID FROM %1 "
                                  "WHERE BILLNO = 'JV1-0104' ORDER BY DEBIT")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"LK01|0|5000|" + narr + "|V|N|A|clerk", "K01|5000|0|" + narr + "|V|N|A|clerk"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, DEBIT, CREDIT, FLAG, SETTNO FROM %1 WHERE VOUNO = 'JV1-0104' "
                                  "ORDER BY DEBIT")
                       .arg(table(tables::VOUFILE))),
              (QStringList{"LK01|0|5000|A|N", "K01|5000|0|A|N"}));
    // COUNT(DISTINCT) skips nulls, so 1 rules out both two lines with different control numbers
    // and two lines with none.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1 WHERE BILLNO = 'JV1-0104'")
                        .arg(table(tables::PARTYTRN)))
                  .toInt(),
              1);
    EXPECT_EQ(value(QStringLiteral("SELECT FDMARGINCODE FROM %1 WHERE PAR_CODE = 'K01'").arg(table(tables::CUPARTYMST)))
                  .toString(),
              QStringLiteral("LK01"));

    // A second scheme of the day takes the next number; saving the first
    // again changes its pre-closure and renewal switch alone.
    EXPECT_EQ(save(form(QDate(2024, 7, 1))).number, QStringLiteral("JV2-0104"));
    // Same client and start date as the first scheme, so this save changes that scheme instead of
    // adding one. The amount of 9999 is ignored, and the stored one stays 5000.
    SchemeForm again = form();
    again.preClosure = QDate(2024, 5, 15);
    again.autoRenew = QStringLiteral("N");
    again.amountText = QStringLiteral("9999");
    const SchemeSaveResult resaved = save(again);
    EXPECT_EQ(resaved.result.outcome, Outcome::Done);
    // No voucher is written for a change, so no number comes back and the counter stays at 2.
    EXPECT_TRUE(resaved.number.isEmpty());
    EXPECT_EQ(lastNo(QDate(2024, 4, 1)), QStringLiteral("2"));
    EXPECT_EQ(rows(QStringLiteral(
                       "SELECT ADVBROKAMT, AUTORENEW, CASE WHEN PRECLOSUREDATE IS NULL THEN 0 ELSE 1 END FROM %1 WHERE "
                       "ADVCLIENTCD = 'K01' AND ADVJVNO = 'JV1-0104'")
                       .arg(table(tables::ADVANCEBROKMST))),
              QStringList{"5000|N|1"});

    // Deleted with its voucher; the number is not drawn again.
    EXPECT_EQ(deleteAdvanceScheme(session, form(), QStringLiteral("JV1-0104")).message.text,
              QStringLiteral(" Successfully Deleted Entry"));
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'JV1-0104'")), 0);
    EXPECT_EQ(count(tables::VOUFILE, QStringLiteral("VOUNO = 'JV1-0104'")), 0);
    // The scheme starting 01-07-2024 remains. The delete does not lower the counter from 2, so
    // saving the first form once more draws 3.
    EXPECT_EQ(schemes(QStringLiteral("K01")).size(), 1);
    EXPECT_EQ(save(form()).number, QStringLiteral("JV3-0104"));
}

TEST_F(AdvanceSchemeSaveTest, TheChecksRefuseBeforeAnythingButTheLinkAccount) {
    struct Case {
        const char* what;
        // Applied to a fresh valid form in each round, so a refusal can come only from the one
        // field that was changed.
        std::function<void(SchemeForm&)> change;
        const char* message;
    };
    const QList<Case> cases = {
        {"no link", [](SchemeForm& f) { f.link.clear(); }, "Advance Brokerage Link A/c not Created"},
        {"no start", [](SchemeForm& f) { f.start = {}; }, "Advance Brokerage Start Date not defined"},
        {"no amount", [](SchemeForm& f) { f.amountText.clear(); }, "Advance Brokerage Amount not defined"},
        {"no number", [](SchemeForm& f) { f.amountText = QStringLiteral("abc"); },
         "Advance Brokerage Amount not defined"},
        {"zero", [](SchemeForm& f) { f.amountText = QStringLiteral("0"); }, "Advance Brokerage Amount not defined"},
        {"no period", [](SchemeForm& f) { f.periodText.clear(); }, "Advance Brokerage Day Period not defined"},
        {"renew without type", [](SchemeForm& f) { f.renewType.clear(); }, "Advance Brokerage Renew Type not defined"},
    };
    for (const Case& c : cases) {
        SchemeForm f = form();
        c.change(f);
        const SchemeSaveResult r = save(f);
        EXPECT_EQ(r.result.message.text, QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(r.result.message.title, QStringLiteral("Validate"));
    }
    EXPECT_EQ(count(tables::ADVANCEBROKMST), 0);
    EXPECT_EQ(count(tables::PARTYTRN), 0);
    // Six of the seven refused forms name LK01, yet a single account exists: a repeated save takes
    // the one already there.
    EXPECT_EQ(count(tables::CUPARTYMST, QStringLiteral("PAR_CODE = 'LK01'")), 1) << "made before the checks";
    // The renewal type is required only while the renewal switch is "Y"; with "N" the same empty
    // field passes.
    SchemeForm noRenewal = form();
    noRenewal.autoRenew = QStringLiteral("N");
    noRenewal.renewType.clear();
    EXPECT_EQ(save(noRenewal).result.outcome, Outcome::Done);
}

TEST_F(AdvanceSchemeSaveTest, EndDatesAndNumbers) {
    struct Case {
        QDate start;
        const char* type;
        int period;
        QDate end;
    };
    // For months the end is the day before the same date of the later month: 1 April plus 3 months
    // is 1 July, so 30 June. From 31 January 2024 a month leads to 29 February, the last day of
    // that month, and so to the 28th.
    const Case cases[] = {{{2024, 4, 1}, "M", 3, {2024, 6, 30}},
                          {{2024, 1, 31}, "M", 1, {2024, 2, 28}},
                          {{2024, 4, 1}, "D", 30, {2024, 5, 2}}};
    for (const Case& c : cases)
        EXPECT_EQ(schemeEndDate(c.start, QString::fromLatin1(c.type), c.period), c.end) << c.type << c.period;
    // Journal numbers end in day and month, here 0506 for 5 June. The other two bill types show
    // that this form is not general: one gives an empty string, the other a bare counter.
    EXPECT_EQ(previewJournalNumber(session, QDate(2024, 6, 5)), QStringLiteral("JV1-0506"));
    EXPECT_EQ(GET_BILLNO(session, QStringLiteral("DLYMTM"), QDate(2024, 6, 5)), QString());
    EXPECT_EQ(GET_BILLNO(session, QStringLiteral("BRV"), QDate(2024, 6, 5)), QStringLiteral("1"));
}

// A new user's road: a scheme saved, then its days posted.
TEST_F(AdvanceSchemeSaveTest, ASavedSchemeIsDrawnOnByTheDaysPosting) {
    // Clears the link code of every client, so the one K01 has when the day is posted was written
    // by the save.
    db().execute(QStringLiteral("UPDATE %1 SET FDMARGINCODE = NULL").arg(table(tables::CUPARTYMST)));
    ASSERT_EQ(save(form()).result.outcome, Outcome::Done);
    brokerage(QStringLiteral("K01"), 1000, QDate(2024, 4, 2));
    ASSERT_EQ(post(QDate(2024, 4, 2)).result.outcome, Outcome::Done);
    // Brokerage of 1000 plus 9 + 9 per cent GST is 1180, taken from the link account and credited
    // to the client.
    EXPECT_EQ(dayLines(QStringLiteral("VALUE_DATE = ? AND TRN_FLAG = 'G'"), {QDate(2024, 4, 2)}),
              (QStringList{"K01|0|1180|G|~", "LK01|1180|0|G|~"}));
    // The posting draws its number on 2 April's own counter, which the voucher saved on 1 April
    // did not touch.
    EXPECT_EQ(lastNo(QDate(2024, 4, 2)), QStringLiteral("1"));
}

}  // namespace
