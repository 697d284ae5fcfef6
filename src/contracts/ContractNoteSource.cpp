#include "ContractNoteSource.h"

#include "NoteNumbers.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

#include <algorithm>

namespace velto::contracts {

namespace {

const char* const kBillColumns[] = {"BROK", "STAX",      "NSETAX",   "STAX_TURN", "STAMP", "STAX_STAMP",
                                    "TAX1", "STAX_TAX1", "TAX2",     "STAX_TAX2", "TAX3",  "STAX_TAX3",
                                    "TAX4", "SBC_STAX",  "KKC_STAX", "CGST",      "SGST",  "IGST",
                                    "UTT",  "TOT",       "NETAMT"};

QVariantMap columns(const db::Row& row, int from, const QStringList& names) {
    QVariantMap map;
    for (int i = 0; i < names.size(); ++i)
        map.insert(names[i], row.value(from + i));
    return map;
}

// NULLs after every text; texts by their code units, which is byte order for the codes and names we hold.
int compareNullsLast(const QString& a, const QString& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? 1 : -1);
    return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

bool noteTradeBefore(const NoteTrade& a, const NoteTrade& b) {
    if (const int c = compareNullsLast(a.orderTime, b.orderTime))
        return c < 0;
    if (const int c = compareNullsLast(a.secName, b.secName))
        return c < 0;
    return a.serial < b.serial;
}

void sortNoteTrades(QList<NoteTrade>& trades) { std::stable_sort(trades.begin(), trades.end(), noteTradeBefore); }

double noteTradeTotal(double quantity, double price, const QVariant& refPrice, const QVariant& multiplier) {
    // A cross-currency contract is quoted in dollars: its amount is in
    // rupees at the reference rate, as the bill reckons it.
    const double amountPrice = roundDecimal(price * (refPrice.isNull() ? 1.0 : refPrice.toDouble()), 4);
    return roundDecimal(0 - tradeValue(amountPrice, quantity, multiplier), 6);
}

QString noteSecurityName(const QString& instrument, const QString& securityName, const QVariant& strike,
                         const QString& optionType) {
    if (instrument.left(3) == QLatin1String("FUT"))
        return securityName;
    return securityName + QLatin1Char('-') + (strike.isNull() ? QString() : databaseNumberText(strike.toDouble())) +
           QLatin1Char('-') + optionType;
}

ContractNoteSource::ContractNoteSource(Session& s, NoteDaySelection selection, QVariantMap para, double staxRate)
    : s_(s), sel_(std::move(selection)), para_(std::move(para)), staxRate_(staxRate) {
    readRegister();
    readBills();
    readLedger();
    openTrades();
}

void ContractNoteSource::readRegister() {
    static const QStringList party{"PAR_CODE", "PAR_NAME", "PAR_ADD1", "PAR_ADD2", "PAR_ADD3", "PAR_ADD4",
                                   "CITY",     "STATE",    "PINCODE",  "ITAXNO",   "EMAILNO"};
    static const QStringList branch{"ADD1", "ADD2", "ADD3", "ADD4", "PHNOS", "FAX"};
    db::Params params{sel_.exchange, sel_.day, sel_.exchange};
    QString filter;
    if (!sel_.client.isEmpty()) {
        filter = QStringLiteral(" AND c.PARTY_CD = ?");
        params.add(sel_.client);
    } else if (!sel_.branch.isEmpty()) {
        filter = QStringLiteral(" AND m.BRANCHIND = ?");
        params.add(sel_.branch);
    }
    const NoteTables t = noteTables(sel_.custodial);
    db::Query q = s_.db().query(
        QStringLiteral(
            "SELECT c.PARTY_CD, c.CONTNO, c.PDATE, f.PARTY_CD, f.SHORTCODE, b.CODE, "
            "b.ADD1, b.ADD2, b.ADD3, b.ADD4, b.PHNOS, b.FAX, m.%1 FROM %2 c JOIN %3 m ON m.PAR_CODE = c.PARTY_CD "
            "LEFT JOIN %4 f ON f.PARTY_CD = c.PARTY_CD AND f.EXCHANGE = ? "
            "LEFT JOIN %5 b ON b.CODE = COALESCE(m.BRANCHIND, 'HO') "
            "WHERE c.PDATE = ? AND c.EXCHANGE = ?%6 ORDER BY %7")
            .arg(party.join(QStringLiteral(", m.")), s_.table(t.notes), s_.table(tables::CUPARTYMST),
                 settingsJoinSql(s_, {QStringLiteral("SHORTCODE")}), s_.table(tables::BRANCHMST), filter,
                 s_.db().dialect().binaryText(QStringLiteral("c.PARTY_CD"))),
        params);
    while (q.next()) {
        const db::Row row = q.row();
        // A branch code held twice in the branch master still gives one note.
        if (!register_.isEmpty() && register_.last().client == row.text(0))
            continue;
        ContractNoteData note;
        note.client = row.text(0);
        note.contNo = row.text(1);
        note.contDate = row.date(2);
        note.shortCode = row.value(4);
        note.hasBranch = !row.isNull(5);
        note.branch = columns(row, 6, branch);
        note.party = columns(row, 12, party);
        note.day = sel_.day;
        note.exchange = sel_.exchange;
        note.para = para_;
        note.staxRate = staxRate_;
        register_ << note;
    }
}

// A selective run's one client, on `column`: his bills, ledger lines and
// trades found by the day's indexes, not the day's read and passed over.
BoundQuery ContractNoteSource::ofClient(const QString& column) const {
    if (sel_.client.isEmpty())
        return {};
    return {QStringLiteral(" AND %1 = ?").arg(column), {sel_.client}};
}

void ContractNoteSource::readBills() {
    QStringList sums;
    for (const char* column : kBillColumns)
        sums << QStringLiteral("SUM(COALESCE(%1, 0))").arg(QLatin1String(column));
    const BoundQuery client = ofClient(QStringLiteral("CLIENTID"));
    db::Query q = s_.db().query(QStringLiteral("SELECT CLIENTID, %1 FROM %2 WHERE BDATE = ? AND EXCHANGE = ?%3 "
                                               "GROUP BY CLIENTID")
                                    .arg(sums.join(QStringLiteral(", ")), s_.table(tables::CUBILL), client.sql),
                                db::Params{sel_.day, sel_.exchange}.append(client.params));
    while (q.next()) {
        QVariantMap map;
        int i = 1;
        for (const char* column : kBillColumns)
            map.insert(QString::fromLatin1(column), q.value(i++));
        bills_.insert(q.text(0), map);
    }
}

void ContractNoteSource::readLedger() {
    // The day's bills: lines of a bill number dated by their trade day (a
    // line posted on the day without either is no bill of it).
    const BoundQuery client = ofClient(QStringLiteral("PARTY_CD"));
    db::Query q = s_.db().query(
        QStringLiteral(
            "SELECT PARTY_CD, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 WHERE TR_DATE = ? "
            "AND EXCHANGE = ? AND TRN_TYPE = 'F' AND TRN_FLAG = 'S' AND BILLNO IS NOT NULL%2%3 GROUP BY PARTY_CD")
            .arg(s_.table(tables::PARTYTRN),
                 sel_.withoutOptionMtm ? QStringLiteral(" AND BILLNO NOT LIKE 'OPTMTM%'") : QString(), client.sql),
        db::Params{sel_.day, sel_.exchange}.append(client.params));
    while (q.next())
        ledger_.insert(q.text(0), q.value(1));
}

void ContractNoteSource::openTrades() {
    const NoteTables t = noteTables(sel_.custodial);
    // A trade of no status is an ordinary one, numbered and printed as such.
    const QString broughtCarried = QStringLiteral("COALESCE(t.TRADESTATUS, 'XX') IN ('BF', 'CF')");
    const BoundQuery client = ofClient(QStringLiteral("t.CLIENTCODE"));
    // The register is not joined: next() meets the trades with the register's
    // clients in the same order and passes over a client without a note, where
    // the join looked each of the day's trades up in the register.
    trades_.emplace(s_.db().query(
        QStringLiteral("SELECT t.CLIENTCODE, t.ORDERNO, t.ORDER_TIME, t.TRADENO, CASE WHEN %1 THEN t.TRADESTATUS "
                       "ELSE t.TRADE_TIME END, t.INSTRUMENT_TYPE, t.SECURITYNAME, t.STRIKEPRICE, t.OPTIONTYPE, "
                       "t.TRN_QTY, t.TRADEPRICE, t.REF_PRICE, t.MULTIPLIER, t.TRN_BROK, t.TRN_SLNO "
                       "FROM %2 t WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ?%3%5 ORDER BY %4")
            .arg(broughtCarried, s_.table(t.trades),
                 sel_.broughtCarried ? QString() : QStringLiteral(" AND NOT (%1)").arg(broughtCarried),
                 s_.db().dialect().binaryText(QStringLiteral("t.CLIENTCODE")), client.sql),
        db::Params{sel_.day, sel_.exchange}.append(client.params)));
    if (!trades_->next())
        trades_.reset();
}

NoteTrade ContractNoteSource::trade(const db::Query& q, QByteArray& texts) {
    NoteTrade t;
    // Typed reads: a day's million trades are read on the thread that owns
    // the connection, which every layout thread waits on.
    const auto number = [&q](int column) { return q.isNull(column) ? QVariant() : QVariant(q.number(column)); };
    const auto held = [&q, &texts](int column) {
        const QByteArrayView bytes = q.bytes(column);
        if (bytes.isNull())
            return HeldText();
        const HeldText text{texts.size(), bytes.size()};
        texts.append(bytes);
        return text;
    };
    // The numbers stay values, printed as text where they are laid out.
    t.orderNo = q.value(1);
    t.tradeNo = q.value(3);
    t.book = {held(5), held(6), held(8), held(2), held(4), number(7), number(11), number(12)};
    t.quantity = q.number(9);
    t.price = q.number(10);
    t.brokerage = number(13);
    t.serial = q.integer(14);
    return t;
}

namespace {

QString textOf(const QByteArray& texts, HeldText held) {
    if (held.from < 0)
        return {};
    // Empty text is text, not NULL: it sorts before the trades without any.
    return held.size == 0 ? QString(QLatin1StringView(""))
                          : QString::fromUtf8(texts.constData() + held.from, held.size);
}

}  // namespace

void finishNoteTrades(ContractNoteData& note) {
    const QByteArray& texts = note.heldTexts;
    for (NoteTrade& t : note.trades) {
        const NoteTradeBook& b = t.book;
        t.orderTime = textOf(texts, b.orderTime);
        t.tradeTime = textOf(texts, b.tradeTime);
        t.secName = noteSecurityName(textOf(texts, b.instrument), textOf(texts, b.securityName), b.strike,
                                     textOf(texts, b.optionType));
        t.buySale = t.quantity > 0 ? QStringLiteral("BUY") : QStringLiteral("SELL");
        t.total = noteTradeTotal(t.quantity, t.price, b.refPrice, b.multiplier);
        t.book = {};
    }
    note.heldTexts = {};
    sortNoteTrades(note.trades);
}

bool ContractNoteSource::next(ContractNoteData& note) {
    if (!nextInBookOrder(note))
        return false;
    finishNoteTrades(note);
    return true;
}

bool ContractNoteSource::nextInBookOrder(ContractNoteData& note) {
    if (position_ >= register_.size())
        return false;
    note = register_[position_++];
    // The codes are compared as the engine holds them, in the bytes the
    // query orders them by, without a text made for each trade.
    const QByteArray client = note.client.toUtf8();
    while (trades_) {
        db::Query& q = *trades_;
        const int order = q.bytes(0).compare(client);
        if (order > 0)
            break;
        if (order == 0)
            note.trades << trade(q, note.heldTexts);
        if (!q.next())
            trades_.reset();
    }
    const auto bill = bills_.constFind(note.client);
    note.bills.present = bill != bills_.constEnd();
    if (note.bills.present)
        note.bills.sums = *bill;
    note.ledgerNet = ledger_.value(note.client);
    return true;
}

}  // namespace velto::contracts
