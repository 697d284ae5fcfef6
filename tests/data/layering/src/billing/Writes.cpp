// Statements the layering check must tell apart: the books written outside
// the posting door, by name or through a variable, and a work table.
void writes(Session& s) {
    const QString ledger = s.table(tables::PARTYTRN);
    s.db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD) VALUES (?)").arg(s.table(tables::CUSTOCKTRN)), {code});
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE BILLNO = ?").arg(ledger), {billNo});
    // An update is no insert or delete; its SQL names no variable of the
    // work table's statement below.
    s.db().execute(QStringLiteral("UPDATE %1 SET BROK = 0 WHERE EXCHANGE = ?").arg(s.table(tables::CUSTOCKTRN)),
                   {exchange});
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ?").arg(kWork), {exchange});
    // Sides turned and a line given to another client in place: what the
    // door holds to the data lock, beside an update of the work table.
    s.db().execute(QStringLiteral("UPDATE %1 AS T SET DEBIT = T.CREDIT, CREDIT = T.DEBIT WHERE BILLNO = ?")
                       .arg(s.table(tables::CUSTOCKTRN)),
                   {billNo});
    s.db().execute(
        QStringLiteral("UPDATE %1 SET PARTY_CD = (SELECT MIN(w.NEWCODE) FROM %2 w) WHERE WDATE = ?").arg(ledger, kWork),
        {day});
    s.db().execute(QStringLiteral("UPDATE %1 SET DEBIT = 0 WHERE EXCHANGE = ?").arg(kWork), {exchange});
    s.db().execute(QStringLiteral("UPDATE ") + ledger + QStringLiteral(" SET CREDIT = 0 WHERE BILLNO = ?"), {billNo});
}

// The books through a member its constructor names, beside a work table's.
class Run {
public:
    explicit Run(Session& s) : s_(s), ledger_(s.table(tables::PARTYTRN)), work_(kWork) {}
    void clear() {
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ?").arg(ledger_), {day});
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ?").arg(work_), {day});
    }

private:
    Session& s_;
    const QString ledger_, work_;
};
