/*
 * Keeps, lists and deletes the older advance schemes together with their ledger lines. Saving and
 * deleting run the same checks on the boxes first, then work in one transaction with a ledger
 * journal bound to it. The control number ties the two together: saving writes it to the scheme
 * row and to every ledger entry, and deleting reads it from the row to find the entries again.
 */
#include "OlderAdvance.h"

#include "common/AmountText.h"
#include "common/DateText.h"
#include "common/LedgerPosting.h"
#include "common/Lookups.h"

namespace velto::billing {

namespace {

// The order matters: saveOlderAdvance pairs these names by position with the form's three exchange
// boxes.
const QStringList kExchanges{QStringLiteral("NSE"), QStringLiteral("MCX"), QStringLiteral("USE")};

OlderAdvanceResult plain(const QString& text, OlderAdvanceField focus = OlderAdvanceField::None, bool done = false) {
    return {{ui::applicationTitle(), text, ui::Icon::None, ui::Buttons::Ok}, focus, done};
}

QString yn(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

// The boxes' values once parsed. They are complete only when check returns nothing; after a
// refusal the later fields keep their defaults.
struct Checked {
    QDate from, to;
    double amount = 0;
};

// The boxes' checks, in their order; the first that fails answers.
std::optional<OlderAdvanceResult> check(const OlderAdvanceForm& f, Checked& out) {
    if (f.code.trimmed().isEmpty())
        return plain(QStringLiteral("Code Should Not Blank"), OlderAdvanceField::Code);
    out.from = readDateText(f.fromText.trimmed());
    if (!out.from.isValid())
        return plain(QStringLiteral("Invalid or blank from date"), OlderAdvanceField::From);
    out.to = readDateText(f.toText.trimmed());
    // Equal dates pass, so a scheme may cover a single day.
    if (!out.to.isValid() || out.to < out.from)
        return plain(QStringLiteral("Invalid or blank to date"), OlderAdvanceField::To);
    out.amount = readAmount(f.amountText).value_or(0);
    // An unreadable amount has become 0 and is refused here. The negated form also refuses a NaN,
    // which "amount <= 0" would let through.
    if (!(out.amount > 0))
        return plain(QStringLiteral("Amount Must be greater then 0"), OlderAdvanceField::Amount);
    return std::nullopt;
}

// Identifies a scheme by client and exact dates, with parameters in that order. The duplicate test
// and both statements of the delete share it, so they agree on which rows are meant. The exchanges
// are not part of it: a second scheme for the same dates is refused even if it covers another
// exchange.
const QString kOfPeriod = QStringLiteral("CODE = ? AND FROM_DT = ? AND TO_DT = ?");

// The contra account: the first parameter row that names one.
QString contraAccount(const Session& s) {
    // Rows with a blank contra code are passed over; an empty result tells the caller that no row
    // names one.
    auto q = s.db().query(QStringLiteral("SELECT ADV_BROK_CONTRA FROM %1").arg(s.table(tables::CUPARA)));
    while (q.next())
        if (!q.text(0).trimmed().isEmpty())
            return q.text(0).trimmed();
    return {};
}

// The SELECT supplies the account's own code, name and groups as parameters; the client's row in
// the party master serves only as the source of the one inserted row.
void openAdvanceAccount(const Session& s, const QString& client, const QString& account) {
    auto& c = s.db();
    c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, CONTRACT, GROUPCODE, GROUPLEVEL1) "
                             "SELECT ?, ?, 'N', ?, ? FROM %1 WHERE PAR_CODE = ?")
                  .arg(s.table(tables::CUPARTYMST)),
              {account, QStringLiteral("ADV-") + GetPartyName(s, client), QStringLiteral("Sundry Debtors/Creditors"),
               QStringLiteral("Sundry Debtors/Creditors"), client});
    // Gets a zero opening balance on all three exchanges, whatever the scheme covers. The account
    // is opened only once, so a later scheme on another exchange finds its row already there.
    for (const QString& exchange : kExchanges)
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, PARTY_CD, OPBAL) VALUES (?, ?, 0)")
                      .arg(s.table(tables::CUPARTYMST_FIXES)),
                  {exchange, account});
}

}  // namespace

// An exchange counts as covered unless its column holds exactly "N", so an empty flag reads as
// covered.
QList<OlderAdvance> olderAdvances(const Session& s, const QString& client) {
    QList<OlderAdvance> out;
    auto q = s.db().query(QStringLiteral("SELECT CODE, FROM_DT, TO_DT, AMOUNT, NSE, MCX, USE FROM %1 WHERE CODE = ?")
                              .arg(s.table(tables::ADV_BROK_MST)),
                          {client});
    while (q.next())
        out << OlderAdvance{q.text(0),
                            q.date(1),
                            q.date(2),
                            q.number(3),
                            q.text(4) != QLatin1String("N"),
                            q.text(5) != QLatin1String("N"),
                            q.text(6) != QLatin1String("N")};
    return out;
}

OlderAdvanceResult saveOlderAdvance(const Session& s, const OlderAdvanceForm& f) {
    Checked v;
    if (auto refused = check(f, v))
        return *refused;
    const QString client = f.code.trimmed();
    auto& c = s.db();
    db::Transaction work(c);
    LedgerJournal journal(s, work);
    // Drawn at every save, a refused one too, as older versions did.
    const double controlNo = journal.drawControlNumber();
    const QString schemes = s.table(tables::ADV_BROK_MST);
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(schemes, kOfPeriod), {client, v.from, v.to}))
        return plain(QStringLiteral("This record already in database. Please Delete it then Insert"));
    // The control number is a double, so it is written with format 'f' and no decimals; the
    // default format could turn a long number into exponent form, and the delete looks the entries
    // up by this value.
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, FROM_DT, TO_DT, AMOUNT, USERID, NSE, MCX, USE, CONTROLNO) "
                             "VALUES (%2)")
                  .arg(schemes, db::placeholders(9)),
              {client, v.from, v.to, v.amount, s.vars.loginName, yn(f.nse), yn(f.mcx), yn(f.use),
               QString::number(controlNo, 'f', 0)});
    const QString account = QStringLiteral("X") + client;
    if (!PartyExists(s, account))
        openAdvanceAccount(s, client, account);
    // This refusal comes after the inserts above but before the commit, so neither the scheme row
    // nor a newly opened account is committed by it.
    const QString contra = contraAccount(s);
    if (contra.isEmpty())
        return plain(QStringLiteral("Advance Brok. Contra Code Not Found. Please Update Parameters"));

    const QString period = QStringLiteral("From %1 to %2").arg(f.fromText.trimmed(), f.toText.trimmed());
    const bool covers[] = {f.nse, f.mcx, f.use};
    // Adds one entry for each ticked exchange. With 5000 and both NSE and MCX ticked, the advance
    // account is credited 5000 on each, 10000 together, and the contra account is debited the
    // same.
    for (int i = 0; i < kExchanges.size(); ++i) {
        if (!covers[i])
            continue;
        const auto line = [&](const QString& to, const QString& narration, double debit, double credit) {
            LedgerLine l;
            l.account = to;
            l.exchange = kExchanges[i];
            l.narration = narration;
            l.billNo = QStringLiteral("ADV-") + client;
            l.valueDate = v.from;
            l.debit = debit;
            l.credit = credit;
            l.tranType = QStringLiteral("V");
            l.userId = s.vars.loginName;
            return l;
        };
        LedgerEntry e;
        e.key = kExchanges[i];
        e.date = v.from;
        // The number is given and not drawn for each entry, because all entries of the scheme must
        // carry the one stored in its row.
        e.numbering = ControlNumbers::Given;
        e.controlNo = controlNo;
        e.lines = {line(account, QStringLiteral("Advance Brok. Chrg. ") + period, 0, v.amount),
                   line(contra, QStringLiteral("Advance Brok. Chrg. (%1) ").arg(client) + period, v.amount, 0)};
        journal.add(std::move(e));
    }
    journal.close();
    work.commit();
    return plain(QStringLiteral(" RECORD INSERTED."), OlderAdvanceField::None, true);
}

// All the boxes are checked as for a save, so a readable amount above 0 is required here too,
// although it takes no part in finding the scheme.
OlderAdvanceResult deleteOlderAdvance(const Session& s, const OlderAdvanceForm& f) {
    Checked v;
    if (auto refused = check(f, v))
        return *refused;
    const QString client = f.code.trimmed();
    auto& c = s.db();
    const QString schemes = s.table(tables::ADV_BROK_MST);
    db::Transaction work(c);
    QVariantList numbers;
    {
        // Read before the rows are deleted, since the scheme row is what links to the ledger
        // lines. A row without a control number adds nothing to the list: it is deleted with no
        // ledger lines removed.
        auto q = c.query(QStringLiteral("SELECT CONTROLNO FROM %1 WHERE %2").arg(schemes, kOfPeriod),
                         {client, v.from, v.to});
        while (q.next())
            if (!q.isNull(0))
                numbers << q.text(0).toDouble();
    }
    LedgerJournal journal(s, work);
    for (const QVariant& number : numbers)
        journal.remove(BookRows{QStringLiteral("CONTROLNO = ?"), {number}});
    const qint64 deleted =
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(schemes, kOfPeriod), {client, v.from, v.to});
    work.commit();
    // The count is of scheme rows, not of ledger lines. When no row matches, done stays false.
    return deleted > 0
               ? plain(QString::number(deleted) + QStringLiteral(" Row Deleted."), OlderAdvanceField::None, true)
               : plain(QStringLiteral("No Record Deleted."));
}

}  // namespace velto::billing
