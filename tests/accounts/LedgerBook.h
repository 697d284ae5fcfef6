#pragma once

#include "TestDatabase.h"
#include "common/Ledger.h"
#include "common/LedgerAmounts.h"
#include "common/LedgerPosting.h"

#include <random>

namespace velto {
inline void PrintTo(const Paise& p, std::ostream* os) { *os << p.text().toStdString(); }
}  // namespace velto

namespace velto::test {

// A small posted book of the financial year 2024-25: a chart of heads and
// clients, balanced opening balances (OPBAL and their "Op.Balance" lines,
// none on revenue or expense heads), then a year of postings on NSE and BSE
// through the posting door (bills with brokerage and tax, receipts and
// payments, expenses, daily margins and their reversals, random balanced
// journals) from a fixed seed.
class LedgerBook : public DatabaseTest {
protected:
    LedgerBook() {
        session.vars.finYrFrom = QDate(2024, 4, 1);
        session.vars.finYrTo = QDate(2025, 3, 31);
        session.vars.loginUserId = QStringLiteral("ADMIN");
    }

    static inline const QStringList kClients{"C001", "C002", "C003", "C004", "C005", "C006"};
    static inline const QStringList kExchanges{"NSE", "BSE"};

    void account(const QString& code, const QString& name, const QString& group, const QString& subGroup) {
        insert(tables::CUPARTYMST,
               {{"PAR_CODE", code}, {"PAR_NAME", name}, {"GROUPCODE", group}, {"GROUPLEVEL1", subGroup}});
    }
    // The signed opening (credit positive) of an account on an exchange, in both places.
    void opening(const QString& code, const QString& exchange, double amount) {
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", exchange}, {"OPBAL", amount}});
        PostOpeningBalance(session, exchange, code, amount);
    }

    static LedgerLine line(const QString& account, const QString& exchange, double debit, double credit,
                           const QString& bill = {}, const QString& narration = QStringLiteral("Entry"),
                           const QString& type = {}) {
        LedgerLine l;
        l.account = account;
        l.exchange = exchange;
        l.segment = exchange + QStringLiteral("-SX");
        l.debit = debit;
        l.credit = credit;
        l.billNo = bill;
        l.narration = narration;
        l.tranType = type;
        return l;
    }
    // One balanced entry through the door.
    void post(const QDate& day, QList<LedgerLine> lines) {
        db::Transaction work(db());
        LedgerEntry e;
        e.key = QStringLiteral("entry");
        e.date = day;
        e.lines = std::move(lines);
        postLedgerEntry(session, work, e);
        work.commit();
    }

    void seedChart() {
        account("CAPITAL", "PROPRIETOR CAPITAL", "Capital", "Capital");
        account("BANK", "HDFC BANK", "Current Assets", "Bank Accounts");
        account("CLEARING", "CLEARING HOUSE", "Current Liabilities", "Clearing");
        account("STAX", "GST PAYABLE", "Current Liabilities", "Duties and Taxes");
        account("BROK", "BROKERAGE INCOME", "Revenue", "Brokerage");
        account("OFFICE", "OFFICE EXPENSES", "Expenditure", "Office");
        account("DM-POOL", "DM-DAILY MARGIN", "Current Liabilities", "Margins");
        for (int i = 0; i < kClients.size(); ++i)
            account(kClients[i], QStringLiteral("CLIENT %1").arg(i + 1), "Sundry Debtors/Creditors",
                    i < 3 ? "Sundry Debtors/Creditors" : "Branch Clients");
        db::Transaction work(db());
        // Balanced per exchange: clients' debits and credits, the bank and capital.
        opening("C001", "NSE", -1500.25);
        opening("C002", "NSE", 700);
        opening("C003", "BSE", -320.5);
        opening("C004", "BSE", 1000);
        opening("BANK", "NSE", -5000);
        opening("CAPITAL", "NSE", 5800.25);
        opening("BANK", "BSE", -679.5);
        work.commit();
        db().execute(QStringLiteral("UPDATE %1 SET DAILYMARGINACCOUNTCODE = ? WHERE PARTY_CD = ? AND EXCHANGE = ?")
                         .arg(table(tables::CUPARTYMST_FIXES)),
                     {"DM-POOL", "C001", "NSE"});
    }

    // A year of daily postings from a fixed seed, in one journal.
    void postYear(unsigned seed = 20241) {
        std::mt19937 random(seed);
        auto paise = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random) / 100.0; };
        auto pick = [&](const QStringList& list) {
            return list[std::uniform_int_distribution<int>(0, list.size() - 1)(random)];
        };
        db::Transaction work(db());
        LedgerJournal journal(session, work);
        int n = 0;
        for (QDate day(2024, 4, 1); day <= QDate(2025, 3, 31); day = day.addDays(1)) {
            if (day.dayOfWeek() > 5)
                continue;
            const QString exchange = kExchanges[n % 2];
            const QString client = pick(kClients);
            auto line = [&](const QString& account, double debit, double credit, const QString& bill,
                            const QString& narration, const QString& type = {}) {
                return LedgerBook::line(account, exchange, debit, credit, bill, narration, type);
            };
            auto post = [&](QList<LedgerLine> lines) {
                LedgerEntry e;
                e.key = QStringLiteral("E%1").arg(++n);
                e.date = day;
                e.lines = std::move(lines);
                journal.add(e);
            };
            // A bill: MTM, brokerage and tax.
            const double mtm = paise(-500000, 500000), brokerage = paise(100, 5000), tax = paise(18, 900);
            const QString bill = QStringLiteral("DLYMTM%1").arg(day.toString("ddMMyy"));
            post({line(client, mtm < 0 ? -mtm + brokerage + tax : brokerage + tax, mtm > 0 ? mtm : 0, bill, "MTM Bill"),
                  line("CLEARING", mtm > 0 ? mtm : 0, mtm < 0 ? -mtm : 0, bill, "MTM Bill"),
                  line("BROK", 0, brokerage, bill, "Brokerage"), line("STAX", 0, tax, bill, "GST")});
            if (n % 3 == 0) {  // a receipt
                const double amount = paise(1000, 300000);
                post({line("BANK", amount, 0, "BRV1", "Cheque Recd", "V"),
                      line(client, 0, amount, "BRV1", "Cheque Recd", "V")});
            } else if (n % 5 == 0) {  // a payment
                const double amount = paise(1000, 200000);
                post({line(client, amount, 0, "BPV1", "Cheque Paid", "V"),
                      line("BANK", 0, amount, "BPV1", "Cheque Paid", "V")});
            }
            if (n % 7 == 0) {  // an expense
                const double amount = paise(100, 9000);
                post({line("OFFICE", amount, 0, "JV1", "Office", "V"), line("BANK", 0, amount, "JV1", "Office", "V")});
            }
            // Daily margin and its reversal.
            const double margin = paise(100, 20000);
            post({line(client, margin, 0, "CDSMarg", "Daily Margin"),
                  line("DM-POOL", 0, margin, "CDSMarg", "Daily Margin")});
            post({line(client, -margin, 0, "CDSMarg", "Margin Reversal"),
                  line("DM-POOL", 0, -margin, "CDSMarg", "Margin Reversal")});
            // A random balanced journal between two accounts.
            const double amount = paise(1, 100000);
            post({line(pick(kClients), amount, 0, "JV2", "Transfer", "V"),
                  line(pick(kClients), 0, amount, "JV2", "Transfer", "V")});
        }
        journal.close();
        work.commit();
    }
};

}  // namespace velto::test
