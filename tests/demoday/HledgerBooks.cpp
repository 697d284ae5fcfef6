/*
 * Writes the rows of the party ledger and the stock ledger into a plain-text journal, then runs
 * the hledger program over it and parses the CSV it prints. The constructor does all the database
 * reading and writes the file once. The check and the reports know only the path it kept, so the
 * journal has to stay on disk while they are used. Accounts are named last, since a client's side
 * of the balance sheet depends on his balance summed over both ledgers.
 */
#include "HledgerBooks.h"

#include "accounts/MainGroups.h"
#include "common/LedgerPosting.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

#include <cmath>
#include <map>
#include <tuple>

namespace velto::test {

namespace {

// Amounts travel in ten-thousandths of a rupee: the stock ledger keeps four
// decimals, which hledger sums before it rounds to the paisa it shows.
using Units = qint64;
// Rounding matters because a decimal fraction may sit a hair below its true value as a double, and
// truncating would lose a unit. An amount of 1234.5 becomes 12345000.
Units unitsOf(const QVariant& amount) { return std::llround(amount.toDouble() * 10000); }

// The sign is written by hand because the whole part loses it below one rupee: -5000 units give
// "-", 0 and 5000, so "-0.5000 INR". The padding to four digits keeps 10005 units at 1.0005.
QString amountText(Units units) {
    const Units whole = std::llabs(units);
    return QStringLiteral("%1%2.%3 INR")
        .arg(units < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 10000)
        .arg(whole % 10000, 4, 10, QLatin1Char('0'));
}

// hledger separates account names by colons and ends them at two spaces.
QString namePart(const QString& text) {
    // Collapsing runs of blanks to one keeps a double space, which would end the account name
    // early, out of the result. A semicolon would start a comment in the journal, hence the comma.
    QString part = text.simplified();
    return part.replace(u':', u'.').replace(u';', u',');
}

struct Posting {
    QString account;   // a code of the ledger, or the journal's name where `named`
    Units amount = 0;  // debit positive
    bool named = false;
};

// An entry of the books: its exchange, day and number.
using EntryKey = std::tuple<QString, QDate, QString>;
struct Entry {
    QList<Posting> postings;
    bool opening = false;  // left out of the income statement, as the profit and loss leaves it
};

// Each account's group in the account master, by its code.
using Groups = QHash<QString, QString>;

// Where the chart puts an account; a client by the side of his balance.
QString placeOf(const QString& code, const Groups& groups, const QHash<QString, Units>& balances) {
    const auto master = groups.constFind(code);
    // Tested before the lookup's result, so a line with no code at all gets a readable last part
    // instead of an empty one.
    if (code.isEmpty())
        return QStringLiteral("unplaced:No Account:none");
    if (master == groups.cend())
        return QStringLiteral("unplaced:Not in Account Master:") + namePart(code);
    const QString& group = *master;
    // Only a client's side follows his balance: above zero is a net debit and makes him a debtor,
    // while zero or a credit makes him a creditor. The other groups keep their place whatever the
    // sign.
    QString place;
    if (group == QLatin1String(accounts::kClientsGroup))
        place = balances.value(code) > 0
                    ? QStringLiteral("assets:%1").arg(QLatin1String(accounts::kSundryDebtors))
                    : QStringLiteral("liabilities:%1").arg(QLatin1String(accounts::kSundryCreditors));
    else if (group == QLatin1String(accounts::kRevenueGroup))
        place = QStringLiteral("revenues:Revenue");
    else if (group == QLatin1String(accounts::kExpenditureGroup))
        place = QStringLiteral("expenses:Expenditure");
    else if (const accounts::FixedGroup* line = accounts::fixedGroupOf(group))
        place = (line->side == accounts::Side::Assets ? QStringLiteral("assets:") : QStringLiteral("liabilities:")) +
                namePart(QLatin1String(line->caption));
    else
        place = QStringLiteral("unplaced:") + (group.isEmpty() ? QStringLiteral("No Group") : namePart(group));
    // The code goes last because codeOf reads the text after the last colon. A code with a colon
    // inside comes back with a dot in its place: "A:B" is read back as "A.B".
    return place + u':' + namePart(code);
}

// "-1234.50 INR" as hledger shows an amount; "0" for none.
Paise paiseOf(QString text) {
    text.remove(QStringLiteral("INR")).remove(u',');
    text = text.trimmed();
    if (text.isEmpty())
        return {};
    return Paise::fromAmount(text.toDouble());
}

// The fields of one line of hledger's CSV: quoted, separated by commas.
QStringList csvFields(const QString& line) {
    QStringList fields;
    // Two quotes inside a field stand for one, so the pattern takes a pair as content and the loop
    // halves it afterwards. Text outside quotes is skipped.
    static const QRegularExpression field(QStringLiteral("\"((?:[^\"]|\"\")*)\""));
    for (auto it = field.globalMatch(line); it.hasNext();)
        fields << it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return fields;
}

}  // namespace

// The session is used only while the object is built. The parameter has been moved from by the
// time the body runs, so the body must use path_.
HledgerBooks::HledgerBooks(const Session& s, QString path) : path_(std::move(path)) {
    db::Connection& c = s.db();
    Groups groups;
    for (auto q = c.query(QStringLiteral("SELECT PAR_CODE, GROUPCODE FROM %1").arg(s.table(tables::CUPARTYMST)));
         q.next();)
        groups.insert(q.text(0), q.text(1));
    QHash<QString, QString> stockAccounts;
    for (auto q = c.query(QStringLiteral("SELECT EXCHANGE, SHDIFFACCOUNT FROM %1").arg(s.table(tables::CUPARA)));
         q.next();)
        stockAccounts.insert(q.text(0), q.text(1));

    // A line without a bill or voucher number belongs to its control
    // number's entry; a one-sided line stands alone against equity.
    std::map<EntryKey, Entry> entries;
    QHash<QString, Units> balances;
    // Expects exchange, day, number and control number in four columns from `first` on, an order
    // both queries keep. Number 12 with control number 7 gives "12 control 7", an entry apart from
    // plain 12.
    const auto keyOf = [](const db::Query& q, int first) {
        QString number = q.text(first + 2);
        if (!q.isNull(first + 3))
            number += QStringLiteral(" control %1").arg(q.integer(first + 3));
        return EntryKey{q.text(first), q.date(first + 1), number};
    };
    // Counts on through both ledgers, so two one-sided lines of the same bill get different keys
    // and the second does not replace the first.
    int alone = 0;
    // The key is taken by value because its number is extended here. The second posting carries
    // the opposite amount, which makes the transaction sum to zero.
    const auto oneSided = [&](EntryKey key, const QString& account, Units amount, bool opening) {
        std::get<2>(key) += QStringLiteral(" one-sided %1").arg(++alone);
        const char* equity = opening ? "equity:Opening Balances" : "equity:Own Stock Mirror";
        entries[key] = {{{account, amount}, {QString::fromLatin1(equity), -amount, true}}, opening};
    };
    // Party lines wait here until the stock ledger is read, so in an entry shared by both the
    // stock postings stand first.
    QList<std::tuple<EntryKey, QString, Units, bool>> lines;
    for (auto q = c.query(QStringLiteral("SELECT EXCHANGE, WDATE, BILLNO, CONTROLNO, PARTY_CD, "
                                         "COALESCE(DEBIT, 0) - COALESCE(CREDIT, 0), TRN_TYPE FROM %1")
                              .arg(s.table(tables::PARTYTRN)));
         q.next();) {
        const Units amount = unitsOf(q.value(5));
        balances[q.text(4)] += amount;
        lines.append({keyOf(q, 0), q.text(4), amount, q.text(6) == QLatin1String("O")});
        // A null QDate sorts before valid ones, so the first dated row replaces it. With both
        // ledgers empty the day stays null.
        lastDay_ = std::max(lastDay_, q.date(1));
    }
    // The day's brokerage transfer writes its stock lines without a bill
    // number, as older versions did: they go with its ledger lines, "Brok.Trf".
    for (auto q = c.query(QStringLiteral("SELECT EXCHANGE, WDATE, CASE WHEN BILLNO IS NULL AND CONTROLNO IS NULL AND "
                                         "TRXTYPE = 'FUTBRK' THEN 'Brok.Trf' ELSE BILLNO END, CONTROLNO, "
                                         "COALESCE(DEBIT, 0) - COALESCE(CREDIT, 0), %1 FROM %2")
                              .arg(QLatin1String(kOneSidedStockColumn), s.table(tables::CUSTOCKTRN)));
         q.next();) {
        // An exchange without a row in the parameters gives an empty code, which placeOf puts
        // under "unplaced:No Account:none".
        const QString account = stockAccounts.value(q.text(0));
        const Units amount = unitsOf(q.value(4));
        balances[account] += amount;
        const EntryKey key = keyOf(q, 0);
        if (q.text(5) == QLatin1String("Y"))
            oneSided(key, account, amount, false);
        else
            entries[key].postings.append({account, amount});
        lastDay_ = std::max(lastDay_, q.date(1));
    }
    // The accounts take their place once every balance is known.
    const auto placed = [&](const Posting& p) { return p.named ? p.account : placeOf(p.account, groups, balances); };
    for (const auto& [key, account, amount, opening] : lines) {
        if (opening)
            oneSided(key, account, amount, true);
        else
            entries[key].postings.append({account, amount});
    }

    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("the journal cannot be written: " + path_.toStdString());
    QTextStream out(&file);
    // Shown and balanced to the paisa, as the posting door balances.
    out << "commodity 1000.00 INR\n";
    // The declared types tell hledger which accounts belong in its balance sheet and income
    // statement. "unplaced" is given none here.
    for (const auto& [name, type] :
         {std::pair{"assets", "A"}, {"liabilities", "L"}, {"equity", "E"}, {"revenues", "R"}, {"expenses", "X"}})
        out << "account " << name << "  ; type: " << type << "\n";
    for (const auto& [key, entry] : entries) {
        const auto& [exchange, day, number] = key;
        // The "opening:" tag is what incomeStatement filters on, so the two spellings must stay
        // the same.
        out << "\n"
            << day.toString(Qt::ISODate) << " (" << namePart(number) << ") " << namePart(exchange)
            << (entry.opening ? "  ; opening:" : "") << "\n";
        for (const Posting& p : entry.postings)
            out << "    " << placed(p) << "  " << amountText(p.amount) << "\n";
    }
}

QString HledgerBooks::codeOf(const QString& account) { return account.section(u':', -1); }

namespace {

struct HledgerRun {
    int code = -1;
    QString out, err;
};

HledgerRun hledger(const QString& journal, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("hledger"));
    if (program.isEmpty())
        return {-1,
                {},
                QStringLiteral("hledger is not installed: the Debian package hledger (scripts/install-deps --test)")};
    QProcess p;
    p.start(program, QStringList{QStringLiteral("-f"), journal} + arguments);
    // Waits up to two minutes. A program that fails to start also ends here, since waitForFinished
    // returns false for it too.
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("hledger did not finish")};
    // The exit code means nothing after a crash, so a crash is reported as -1 and counts as a
    // failure.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

QString HledgerBooks::check() const {
    const HledgerRun ran = hledger(path_, {QStringLiteral("check")});
    return ran.code == 0 ? QString() : ran.err.trimmed();
}

HledgerReport HledgerBooks::report(const QStringList& arguments) const {
    HledgerReport report;
    const HledgerRun ran = hledger(path_, arguments + QStringList{QStringLiteral("-O"), QStringLiteral("csv")});
    if (ran.code != 0) {
        report.failure = ran.err.trimmed();
        return report;
    }
    for (const QString& line : ran.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = csvFields(line);
        if (fields.size() < 2)
            continue;
        const QString& name = fields[0];
        // "Net:" holds a colon itself, so it must be caught before the test that takes names with
        // a colon for accounts. Headings without one fall through both.
        if (name == QLatin1String("Net:") || name == QLatin1String("total"))
            report.net = paiseOf(fields.last());
        else if (name.contains(u':') || name == QLatin1String("assets") || name == QLatin1String("liabilities"))
            report.accounts.insert(name, paiseOf(fields.last()));
    }
    return report;
}

HledgerReport HledgerBooks::balances() const {
    // Flat output gives full account names, which codeOf needs, and --empty keeps accounts whose
    // balance is zero.
    return report({QStringLiteral("balance"), QStringLiteral("--flat"), QStringLiteral("--empty")});
}

HledgerReport HledgerBooks::balanceSheetLines() const {
    // Depth 2 folds the codes into their line: "assets:Sundry Debtors:C1" is summed under
    // "assets:Sundry Debtors".
    return report({QStringLiteral("balancesheet"), QStringLiteral("--flat"), QStringLiteral("--depth=2")});
}

HledgerReport HledgerBooks::incomeStatement(bool openings) const {
    QStringList arguments{QStringLiteral("incomestatement"), QStringLiteral("--flat")};
    if (!openings)
        arguments << QStringLiteral("not:tag:opening");
    return report(arguments);
}

}  // namespace velto::test
