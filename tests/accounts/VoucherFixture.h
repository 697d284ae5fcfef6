/*
 * Sets up a small set of accounts and cheques and gives voucher tests their building blocks. A
 * test either takes an unsaved voucher from bankPayment() or journal() and saves it itself, or
 * writes unposted lines with stored() and numbers them with release(). The two paths meet in the
 * same tables, whose row counts written() reports so that a test can show a refusal changed
 * nothing. The constructor fills the session's user first, then the accounts, then the cheques.
 */
#pragma once

#include "TestDatabase.h"
#include "accounts/Voucher.h"
#include "accounts/VoucherRelease.h"

namespace velto::test {

// A company of the financial year 2024-25 with clients C001 and C002, the
// bank account HDFC with cheques 101 to 110, the cash account CASH, and a
// bank payment of 05-04-2024 paying C001 1000.00 and C002 250.00 on
// cheques 101 and 102.
class VoucherFixture : public DatabaseTest {
protected:
    VoucherFixture() {
        // The user name is the one that stored() writes as USERID, so its lines belong to the user
        // of this session.
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.machineIp = QStringLiteral("10.0.0.7");
        party("C001", "Client One", "Sundry Debtors/Creditors");
        party("C002", "Client Two", "Sundry Debtors/Creditors");
        party("HDFC", "HDFC Bank", "Bank Accounts");
        party("CASH", "Cash in Hand", "Cash");
        // The cheques are inserted without an ISSDATE and so count as not yet issued in written().
        for (int cheque = 101; cheque <= 110; ++cheque)
            insert(tables::CHEQUEFILE, {{"BANKCODE", "HDFC"}, {"CHQNO", cheque}});
    }

    void party(const char* code, const char* name, const char* group) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)},
                                    {"PAR_NAME", QString::fromLatin1(name)},
                                    {"GROUPCODE", QString::fromLatin1(group)}});
    }

    // Amounts are texts, as typed: "1000" and "250.00". The bank is named once for the whole
    // voucher and no line credits it.
    static accounts::Voucher bankPayment() {
        accounts::Voucher v;
        v.exchange = QStringLiteral("NSE");
        v.dateText = QStringLiteral("05-04-2024");
        v.typeDescription = QStringLiteral("Bank Payment Voucher");
        v.bankCashCode = QStringLiteral("HDFC");
        v.instrumentType = QStringLiteral("CHEQUE");
        v.reason = QStringLiteral("PAY-Payout");
        // Filled by position: line number, account, narration, a blank, cheque number, debit,
        // credit. The third line has a number and nothing else, like a row left unfilled.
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

    // The two sides are passed separately so that a test can make a journal that does not balance,
    // such as "40" against "30". The unused side of each line is "0", not empty.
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

    // A voucher line stored as an import leaves it: unposted, under `controlNo`.
    void stored(double controlNo, const char* type, const char* code, double debit, double credit,
                const char* cheque = "", const char* date = "2024-04-05") {
        // A type beginning with C takes the cash account, JV takes none, and the others take the
        // bank; BPV, for example, gets HDFC. The test for C comes first, so a new type with that
        // letter would count as cash.
        const QString bank = QString::fromLatin1(type).startsWith(QLatin1Char('C')) ? QStringLiteral("CASH")
                             : QLatin1String(type) == QLatin1String("JV")           ? QString()
                                                                                    : QStringLiteral("HDFC");
        // An empty cheque text is stored as null, not as 0. Repeated calls with one controlNo
        // build up a voucher line by line; nothing here checks that it balances.
        insert(tables::VOUFILE, {{"CONTROLNO", controlNo},
                                 {"VOUTYPE", QString::fromLatin1(type)},
                                 {"VOUDATE", QDate::fromString(QString::fromLatin1(date), Qt::ISODate)},
                                 {"VOUNO", "UnPosted"},
                                 {"EXCHANGE", "NSE"},
                                 {"CLIENTCODE", QString::fromLatin1(code)},
                                 {"NARR", "Imported"},
                                 {"CHQNO", *cheque ? QVariant(QString::fromLatin1(cheque).toInt()) : QVariant()},
                                 {"DEBIT", debit},
                                 {"CREDIT", credit},
                                 {"BANKCASHCD", bank},
                                 {"SETTNO", "N"},
                                 {"USERID", "ADMIN"}});
    }

    // The date, type and control number must be those given to stored(), as together with NSE they
    // form the key. The series counts only when bySeries is set.
    QString release(double controlNo, const char* type, const QString& series = {}, bool bySeries = false,
                    QDate date = QDate(2024, 4, 5)) {
        db::Transaction work(db());
        const accounts::VoucherKey key{date, QString::fromLatin1(type), QStringLiteral("NSE"), controlNo};
        const QString number = bySeries ? accounts::ReleaseVoucherSeries(session, work, key, series)
                                        : accounts::ReleaseVouchers(session, work, key);
        // The number is returned after the commit, so the caller's queries see the released
        // voucher.
        work.commit();
        return number;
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
