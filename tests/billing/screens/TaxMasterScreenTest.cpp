/*
 * Covers two rate screens that keep their rates as chains of date ranges, StaxMst by exchange and
 * tax type and TaxMaster by tax type and level: client, state, branch or default. Most steps
 * follow one path: pick the type, enter the range list so that it is read, change the fields,
 * press a button, then compare the new messages. Opening a new range closes the latest one the day
 * before it starts. Refusals are checked by message and by row count, as a refused save must leave
 * the tables alone.
 */
#include "TestDatabase.h"
#include "billing/screens/taxes/StaxMst.h"
#include "billing/screens/taxes/TaxMaster.h"
#include "billing/taxes/DateRangeText.h"
#include "common/TaxRates.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::billing;

namespace {

class TaxMasterScreenTest : public test::DatabaseTest {
protected:
    // TRXN01 stands in two of the control columns on purpose, so that the type list has a
    // duplicate to drop. The client, state and branch inserted here are the codes later used at
    // the three levels of TaxMaster.
    TaxMasterScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginUserId = QStringLiteral("clerk");
        db().execute(QStringLiteral("UPDATE %1 SET NSETAXCD = 'TRXN01', STAMPDUTYCONTROL = 'STAMP01', "
                                    "TAX1CONTROL = 'TRXN01' WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)));
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C001"}, {"PAR_NAME", "C001 name"}});
        insert(tables::STATEMST, {{"STATEID", "MH"}});
        insert(tables::BRANCHMST, {{"CODE", "B1"}});
    }
    // The user enters the field, as the range lists are read then.
    static void enter(QWidget* field) {
        // The windows are not shown and so cannot take real focus. sendEvent delivers before it
        // returns, so the list can be used on the next line.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &in);
    }
    // "title: text" of each message since the last call.
    QStringList said() {
        // Messages stay in the dialog list and an index marks how far they have been read. A step
        // whose messages are not collected hands them to the next call, where they break that
        // comparison.
        QStringList out;
        for (std::size_t i = seen_; i < dialogs.messages.size(); ++i)
            out << dialogs.messages[i].title + QStringLiteral(": ") + dialogs.messages[i].text;
        seen_ = dialogs.messages.size();
        return out;
    }
    // "code|code type|range|rates..." of the tax type's rows.
    QStringList taxRows(const QString& taxType) {
        QStringList out;
        // Ordered so that the ranges of one chain stand next to each other, oldest first. The
        // default's code ZZZZZZ is stored with the type CLIENT and therefore sorts among the
        // clients.
        db::Query q = db().query(QStringLiteral("SELECT CLIENTCD, CODETYPE, DATEFROM, DATETO, TAXPER, MAX_TAX, "
                                                "SEP_TAX4, FIXAMT, PASSIVE_TAX FROM %1 WHERE TAXTYPE = ? "
                                                "ORDER BY CODETYPE, CLIENTCD, DATEFROM")
                                     .arg(table(tables::TAXMASTER)),
                                 {taxType});
        // A missing cap prints as ~, which keeps it apart from a cap of 0.
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                       .arg(q.text(0), q.text(1), billing::taxes::DateRangeText{q.date(2), q.date(3)}.text())
                       .arg(q.number(4))
                       .arg(q.isNull(5) ? QStringLiteral("~") : QString::number(q.number(5)))
                       .arg(q.text(6), q.text(7))
                       .arg(q.number(8));
        return out;
    }
    qint64 taxMasterRows() { return count(tables::TAXMASTER); }

private:
    std::size_t seen_ = 0;
};

TEST_F(TaxMasterScreenTest, ServiceTaxMasterSplitsCgstAndRefusesWithoutWriting) {
    StaxMst w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Service Tax Master"));
    QStringList types;
    for (int i = 0; i < w.Combo6->count(); ++i)
        types << w.Combo6->itemText(i);
    // Two control columns with the same code give one entry, followed by the four GST types.
    EXPECT_EQ(types, (QStringList{"TRXN01", "STAMP01", "CGST", "SGST", "IGST", "UTT"})) << "each code once";
    EXPECT_EQ(w.Combo6->currentText(), QStringLiteral("TRXN01"));

    // A type without rows: the whole range, its first rate added.
    enter(w.Combo5);
    // An empty chain offers one range over the whole period and leaves the rate blank, so saving
    // at once is refused.
    EXPECT_EQ(w.Combo5->currentText(), QStringLiteral("01-01-2000-31-12-2050"));
    EXPECT_EQ(w.Text4->text(), QString());
    w.Command6_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Service Tax % is Missing!"});
    // The whole text must be a number: a leading digit does not save 1x.
    w.Text4->setText(QStringLiteral("1x"));
    w.Command6_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Invalid value!"});
    w.Text4->setText(QStringLiteral("18"));
    w.Command6_Click();
    EXPECT_EQ(said(), QStringList{"Confirm: Service Tax Successfully Added"});

    // NSE's CGST split at 01-04-2019.
    w.Combo6->setCurrentText(QStringLiteral("CGST"));
    enter(w.Combo5);
    EXPECT_EQ(w.Combo5->currentText(), QStringLiteral("01-07-2017-31-12-2050"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("9"));
    // The new range is offered from one day after the start of the current one, the earliest start
    // that leaves the old range at least one day.
    w.Command7_Click();
    EXPECT_EQ(w.Text9->text(), QStringLiteral("02-07-2017"));
    EXPECT_EQ(w.Text8->text(), QStringLiteral("31-12-2050"));
    // The same start as the current range is refused; closing that range the day before would end
    // it on 30-06-2017, before it began.
    w.Text9->setText(QStringLiteral("01-07-2017"));
    w.Text4->setText(QStringLiteral("9.5"));
    w.Command6_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Invalid Date Entered!"});
    w.Text9->setText(QStringLiteral("01-04-2019"));
    w.Command6_Click();
    EXPECT_EQ(said(), QStringList{"Confirm: Service Tax Details Successfully Added"});
    EXPECT_FALSE(w.Text9->isEnabled()) << "refreshed";
    // Read through the rate lookup and not the table, on both sides of the split: the old range
    // must end on 31-03-2019 and the new one begin on 01-04-2019, with no gap or overlap.
    EXPECT_DOUBLE_EQ(GetCgstRate(session, QDate(2019, 3, 31), QStringLiteral("NSE")), 9);
    EXPECT_DOUBLE_EQ(GetCgstRate(session, QDate(2019, 4, 1), QStringLiteral("NSE")), 9.5);

    // The older range: no new range, no delete; the latest goes and the older runs on.
    w.Combo6->setCurrentText(QStringLiteral("CGST"));
    enter(w.Combo5);
    // Index 0 is the older range. Splitting or deleting it would disturb the middle of the chain,
    // so both buttons refuse it.
    w.Combo5->setCurrentIndex(0);
    w.Command7_Click();
    EXPECT_EQ(said(), QStringList{"Error: Latest Date Range Must Be Selected"});
    const qint64 before = count(tables::STAXMST);
    w.Command5_Click();
    EXPECT_EQ(said(), QStringList{"Error: Latest Date Range Must Be Selected"});
    EXPECT_EQ(count(tables::STAXMST), before);
    // Entering the field reads the list again and selects the latest range, which may be deleted.
    enter(w.Combo5);
    w.Command5_Click();
    EXPECT_EQ(said(), QStringList{"Message: Service Tax Details Successfully Deleted"});
    // The older range has its open end back: a date in 2030, which lay in the deleted range, finds
    // 9 again.
    EXPECT_DOUBLE_EQ(GetCgstRate(session, QDate(2030, 1, 1), QStringLiteral("NSE")), 9);
    // Pressed without entering the field again, so there is no range to act on and the remaining
    // row is kept.
    w.Command5_Click();
    EXPECT_EQ(said(), QStringList{"Message: No Details found for the selected Date Range"}) << "an empty list";

    // A range left from another tax type is gone with it.
    w.Combo6->setCurrentText(QStringLiteral("SGST"));
    enter(w.Combo5);
    w.Combo6->setCurrentIndex(w.Combo6->findText(QStringLiteral("IGST")));
    // Qt emits activated when a user picks an entry, not when code sets the index, so the signal
    // is sent by hand.
    Q_EMIT w.Combo6->activated(w.Combo6->currentIndex());
    // Were the list kept, a range of SGST could be saved under IGST.
    EXPECT_EQ(w.Combo5->count(), 0);
    w.Text4->setText(QStringLiteral("5"));
    w.Command6_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Date Range is Missing!"});
    // Exchange, rate and range are all empty now, yet one message comes: the checks stop at the
    // first failure, and the exchange is tested before the others.
    w.Combo4->setCurrentText(QString());
    w.Combo4->clear();
    w.Text4->clear();
    w.Command6_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Exchange is Missing!"}) << "the first refusal only";
    // The count was taken while the split range was in place. Its deletion takes off one row, and
    // the later refusals change nothing.
    EXPECT_EQ(count(tables::STAXMST), before - 1);
}

TEST_F(TaxMasterScreenTest, TaxMasterKeepsEachLevelsChain) {
    TaxMaster w(session);
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("TRXNTAX"));
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_TRUE(w.Option5->isChecked());
    EXPECT_EQ(w.Text5->text(), QStringLiteral("CLIENT"));
    // isHidden() tells whether a widget was hidden explicitly, which works although the window
    // itself is not shown.
    EXPECT_TRUE(w.Frame3->isHidden());
    EXPECT_TRUE(w.Check4->isHidden());
    EXPECT_FALSE(w.Text9->isHidden());

    w.Combo2->setCurrentText(QStringLiteral("TAX1"));
    // The state level is not open to TAX1, so the click is answered with a message and the choice
    // falls back to the client level.
    w.Option3->click();
    EXPECT_EQ(said(), QStringList{"Validate: Branch & State are in use only for Stampduty/TAX3"});
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_EQ(w.Check4->text(), QStringLiteral("TradeWise"));
    w.Combo2->setCurrentText(QStringLiteral("TAX4"));
    EXPECT_EQ(w.Check4->text(), QStringLiteral("Consider as Fix Amt"));
    EXPECT_FALSE(w.Frame3->isHidden());

    // What a charge's bills do not read, the screen says.
    const std::pair<const char*, const char*> unread[] = {
        {"TRXNTAX", "No effect on the bills of TRXNTAX: Maximum."},
        {"STAMP", "No effect on the bills of STAMP: the passive rates."},
        {"TAX1", "No effect on the bills of TAX1: Maximum, the passive rates."},
        {"TAX3", "No effect on the bills of TAX3: the option basis, the passive rates."},
        {"TAX4", "No effect on the bills of TAX4: the option basis, Maximum, the passive rates."},
        {"ADDMARGIN", ""}};
    // The note is rebuilt on each change of type. ADDMARGIN comes last to prove that it is emptied
    // again and does not keep the text of TAX4.
    for (const auto& [type, note] : unread) {
        w.Combo2->setCurrentText(QString::fromLatin1(type));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("noEffect"))->text(), QLatin1String(note)) << type;
    }
    w.Combo2->setCurrentText(QStringLiteral("TAX4"));

    // STAMP and TAX3 at every level: the client, a state, a branch, the default.
    const struct {
        QRadioButton* option;
        const char* code;
        const char* codeType;
    } levels[] = {{w.Option2, "C001", "CLIENT"}, {w.Option3, "MH", "STATE"}, {w.Option4, "B1", "BRANCH"}};
    for (const char* type : {"STAMP", "TAX3"}) {
        w.Combo2->setCurrentText(QString::fromLatin1(type));
        for (const auto& l : levels) {
            l.option->click();
            // The code goes in before the range list is entered, as the ranges belong to this
            // code.
            w.Text1->setText(QString::fromLatin1(l.code));
            enter(w.Combo3);
            w.Text4->setText(QStringLiteral("0.002"));
            // Unlike the rate on the other screen, this text is read up to the first character
            // that does not fit: 0.002abc is stored as 0.002, the last column of the rows below.
            w.Text10->setText(QStringLiteral("0.002abc"));
            w.Command2_Click();
            EXPECT_EQ(said(), QStringList{"Confirm: Tax Details Successfully Added"}) << type << " " << l.code;
        }
        // The default level fills in its own code and locks it. Its range is ready without
        // entering the list, and its passive rate ends up as 0.
        w.Option1->click();
        EXPECT_EQ(w.Text1->text(), QStringLiteral("ZZZZZZ"));
        EXPECT_FALSE(w.Text1->isEnabled());
        w.Text4->setText(QStringLiteral("0.001"));
        w.Command2_Click();
        EXPECT_EQ(said(), QStringList{"Confirm: Tax Details Successfully Added"});
    }
    // Three levels and the default, one row each.
    EXPECT_EQ(taxRows(QStringLiteral("TAX3")).size(), 4);

    // Edited: the client's STAMP row, SEP_TAX4 "101" and a cap.
    w.Combo2->setCurrentText(QStringLiteral("STAMP"));
    w.Option2->click();
    w.Text1->setText(QStringLiteral("C001"));
    enter(w.Combo3);
    EXPECT_EQ(w.Text4->text(), QStringLiteral("0.002"));
    // Saved without opening a new range, so the existing row is updated. The cap goes to MAX_TAX,
    // and the three boxes become one digit each in SEP_TAX4: ticked, clear, ticked gives 101.
    w.Text6->setText(QStringLiteral("100"));
    w.Check1->setChecked(true);
    w.Check3->setChecked(true);
    w.Command2_Click();
    EXPECT_EQ(said(), QStringList{"Confirm: Service Tax Successfully Updated"});
    // Extended: a new range closes it.
    w.Text1->setText(QStringLiteral("C001"));
    enter(w.Combo3);
    EXPECT_TRUE(w.Check1->isChecked() && !w.Check2->isChecked() && w.Check3->isChecked()) << "\"101\"";
    // The split follows the same rule as on the other screen: start plus one day is offered, and
    // the old start itself is refused.
    w.Command1_Click();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("02-01-2000"));
    w.Text2->setText(QStringLiteral("01-01-2000"));
    w.Command2_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Invalid Date Entered!"});
    w.Text2->setText(QStringLiteral("01-10-2021"));
    w.Command2_Click();
    EXPECT_EQ(said(), QStringList{"Confirm: Tax Details Successfully Added"});
    // The older range now ends on 30-09-2021, and the new one takes over rate, cap, flags and
    // passive rate. The chains of the branch, the state and the default keep their full range.
    EXPECT_EQ(taxRows(QStringLiteral("STAMP")), (QStringList{"B1|BRANCH|01-01-2000-31-12-2050|0.002|~|000|N|0.002",
                                                             "C001|CLIENT|01-01-2000-30-09-2021|0.002|100|101|N|0.002",
                                                             "C001|CLIENT|01-10-2021-31-12-2050|0.002|100|101|N|0.002",
                                                             "ZZZZZZ|CLIENT|01-01-2000-31-12-2050|0.001|~|000|N|0",
                                                             "MH|STATE|01-01-2000-31-12-2050|0.002|~|000|N|0.002"}));

    // Deleted: the older range goes, the branch's chain stays.
    w.Text1->setText(QStringLiteral("C001"));
    enter(w.Combo3);
    w.Combo3->setCurrentIndex(0);
    w.Command1_Click();
    EXPECT_EQ(said(), QStringList{"Error: Latest Date Range Must Be Selected"});
    // An older range can be deleted here, whereas StaxMst refuses that; opening a new range from
    // it is refused on both screens.
    w.Command5_Click();
    EXPECT_EQ(said(), QStringList{"Message: Details Successfully Deleted"});
    w.Command5_Click();
    EXPECT_EQ(said(), QStringList{"Message: No Details found for the selected Date Range"});

    // Refusals write nothing.
    const qint64 before = taxMasterRows();
    // Choosing the level again leaves no client code, and that is reported first.
    w.Option2->click();
    enter(w.Combo3);
    w.Command2_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Client Code is Missing!"});
    w.Text1->setText(QStringLiteral("C001"));
    enter(w.Combo3);
    w.Text4->clear();
    w.Command2_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Tax % is Missing!"});
    // The rate is still blank from the step before, yet the message names the range: the range is
    // tested before the rate.
    w.Combo3->clear();
    w.Command2_Click();
    EXPECT_EQ(said(), QStringList{"Validate: Date Range is Missing!"});
    EXPECT_EQ(taxMasterRows(), before);
}

}  // namespace
