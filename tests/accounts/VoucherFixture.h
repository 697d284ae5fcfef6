#pragma once

#include "TestDatabase.h"
#include "accounts/Voucher.h"

namespace velto::test {

// A company of the financial year 2024-25 with clients C001 and C002, the
// bank account HDFC with cheques 101 to 110, the cash account CASH, and a
// bank payment of 05-04-2024 paying C001 1000.00 and C002 250.00 on
// cheques 101 and 102.
class VoucherFixture : public DatabaseTest {
protected:
    VoucherFixture() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.machineIp = QStringLiteral("10.0.0.7");
        party("C001", "Client One", "Sundry Debtors/Creditors");
        party("C002", "Client Two", "Sundry Debtors/Creditors");
        party("HDFC", "HDFC Bank", "Bank Accounts");
        party("CASH", "Cash in Hand", "Cash");
        for (int cheque = 101; cheque <= 110; ++cheque)
            insert(tables::CHEQUEFILE, {{"BANKCODE", "HDFC"}, {"CHQNO", cheque}});
    }

    void party(const char* code, const char* name, const char* group) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)},
                                    {"PAR_NAME", QString::fromLatin1(name)},
                                    {"GROUPCODE", QString::fromLatin1(group)}});
    }

    static accounts::Voucher bankPayment() {
        accounts::Voucher v;
        v.exchange = QStringLiteral("NSE");
        v.dateText = QStringLiteral("05-04-2024");
        v.typeDescription = QStringLiteral("Bank Payment Voucher");
        v.bankCashCode = QStringLiteral("HDFC");
        v.instrumentType = QStringLiteral("CHEQUE");
        v.reason = QStringLiteral("PAY-Payout");
        v.lines = {{1,
                    QStringLiteral("C001"),
                    QStringLiteral("Cheque Paid"),
                    QString(),
                    QStringLiteral("101"),
                    QStringLiteral("1000"),
                    QString(),
                    {}},
                   {2,
                    QStringLiteral("C002"),
                    QStringLiteral("Cheque Paid"),
                    QString(),
                    QStringLiteral("102"),
                    QStringLiteral("250.00"),
                    QString(),
                    {}},
                   {3, QString(), QString(), QString(), QString(), QString(), QString(), {}}};
        return v;
    }

    static accounts::Voucher journal(const char* debit, const char* credit) {
        accounts::Voucher v;
        v.exchange = QStringLiteral("NSE");
        v.dateText = QStringLiteral("05-04-2024");
        v.typeDescription = QStringLiteral("Journal Voucher");
        v.lines = {{1,
                    QStringLiteral("C001"),
                    QStringLiteral("Transfer"),
                    QString(),
                    QString(),
                    QString::fromLatin1(debit),
                    QStringLiteral("0"),
                    {}},
                   {2,
                    QStringLiteral("C002"),
                    QStringLiteral("Transfer"),
                    QString(),
                    QString(),
                    QStringLiteral("0"),
                    QString::fromLatin1(credit),
                    {}}};
        return v;
    }

    // What a save may write, to compare before and after a refusal.
    QStringList written() {
        return rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table(tables::VOUFILE))) +
               rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table(tables::VOUFILE_LOG))) +
               rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table(tables::PARTYTRN))) +
               rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table(tables::BILLNOFILE))) +
               rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISSDATE IS NOT NULL").arg(table(tables::CHEQUEFILE)));
    }
};

}  // namespace velto::test
