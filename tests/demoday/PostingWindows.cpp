/*
 * Drives the two posting windows in code, futures first and then options, against bills already
 * computable from the day's trade book. Each window posts its daily bills, then its expiry bills
 * if the book holds a trade expiring that day. Failures are reported as test expectations, not
 * returned, so callers check for them.
 */
#include "PostingWindows.h"

#include "billing/FuturesBillRun.h"
#include "billing/OptionBillRun.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace velto::test {

namespace {

// Looks in the trade book, so the day's trades must be in before the bills are posted.
bool expires(Session& s, const QDate& day, const char* instruments) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = 'NSE' AND "
                                        "INSTRUMENT_TYPE LIKE ? AND EXPIRYDATE = TRADE_DATE")
                             .arg(s.table(tables::CUTRNMAST)),
                         {day, QString::fromLatin1(instruments)});
}

// Run has to be the bill run belonging to Window. A failed assertion leaves only this helper; the
// caller carries on with its next posting.
template <class Window, class Run>
void proceed(Session& s, Window& w, const QDate& day, bool expiry) {
    (expiry ? w.Option2 : w.Option1)->click();
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    w.DTP1->setDate(day);
    // Setting a date in code moves no focus, so the handler is called by hand.
    w.DTP1_LostFocus();
    w.DTP2->setDate(day);
    Run run(s);
    billing::BillRunAnswers answers;
    const billing::RangePostingResult posted = w.proceed(s, run, answers, w.request().type);
    ASSERT_TRUE(posted.last) << day.toString().toStdString();
    EXPECT_EQ(posted.last->end, billing::BillRunEnd::Committed)
        << posted.last->message.text.toStdString()
        << (answers.masterChecks.isEmpty() ? QString() : answers.masterChecks.first().join(u' ')).toStdString();
    EXPECT_EQ(answers.trialDifferences.size(), 1) << "staff see the day's trial difference";
}

}  // namespace

void postByTheWindows(Session& s, const QDate& day) {
    const bool batchMode = s.vars.batchMode;
    s.vars.batchMode = false;
    {
        billing::posting futures(s, nullptr);
        proceed<billing::posting, billing::FuturesBillRun>(s, futures, day, false);
        if (expires(s, day, "FUT%"))
            proceed<billing::posting, billing::FuturesBillRun>(s, futures, day, true);
        billing::Option_Posting options(s);
        proceed<billing::Option_Posting, billing::OptionBillRun>(s, options, day, false);
        if (expires(s, day, "OPT%"))
            proceed<billing::Option_Posting, billing::OptionBillRun>(s, options, day, true);
    }
    // Reached even after a failed assertion in proceed, so the session keeps its caller's mode.
    s.vars.batchMode = batchMode;
}

}  // namespace velto::test
