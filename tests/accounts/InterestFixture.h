#pragma once

#include "LedgerBook.h"
#include "SiblingOwners.h"
#include "accounts/interest/ClientDays.h"
#include "accounts/interest/InterestCalculation.h"
#include "accounts/interest/InterestWorkTables.h"

namespace velto::test {

// Clients of the debtors' group with lines posted through the door against
// a bank, and the interest run over the session's work tables.
class InterestFixture : public LedgerBook {
protected:
    InterestFixture() {
        account("BANK", "HDFC BANK", "Current Assets", "Bank Accounts");
        accounts::InterestCalculation::prepare(session);
        // No service tax; GST comes from the rate master.
        db().execute(QStringLiteral("UPDATE %1 SET STAXPER = 0, STAXPER_OLD = 0").arg(table(tables::CUPARA)));
    }

    void client(const QString& code, const QVariant& branch = {}, const QVariant& state = {},
                const QString& name = {}) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", name.isEmpty() ? QStringLiteral("CLIENT ") + code : name},
                                    {"GROUPCODE", QStringLiteral("Sundry Debtors/Creditors")},
                                    {"GROUPLEVEL1", QStringLiteral("Sundry Debtors/Creditors")},
                                    {"BRANCHIND", branch},
                                    {"GSTSTATECODE", state}});
    }
    // The client's settings of an exchange: his rate, slab and slab rate.
    void fixes(const QString& code, const QVariant& rate, const QVariant& slab = {}, const QVariant& slabRate = {},
               const QString& exchange = QStringLiteral("NSE")) {
        insert(
            tables::CUPARTYMST_FIXES,
            {{"PARTY_CD", code}, {"EXCHANGE", exchange}, {"INTMIN", rate}, {"INTAMT", slab}, {"INTAMTPER", slabRate}});
    }
    // A movement of the client, credit less debit, against the bank.
    void move(const QString& code, const QDate& day, double amount, const QString& scrip = {},
              const QString& exchange = QStringLiteral("NSE")) {
        LedgerLine mine = line(code, exchange, amount < 0 ? -amount : 0, amount > 0 ? amount : 0);
        mine.scripCode = scrip;
        post(day, {mine, line("BANK", exchange, amount > 0 ? amount : 0, amount < 0 ? -amount : 0)});
    }

    accounts::InterestRequest july() const {
        accounts::InterestRequest r;
        r.cycleNo = QStringLiteral("0001");
        r.from = QDate(2024, 7, 1);
        r.to = QDate(2024, 7, 31);
        r.rate = 10;
        return r;
    }
    void calculate(const accounts::InterestRequest& r) { accounts::InterestCalculation(session).run(r); }

    QStringList runningBalances() {
        QStringList out;
        auto q =
            db().query(QStringLiteral("SELECT PARTY_CODE, BDATE, BALANCE, RUNBAL FROM %1 ORDER BY PARTY_CODE, BDATE")
                           .arg(accounts::interest::kRunningBalances));
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(q.text(0), q.date(1).toString(Qt::ISODate))
                       .arg(q.number(2))
                       .arg(q.number(3));
        return out;
    }
    // The columns of the client's work row of a day.
    QString detail(const QString& code, const QDate& day, const QString& columns) {
        return rows(QStringLiteral("SELECT %1 FROM %2 WHERE CODE = ? AND DT = ?")
                        .arg(columns, accounts::interest::clientDays(session)),
                    {code, day})
            .value(0, QStringLiteral("no row"));
    }
};

}  // namespace velto::test
