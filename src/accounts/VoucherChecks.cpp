/*
 * Decides whether a voucher may be entered, changed or deleted, and answers the first failed test
 * as a message with the grid cell it points at. The three entry points that take a session and an
 * exchange start with the user's menu right and reach the date lock before the tests that follow
 * it. For a whole voucher, the party rows of its codes are read once into Masters, each line with
 * a code is tested against them, then come the header, the journal totals and the financial year.
 * The database is only read; what changes is the caller's voucher, whose line codes are trimmed
 * and upper-cased.
 */
#include "VoucherChecks.h"

#include "VoucherAmounts.h"
#include "VoucherParties.h"
#include "VoucherType.h"

#include "common/DataLock.h"
#include "common/DateText.h"
#include "common/MenuRights.h"

#include <QSet>

namespace velto::accounts {

namespace {

using ui::Icon;

// The widths the voucher file declares; SQLite would store longer texts.
constexpr int kNarrationWidth = 100;
constexpr int kAccountNumberWidth = 30;
constexpr int kSettlementWidth = 6;

const QString kValidate = QStringLiteral("Validate");
const QString kError = QStringLiteral("Error");

Refusal refuse(const QString& text, const QString& title, Icon icon, int row = 0, int column = 0) {
    return Refusal{ui::Message{title, text, icon}, row, column};
}

// A message of the row checks that names its row and has no title of its own.
Refusal refuseRow(const QString& text, const VoucherLine& line, int column) {
    // The row number is appended to the text: "Invalid Code" on row 3 reads "Invalid Code(Row:3)".
    return refuse(text + QStringLiteral("(Row:") + QString::number(line.row) + QLatin1Char(')'), QString(), Icon::None,
                  line.row, column);
}

// Days by which the user may work before this exchange's lock date, for a
// voucher dated before it; 0 otherwise, which leaves the group test off.
int unlockDays(const Session& s, const QString& exchange, const QDate& date) {
    const auto lock = s.db().queryRow(
        QStringLiteral("SELECT DATABLOCKDATE FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)), {exchange});
    // The lock date itself is outside the test: with a lock date of 10 April a voucher of 10 April
    // answers 0, one of 9 April goes on to the user's days. A missing row or an empty lock date
    // answers 0 too.
    if (!lock || lock->isNull(0) || !(date < lock->date(0)))
        return 0;
    // A user with several rows gets the largest value; one with no row, or only nulls, gets 0.
    // Callers only ask whether the answer is 0.
    return int(s.db()
                   .scalar(QStringLiteral("SELECT COALESCE(MAX(UNLOCKVOU), 0) FROM %1 WHERE UPPER(USERID) = UPPER(?)")
                               .arg(s.table(tables::USERFILE)),
                           {s.vars.loginUserId})
                   .toLongLong());
}

// The account groups the user may enter vouchers on.
QSet<QString> allowedGroups(const Session& s) {
    // A user without rows gets an empty set, which refuses every code while the group test is on.
    QSet<QString> groups;
    auto q = s.db().query(QStringLiteral("SELECT GROUPDES FROM %1 WHERE UPPER(USERID) = UPPER(?) AND GROUPDES IS "
                                         "NOT NULL")
                              .arg(s.table(tables::VOUUSERFILE)),
                          {s.vars.loginUserId});
    while (q.next())
        groups.insert(q.text(0));
    return groups;
}

// What the line checks read of the masters, once for all the lines.
struct Masters {
    QHash<QString, VoucherParty> parties;
    // Unset and empty differ: unset means the test is off and every code passes, empty means it is
    // on and no code does.
    std::optional<QSet<QString>> allowed;  // only while the group test is on

    // Every code is while the group test is off.
    bool inAllowedGroup(const QString& code) const {
        if (!allowed)
            return true;
        // A code without a party row counts as not allowed. For a new voucher checkLine has
        // already refused such a code as invalid; for a stored voucher this is where it is caught.
        const auto party = parties.constFind(code);
        return party != parties.cend() && allowed->contains(party->group);
    }
};

// The entry screen greys its commands for such a user; its keys reach here all the same.
std::optional<Refusal> checkRight(const Session& s) {
    if (readMenuRights(s).isLocked(QStringLiteral("Voucher Entry")))
        return refuse(QStringLiteral("You are not Allowed to Voucher Entry/Edit!"), kValidate, Icon::Information);
    return std::nullopt;
}

Refusal notInAllowedGroup(int row) {
    return refuse(QStringLiteral("You are not Allowed to Voucher Entry/Edit for this Code!"), kValidate,
                  Icon::Information, row, 1);
}

// Runs a line's tests in a fixed order, so a line with several errors reports the first. An
// unknown type skips the tests that depend on it, and checkVoucher refuses it after the lines. The
// columns answered are 1 code, 3 narration, 4 bank account, 5 cheque, 6 debit and 7 credit.
std::optional<Refusal> checkLine(const Masters& m, const Voucher& v, const std::optional<VoucherType>& type,
                                 const VoucherLine& line) {
    if (!m.parties.contains(line.code))
        return refuseRow(QStringLiteral("Invalid Code"), line, 1);
    if (!m.inAllowedGroup(line.code))
        return notInAllowedGroup(line.row);
    if (line.narration.trimmed().isEmpty())
        return refuseRow(QStringLiteral("Narration can not blank"), line, 3);
    const bool bank = type && type->book == Book::Bank;
    if (v.bankAccountMandatory && bank && line.bankAccount.trimmed().isEmpty() &&
        m.parties.value(line.code).group == QLatin1String("Sundry Debtors/Creditors"))
        return refuseRow(QStringLiteral("Bank A/c No is Mandatory"), line, 4);
    if (type && type->code == QLatin1String("BPV") && v.chequeMandatory && line.cheque.trimmed().isEmpty())
        return refuseRow(QStringLiteral("Cheque No can not blank"), line, 5);
    // PostgreSQL refuses a NUL in text with a driver's error, SQLite cuts the
    // text at it: either way the narration would not be what was typed.
    if (line.narration.contains(QChar(0)))
        return refuseRow(QStringLiteral("Narration can not hold a NUL character"), line, 3);
    if (line.bankAccount.contains(QChar(0)))
        return refuseRow(QStringLiteral("Bank A/c No can not hold a NUL character"), line, 4);
    // The text is measured untrimmed and in UTF-16 units, so surrounding spaces count and a
    // character outside the basic plane counts as two.
    if (line.narration.size() > kNarrationWidth)
        return refuseRow(QStringLiteral("Narration can have at most %1 characters").arg(kNarrationWidth), line, 3);
    if (line.bankAccount.size() > kAccountNumberWidth)
        return refuseRow(QStringLiteral("Bank A/c No can have at most %1 characters").arg(kAccountNumberWidth), line,
                         4);
    if (!chequeOf(line.cheque))
        return refuseRow(QStringLiteral("Invalid Cheque No"), line, 5);
    // Amounts are turned into whole numbers here, so the tests against zero below are exact.
    const auto debit = paiseOf(line.debit);
    if (!debit)
        return refuseRow(QStringLiteral("Invalid Amount"), line, 6);
    const auto credit = paiseOf(line.credit);
    if (!credit)
        return refuseRow(QStringLiteral("Invalid Amount"), line, 7);
    if (type && type->isPayment() && *debit == 0)
        return refuse(QStringLiteral("Debit Amount is Mandatory!"), kValidate, Icon::Information, line.row, 6);
    if (type && type->isReceipt() && *credit == 0)
        return refuse(QStringLiteral("Credit Amount is Mandatory!"), kValidate, Icon::Information, line.row, 7);
    // This tests the text and not the value: a debit of 500 with the credit box empty is refused
    // at column 7, while a typed 0 in that box passes. When both are empty the debit is pointed
    // at.
    if (type && type->isJournal() && (line.debit.trimmed().isEmpty() || line.credit.trimmed().isEmpty()))
        return refuse(QStringLiteral("Both Debit & Credit Amount is Mandatory!"), kValidate, Icon::Information,
                      line.row, line.debit.trimmed().isEmpty() ? 6 : 7);
    // A journal line is one side of an account: posted with both, the
    // ledger would show a debit and a credit the user never meant together.
    if (type && type->isJournal() && *debit != 0 && *credit != 0)
        return refuse(QStringLiteral("A line takes either a Debit or a Credit Amount, not both!"), kValidate,
                      Icon::Information, line.row, 7);
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> checkStoredVoucher(Session& s, const QString& exchange, const QDate& date,
                                          const QStringList& codes) {
    if (auto refusal = checkRight(s))
        return refusal;
    if (IsVoucherDateLocked(s, exchange, date, s.vars.loginUserId))
        return refuse(QString::fromLatin1(kDataLockedMessage), kValidate, Icon::Critical);
    // The party rows and groups are read only when the group test is on for the stored date.
    if (unlockDays(s, exchange, date) != 0) {
        const Masters m{voucherParties(s, codes), allowedGroups(s)};
        // Only codes are given, with no grid row to point at, so the refusal carries row 0.
        for (const QString& code : codes)
            if (!m.inAllowedGroup(code))
                return notInAllowedGroup(0);
    }
    return std::nullopt;
}

// `parties` is filled once the dates and the lock have passed, even if a later test refuses the
// voucher, so its being filled does not mean the voucher passed.
std::optional<Refusal> checkVoucher(Session& s, Voucher& v, QHash<QString, VoucherParty>* parties) {
    if (auto refusal = checkRight(s))
        return refusal;
    Refusal invalidDate = refuse(QStringLiteral("Invalid Date"), kValidate, Icon::Information);
    const QDate date = readDateText(normaliseDateText(v.dateText));
    if (!date.isValid())
        return invalidDate;
    // The bill date is optional: blank passes, but anything typed must read as a date.
    if (!v.billDateText.trimmed().isEmpty() && !readDateText(normaliseDateText(v.billDateText)).isValid())
        return invalidDate;

    if (IsVoucherDateLocked(s, v.exchange, date, s.vars.loginUserId))
        return refuse(QString::fromLatin1(kDataLockedMessage), kValidate, Icon::Critical);

    // May be unset here; the refusal waits until the lines are tested, so a line's error is shown
    // before a missing type.
    const auto type = VoucherType::byDescription(v.typeDescription);
    QStringList codes;
    for (VoucherLine& line : v.lines) {
        // Done before the lookup, because the party rows are searched by this same text: " ab12 "
        // becomes "AB12".
        line.code = line.code.trimmed().toUpper();
        if (!line.code.isEmpty())
            codes << line.code;
    }
    Masters m{voucherParties(s, codes), std::nullopt};
    if (parties)
        *parties = m.parties;
    if (unlockDays(s, v.exchange, date) != 0)
        m.allowed = allowedGroups(s);
    // Lines without a code are passed over, whatever else they hold.
    for (const VoucherLine& line : v.lines)
        if (!line.code.isEmpty())
            if (auto refusal = checkLine(m, v, type, line))
                return refusal;

    if (!type)
        return refuse(QStringLiteral("Voucher Type  is missing"), kError, Icon::Information);
    if (!type->isJournal() && v.bankCashCode.trimmed().isEmpty())
        return refuse(QStringLiteral("Bank/Cash Code is Missing"), kError, Icon::Information);
    // The two sides are summed as integers and must be equal: debits of 500.00 and 250.00 against
    // one credit of 750.00 give 75000 on both sides.
    if (type->isJournal()) {
        qint64 debits = 0, credits = 0;
        for (const VoucherLine& line : v.usedLines()) {
            // Each line's amounts were checked with it above.
            debits += paiseOf(line.debit).value_or(0);
            credits += paiseOf(line.credit).value_or(0);
        }
        if (debits != credits)
            return refuse(QStringLiteral("Amount Doesn't match"), kError, Icon::Information);
        // Balanced at nothing: it would post ledger lines of 0 and 0.
        if (debits == 0 && !v.usedLines().isEmpty())
            return refuse(QStringLiteral("Voucher Amount can not be Zero!"), kValidate, Icon::Information,
                          v.usedLines().first().row, 6);
    }
    if (type->isPayment() && v.instrumentType.trimmed().isEmpty())
        return refuse(QStringLiteral("Instr Type  is missing"), kError, Icon::Information);
    if (type->isPayment() && v.reason.trimmed().isEmpty())
        return refuse(QStringLiteral("Reason Type  is missing"), kError, Icon::Information);
    // Unlike the narration, the settlement is measured without its surrounding spaces.
    if (v.settlement.trimmed().size() > kSettlementWidth)
        return refuse(QStringLiteral("Settlement No can have at most %1 characters").arg(kSettlementWidth), kValidate,
                      Icon::Information);

    return checkFinancialYear(s, date);
}

std::optional<Refusal> checkFinancialYear(const Session& s, const QDate& date) {
    // One row is read, that of the exchange sorting first, and its year applies to vouchers of all
    // exchanges. Both end dates belong to the year; without a row every date is refused.
    const auto year = s.db().queryRow(
        QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1 ORDER BY EXCHANGE").arg(s.table(tables::CUPARA)));
    if (!year || date < year->date(0) || year->date(1) < date)
        return refuse(QStringLiteral("Voucher Date should be in Financial Year!"), kValidate, Icon::Information);
    return std::nullopt;
}

// Serves a voucher whose date is the only thing newly given, as when copyVoucher brings a stored
// voucher to another date.
std::optional<Refusal> checkNewVoucherDate(Session& s, const QString& exchange, const QDate& date) {
    if (auto refusal = checkRight(s))
        return refusal;
    if (IsVoucherDateLocked(s, exchange, date, s.vars.loginUserId))
        return refuse(QString::fromLatin1(kDataLockedMessage), kValidate, Icon::Critical);
    return checkFinancialYear(s, date);
}

}  // namespace velto::accounts
