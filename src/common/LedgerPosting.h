#pragma once

#include "DataLock.h"
#include "Session.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <optional>
#include <stdexcept>

// The one door into the books: every row of the ledger (PARTYTRN) and of the
// stock ledger (CUSTOCKTRN) is written here, inside the caller's transaction.
//
//     db::Transaction work(s.db());
//     LedgerJournal journal(s, work);
//     journal.add(clientLines);   // the steps of a run add their lines
//     journal.add(chargeLines);   // under one entry key
//     journal.close();            // checked, numbered and written, or refused
//     work.commit();
//
// Each entry is checked per exchange in paise over its ledger and stock lines
// together (stock amounts keep their four decimals, compared rounded to
// paise); an entry that does not balance refuses the whole journal and
// nothing is written. No line is written on or removed from a date locked
// for the logged-in user (DateLocked, before anything is written): a
// posting checks the lock itself only to refuse before a long run. A
// one-off posting is a journal of one entry (postLedgerEntry).
namespace velto {

// How the lines of an entry are numbered (CONTROLNO).
enum class ControlNumbers {
    PerEntry,  // one new number for the whole entry
    PerGroup,  // one new number for each group of lines (`group` of the line)
    Given,     // the entry's `controlNo`: a voucher released under the number it got when saved
    None,      // bill and charge lines, found by their bill number
    // Each line's own `controlNo` as the caller drew it: a delivery's client
    // side under one number and its other side under the next.
    EachLine,
};

// The stock ledger's column that marks the one-sided own-code mirror lines
// ("Y"): sums of a day's lines that must balance leave them out.
inline constexpr char kOneSidedStockColumn[] = "ONESIDED";

// What kind of entry it is. Only the listed one-sided kinds go in without
// contra lines.
enum class EntryKind {
    Balanced,  // debits equal credits per exchange
    // An account's balance brought forward (TRN_TYPE "O"): replaces its
    // opening line of the exchange and day, whatever the narration's case.
    OpeningBalance,
    OwnStockMirror,  // the member's own-code mirror lines of the stock ledger
    // The day's brokerage moved from the clients' bill lines to the brokerage
    // accounts: its contra is the brokerage inside the clients' net bill
    // lines, so the bill postings check the day's balance over all legs.
    BrokerageTransfer,
};

// One line of the ledger, its amounts as given (negative ones allowed where
// a posting writes them, margin reversals say); the door rounds them to paise.
struct LedgerLine {
    QString account;  // PARTY_CD
    QString exchange;
    QString segment;
    QString narration;
    QString billNo;
    QDate valueDate;  // the entry's date when not set
    double debit = 0;
    double credit = 0;
    QString tranType;      // TRN_TYPE
    QString group;         // the numbering group (ControlNumbers::PerGroup)
    double controlNo = 0;  // as written; 0 for none
    // Written as given; postings that have no use for them leave them empty.
    QString secondBillNo;    // SBILLNO
    QString tranFlag;        // TRN_FLAG
    QString counterAccount;  // ETAX_CLIENT: the account on the other side of the line
    QString posted;          // POSTED
    QString userId;          // USERID
    QString branchCode;      // BRANCHCODE
    QString chequeNo;        // CHQNO, text: margin postings write codes there
    QString settlement;      // SETTNO
    QString scripCode;       // SCRIPCD: what the line is of, for readers that pick lines by it
    QDate tradeDate;         // TR_DATE: the trading day the line comes from
    QString reason;          // REASON
    QString instrumentType;  // INSTR_TYPE
    // QTY, RATE, MKT_RATE, BROK, STAX and TRNSLNO written as 0 rather than left empty.
    bool zeroTradeColumns = false;
    // BROK as given: the taxable value a GST line was charged on.
    std::optional<double> brokerage = {};
    // What a delivery or trade line is of (QTY, MKT_RATE) and the charges it
    // carries (STAX, WNSETAX, STAMP, SALESTAX, PREMDISC), as given; a line
    // without them leaves them empty, or 0 under zeroTradeColumns. A
    // journal names SALESTAX, PREMDISC, WNSETAX, STAMP and OTHERCODE only
    // when one of its lines carries them, so that a ledger of an older
    // installation that lacks the delivery columns still takes the others.
    std::optional<double> quantity = {};
    std::optional<double> marketRate = {};
    std::optional<double> serviceTax = {};
    std::optional<double> turnoverTax = {};  // WNSETAX
    std::optional<double> stamp = {};
    std::optional<double> salesTax = {};
    std::optional<double> premium = {};  // PREMDISC: premium or discount
    QString otherCode = {};              // OTHERCODE: the other party's code
    // Who wrote the line, and where (CHNGDATE, CHNGTIME "HH24:MI:SS", MACHINEIP).
    QDate changeDate = {};
    QString changeTime = {};
    QString machineIp = {};
    // The client's branch and the GST states of the client and of the
    // dealing branch (BRCODE, CLIENT_STATECD, DEALING_STATECD, DEALING_BRCODE).
    QString clientBranch = {};
    QString clientState = {};
    QString dealingState = {};
    QString dealingBranch = {};
};

// One line of the stock ledger: amounts to four decimals.
struct StockLine {
    QString client;  // CLIENTCODE
    QString exchange;
    QString symbol;
    QDate expiry;
    QString instrumentType;
    QString trxType;
    QString narration;
    QString billNo;
    QDate valueDate;  // the entry's date when not set
    double debit = 0;
    double credit = 0;
    double closingRate = 0;
    double multiplier = 0;
    QString group;
    double controlNo = 0;  // as written; 0 for none
    // A delivery's goods: the quantity received (RECVD) or delivered
    // (DELVRD) and its brokerage (BROK), empty when not given.
    std::optional<double> received = {};
    std::optional<double> delivered = {};
    std::optional<double> brokerage = {};
    // WDATE of this line, the entry's date when not set: a delivery's goods
    // move on the delivery date while its ledger lines fall on the posting
    // date, and still balance each other as one entry.
    QDate date = {};
};

// The voucher file's copy of an entry (VOUFILE, under the ledger's owner):
// one row per ledger line, the account as CLIENTCODE, the entry's date as
// VOUDATE and the server's date and time of the posting as ENTRYDATE. A
// journal posted at once carries its number (VoucherNumbers.h).
struct VoucherCopy {
    QString type;                                 // VOUTYPE
    QString number = QStringLiteral("UnPosted");  // VOUNO
    QString userId;
    // The marks by which a posting finds its own vouchers again (FLAG,
    // SETTNO); only a journal whose copies carry them names the columns.
    QString flag = {};
    QString settlement = {};
};

struct LedgerEntry {
    // Lines added under one key make one entry, whichever step added them.
    QString key;
    QDate date;  // WDATE
    EntryKind kind = EntryKind::Balanced;
    ControlNumbers numbering = ControlNumbers::PerEntry;
    double controlNo = 0;  // ControlNumbers::Given
    // Refuse a negative debit or credit.
    bool noNegativeSide = false;
    QList<LedgerLine> lines;
    QList<StockLine> stock;
    std::optional<VoucherCopy> voucher;
};

// An entry refused because its debits and credits differ: its lines, the
// difference (debits less credits, in paise) of each exchange that is out,
// and that exchange's debits and credits (in paise).
class UnbalancedEntry : public std::runtime_error {
public:
    struct Totals {
        qint64 debits = 0;
        qint64 credits = 0;
    };
    UnbalancedEntry(QString key, QList<LedgerLine> lines, QList<StockLine> stock, QMap<QString, qint64> differences,
                    QMap<QString, Totals> totals = {});
    const QString& key() const { return key_; }
    const QList<LedgerLine>& lines() const { return lines_; }
    const QList<StockLine>& stock() const { return stock_; }
    const QMap<QString, qint64>& differences() const { return differences_; }
    const QMap<QString, Totals>& totals() const { return totals_; }

private:
    QString key_;
    QList<LedgerLine> lines_;
    QList<StockLine> stock_;
    QMap<QString, qint64> differences_;
    QMap<QString, Totals> totals_;
};

// A staged line the books cannot take: no account, or a negative side where
// the posting asked for none.
class RefusedLine : public std::runtime_error {
public:
    explicit RefusedLine(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Further ledger columns a set-based statement may give (the margin
// postings' dates, codes and marks, the audit columns, the bill postings'
// branch, states and the charges a bill line carries, the marks a reversal
// copies from the line it reverses, the GST invoice of a charge line, the
// settlement mark and line number of an interest posting).
inline const QStringList kSelectableLedgerColumns{QStringLiteral("TR_DATE"),        QStringLiteral("ETAX_CLIENT"),
                                                  QStringLiteral("TRN_FLAG"),       QStringLiteral("CHQNO"),
                                                  QStringLiteral("MARGINFLAG"),     QStringLiteral("SCRIPCD"),
                                                  QStringLiteral("MTYPE"),          QStringLiteral("USERID"),
                                                  QStringLiteral("CHNGDATE"),       QStringLiteral("CHNGTIME"),
                                                  QStringLiteral("MACHINEIP"),      QStringLiteral("BRCODE"),
                                                  QStringLiteral("CLIENT_STATECD"), QStringLiteral("DEALING_STATECD"),
                                                  QStringLiteral("DEALING_BRCODE"), QStringLiteral("BROK"),
                                                  QStringLiteral("STAX"),           QStringLiteral("WNSETAX"),
                                                  QStringLiteral("STAMP"),          QStringLiteral("STAXTURN"),
                                                  QStringLiteral("POSTED"),         QStringLiteral("CBILLNO"),
                                                  QStringLiteral("SBILLNO"),        QStringLiteral("GSTNO"),
                                                  QStringLiteral("GSTBILLNO"),      QStringLiteral("GST_TAXABLE_AMT"),
                                                  QStringLiteral("P_CGST"),         QStringLiteral("P_SGST"),
                                                  QStringLiteral("P_IGST"),         QStringLiteral("P_UTT"),
                                                  QStringLiteral("GSTREG_NO"),      QStringLiteral("QTY"),
                                                  QStringLiteral("RATE"),           QStringLiteral("MKT_RATE"),
                                                  QStringLiteral("SETTNO"),         QStringLiteral("TRNSLNO")};

// Stored rows of the books a removal takes, each table by a condition over
// its own columns (empty: none of that table), naming the table, where it
// must, as readers do (the session's table()).
struct BookRows {
    QString ledger = {};  // over PARTYTRN
    db::Params ledgerParams = {};
    QString stock = {};  // over CUSTOCKTRN
    db::Params stockParams = {};
};

// What a change in place assigns to the rows of each table (empty: that
// table is left alone), its values bound before the rows' own.
struct BookChange {
    QString ledger = {};  // over PARTYTRN
    db::Params ledgerParams = {};
    QString stock = {};  // over CUSTOCKTRN
    db::Params stockParams = {};
};

// A removal refused because it would leave part of a posting behind.
class PartialRemoval : public std::runtime_error {
public:
    explicit PartialRemoval(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// What the door checks of the lines a statement stages, beside the balance
// of their entries.
struct StagedLines {
    // Balanced; OpeningBalance (ledger lines only, TRN_TYPE "O"): each
    // replaces the account's opening line of its exchange and day; or
    // OwnStockMirror (stock lines only): written without contra.
    EntryKind kind = EntryKind::Balanced;
    bool noNegativeSide = false;  // refuse a negative debit or credit
};

// The journal of one run, inside the caller's open transaction.
class LedgerJournal {
public:
    // Throws std::logic_error when the transaction is not open on the
    // session's connection. Its lines answer to the data lock under `lock`:
    // a voucher of the lock date itself is still taken.
    LedgerJournal(const Session& s, db::Transaction& transaction, LockRule lock = LockRule::Postings);

    // Stages the entry; lines under a key already staged join that entry
    // (whose date, kind and numbering must then agree). Throws
    // std::invalid_argument for a line no posting may write.
    void add(LedgerEntry entry);

    // The session's table for the lines that statements stage (see
    // addSelected); made before the transaction opens, as schema changes are.
    static void prepare(const Session& s);
    // Stages the rows of one set-based statement: `select` gives, in this
    // order, ENTRYKEY, WDATE, PARTY_CD, EXCHANGE, SEGMENT, NARR, BILLNO,
    // VALUE_DATE, DEBIT, CREDIT, TRN_TYPE, CONTROLNO, its amounts rounded as
    // stored, then the `more` columns of kSelectableLedgerColumns it names.
    // It is one SELECT (a WITH clause before it is allowed, a UNION only
    // inside brackets): the journal adds its own column to it. Their
    // entries are checked by one query when the journal closes, a
    // line without an account refused. Answers the rows staged.
    int addSelected(const QString& select, const db::Params& params = {}, const QStringList& more = {},
                    StagedLines how = {});
    // The same for stock-ledger lines: `select` gives ENTRYKEY, WDATE,
    // CLIENTCODE, EXCHANGE, SYMBOL, EXPIRYDATE, INSTRUMENT_TYPE, TRXTYPE,
    // NARR, BILLNO, VALUE_DATE, DEBIT, CREDIT (to four decimals), MULTIPLIER
    // and BROK; their entries balance with the ledger lines of the same key.
    int addSelectedStock(const QString& select, const db::Params& params = {}, StagedLines how = {});

    // Checks every entry, draws the control numbers and writes the lines in a
    // fixed number of statements. Throws DateLocked or UnbalancedEntry,
    // writing nothing, when a line falls on a locked date or an entry does
    // not balance. Answers the entries as written.
    QList<LedgerEntry> close();

    // Removes stored rows of the books, whole postings only, so that every
    // posting left stays as balanced as it went in. A stored posting is its
    // lines of one exchange under one control number or, unnumbered (bill,
    // charge and transfer lines), its lines of one exchange, entry date,
    // value date and bill number. Throws PartialRemoval, removing nothing,
    // when the rows take part of one. Lines of the one-sided kinds stand
    // alone (an opening balance, the day's brokerage transfer) and are
    // removed as asked. Throws DateLocked, removing nothing, when a row
    // falls on a locked date. Answers the rows removed.
    int remove(const BookRows& rows, EntryKind kind = EntryKind::Balanced);

    // Changes stored rows of the books in place, as `rows` selects them and
    // `change` assigns (a side turned, a line given to another account).
    // Throws DateLocked, changing nothing, when a row falls on a locked
    // date, as a removal does. A row moved to another date or exchange is
    // removed and posted anew, never changed: std::invalid_argument.
    // Answers the rows changed.
    int change(const BookRows& rows, const BookChange& change);

    // A new control number for a voucher's save.
    double drawControlNumber();

private:
    // The books' own tables, which the door alone names.
    static constexpr const schema::Table& written(const schema::BooksTable& books) { return books.writable(); }
    // A removal's or change's text, which names the books as readers do
    // (a row of the statement's own table, say), over the table itself.
    static QString onTable(const Session& s, const schema::BooksTable& books, const QString& text);
    // The user's locks, read once when the journal first needs them.
    const DataLocks& locks();

    const Session& s_;
    db::Transaction& transaction_;
    LockRule lockRule_;
    std::optional<DataLocks> locks_;
    QList<LedgerEntry> entries_;
    QHash<QString, qsizetype> byKey_;
    bool selected_ = false;
    bool selectedStock_ = false;
    bool selectedOpenings_ = false;  // opening balances among the staged lines
    QStringList selectedMore_;       // the further columns the staged rows give
    bool closed_ = false;
};

// A journal of one entry.
LedgerEntry postLedgerEntry(const Session& s, db::Transaction& transaction, LedgerEntry entry,
                            LockRule lock = LockRule::Postings);

}  // namespace velto
