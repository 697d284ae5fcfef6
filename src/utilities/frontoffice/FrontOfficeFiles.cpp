/*
 * Writes the front office's text files out of the company's tables: client uploads, deposits and
 * the party master here, positions through writePositionFile. An export first settles whatever can
 * refuse it, then runs one query, turns its rows into lines as they are read, and commits the
 * writer last, so that a refusal found on the way returns before the commit. The outcome goes back
 * as a RunResult, which carries both the row count and the message for the user. Balances stay
 * whole paise until appendAmount writes them as text. The client upload also depends on the
 * initial password, which two functions here keep protected in the settings file.
 */
#include "FrontOfficeFiles.h"
#include "platform/files/FileModes.h"

#include "common/CompanySwitch.h"
#include "common/LedgerAmounts.h"
#include "common/SettingsRows.h"
#include "platform/db/Identifier.h"
#include "platform/files/Files.h"
#include "platform/format/Csv.h"
#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"
#include "platform/settings/SettingsFile.h"
#include "utilities/MasterExports.h"

#include <QDir>
#include <QFile>

#include <iterator>

namespace velto::utilities::frontoffice {

namespace {

const QString kIniName = QStringLiteral("velto.ini");
// Section, key and place of the stored password in one setting: initialPassword and
// setInitialPassword both go through it, so that what one protects the other finds and can reveal.
const secrets::places::Setting& kPassword = secrets::places::kFrontOfficePassword;

ui::Message message(const QString& title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {title, text, icon, ui::Buttons::Ok};
}

RunResult done(const QString& text, qint64 rows) {
    RunResult r;
    r.outcome = Outcome::Done;
    r.rows = rows;
    r.message = message(QStringLiteral("Message"), text);
    return r;
}

// Leaves `rows` at its default; callers tell a refusal by the outcome, not by a count of zero,
// since some exports finish as Done with no rows.
RunResult refused(const ui::Message& m) {
    RunResult r;
    r.outcome = Outcome::Refused;
    r.message = m;
    return r;
}

// An amount in paise in its shortest plain decimal, as `number` writes the
// rupees, straight from the integer, appended to `text`: a deposit file
// formats one per account into the line it builds.
void appendAmount(QString& text, qint64 paise) {
    // Negated as unsigned, because the lowest qint64 has no positive counterpart and negating it
    // signed would overflow.
    const quint64 magnitude = paise < 0 ? 0 - quint64(paise) : quint64(paise);
    if (paise < 0)
        text += QLatin1Char('-');
    // Room enough: the largest magnitude divided by 100 has 17 digits.
    char16_t digits[20];
    char16_t* first = std::end(digits);
    // Digits are filled in from the back, lowest first. The test for the end stands after the
    // write, so that amounts below one rupee still get their "0": 5 paise becomes "0.05".
    for (quint64 rupees = magnitude / 100;; rupees /= 10) {
        *--first = char16_t(u'0' + rupees % 10);
        if (rupees < 10)
            break;
    }
    text.append(reinterpret_cast<const QChar*>(first), std::end(digits) - first);
    // Whole rupees get no decimal point, and a closing zero is dropped: 12300 gives "123", 12350
    // gives "123.5", 12305 gives "123.05" and -12345 gives "-123.45".
    if (const int cents = int(magnitude % 100); cents != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(char('0' + cents / 10));
        if (cents % 10 != 0)
            text += QLatin1Char(char('0' + cents % 10));
    }
}

QString amount(qint64 paise) {
    QString text;
    appendAmount(text, paise);
    return text;
}

// Each account's balance up to the day, non-zero ones only: `select` the
// grouped columns, `from` the joins and conditions after the date's.
template <typename Each>
qint64 readBalances(const Session& s, const QString& select, const QString& from, const QString& group,
                    const db::Params& params, Each each) {
    // The sum is in paise, an integer, so the comparison with zero in HAVING is exact. It is
    // selected after the grouped columns: with one of them `each` reads it at index 1, with two at
    // index 2. `params` must follow the order of the question marks in `from`.
    const QString balance = balancePaiseSql(s.db().dialect(), QStringLiteral("T"));
    db::Query q = s.db().query(QStringLiteral("SELECT %1, %2 FROM %3 T %4 GROUP BY %5 HAVING %2 <> 0")
                                   .arg(select, balance, s.table(tables::PARTYTRN), from, group),
                               params);
    qint64 rows = 0;
    for (; q.next(); ++rows)
        each(q);
    // Counts balances, not lines: a caller that writes two lines for an account still reports one.
    return rows;
}

// The name is put in capitals before the comparison, so patterns are given in capitals too.
bool companyIs(const Session& s, const char* pattern) {
    return matchesPattern(s.vars.companyName.toUpper(), QString::fromLatin1(pattern));
}

}  // namespace

// exportClientList filters on this column, so its statement needs the step applied first.
QList<schema::Step> frontOfficeSteps() {
    // Older installations kept the flag with the FT list; empty counts as active.
    return {schema::addColumn(0, QStringLiteral("CLIENT_LIST"), QStringLiteral("ACTIVE VARCHAR2(1)"))};
}

QString initialPassword(const QString& applicationFolder) {
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(kIniName));
    return secrets::reveal(ini.value(QLatin1String(kPassword.section), QLatin1String(kPassword.key)),
                           kPassword.place());
}

// Takes the password as given; exportClientList puts it through initialPasswordRefusal before use.
void setInitialPassword(const QString& applicationFolder, const QString& password) {
    const QString path = QDir(applicationFolder).filePath(kIniName);
    // The present settings are read first and written back whole, so that setting the password
    // does not lose the others.
    auto ini = settings::SettingsFile::read(path);
    ini.setValue(QLatin1String(kPassword.section), QLatin1String(kPassword.key),
                 secrets::protect(password, kPassword.place()));
    ini.writePrivate(path);
}

// `path` comes without its extension, which is added here after the path has been checked. A
// refusal of writePositionFile is passed on with its own message. A file with no positions still
// counts as done, unlike in exportFtPositions.
RunResult exportPositions(const Session& s, const PositionExport& e, const QString& path) {
    if (const std::optional<ui::Message> refusal = exportPathRefusal(path))
        return refused(*refusal);
    const QString file = path + QStringLiteral(".txt");
    RunResult written = writePositionFile(s, e, file);
    if (written.outcome == Outcome::Refused)
        return written;
    return done(QStringLiteral("Position Successfully Exorted At ") + file, written.rows);
}

// `file` is the full name and is used unchanged. No rows is a refusal here, and the layout decides
// only how the messages are worded.
RunResult exportFtPositions(const Session& s, const PositionExport& e, const QString& file) {
    const bool ft = e.layout != PositionLayout::Hyq && e.layout != PositionLayout::Dealer;
    RunResult written = writePositionFile(s, e, file);
    if (written.outcome == Outcome::Refused)
        return written;
    if (written.rows == 0)
        return refused(
            ft ? message(QStringLiteral("Message"), QStringLiteral("No Position Found"))
               : message(QStringLiteral("Validate"), QStringLiteral("No Position to Export"), ui::Icon::Critical));
    return done(ft ? QStringLiteral("Successfully Exported File : ") + file
                   : QStringLiteral("Position File Exported Successfully"),
                written.rows);
}

std::optional<ui::Message> initialPasswordRefusal(const QString& password) {
    if (password.isEmpty())
        return message(QStringLiteral("Validate"),
                       QStringLiteral("The initial front-office password is not set: set it with "
                                      "velto --set-frontoffice-password."),
                       ui::Icon::Warning);
    // clientUploadRecord puts the password into its field unaltered, unlike the texts from the
    // tables. A password that layoutText would change is therefore refused here: a "|" inside it
    // would shift the fields after it, and a line end would break the record in two.
    if (format::layoutText(password, QLatin1Char('|')) != password ||
        !files::UnwrittenLetters(kClientUploadEncoding).holds(password))
        return message(QStringLiteral("Validate"),
                       QStringLiteral("The initial front-office password holds a \"|\", a line end or a letter "
                                      "the client upload's code page (Windows-1252) has no place for: set another "
                                      "with velto --set-frontoffice-password."),
                       ui::Icon::Warning);
    return std::nullopt;
}

// Builds one client's line from the current row of exportClientList's query, whose column order it
// relies on. `fields` must be at least 57, the highest position filled below. Letters the encoding
// cannot hold are only noted in `unwritten`; the caller decides about them after the last row.
QString clientUploadRecord(const db::Query& q, const QString& password, int exchangeNumber, int fields,
                           files::UnwrittenLetters& unwritten) {
    // In the order of the SELECT list, as the same index picks both the value and the name noted
    // with it; a change to one needs the other changed too.
    static const QString kColumns[] = {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"),
                                       QStringLiteral("PINCODE"),  QStringLiteral("GROUPCD"),
                                       QStringLiteral("BRANCH"),   QStringLiteral("GROUPADMIN")};
    const QString code = q.text(0);
    const auto text = [&](int column) {
        const QString value = q.text(column);
        // Checked as stored, before layoutText alters it, and noted under the client's code so
        // that the user can find the row.
        unwritten.check(code, kColumns[column], value);
        return format::layoutText(value, QLatin1Char('|'));
    };
    const auto orHo = [&](int column) { return q.isNull(column) ? QStringLiteral("HO") : text(column); };
    const QString number = QString::number(exchangeNumber);
    QStringList f(fields);
    // Positions here count from 1, the list from 0: {57, "Margin"} lands in f[56]. None of them is
    // among the fields filled from the row further down, so neither overwrites the other.
    const std::pair<int, QString> fixed[] = {{1, QStringLiteral("1")},
                                             {6, QStringLiteral("2")},
                                             {14, QStringLiteral("A")},
                                             {15, QStringLiteral("0")},
                                             {16, QStringLiteral("1")},
                                             {17, QStringLiteral("0")},
                                             {18, QStringLiteral("0")},
                                             {24, number},
                                             {25, QStringLiteral("1")},
                                             {26, QStringLiteral("1")},
                                             {47, number},
                                             {49, QStringLiteral("1")},
                                             {50, QStringLiteral("1")},
                                             {51, QStringLiteral("1")},
                                             {52, QStringLiteral("0")},
                                             {57, QStringLiteral("Margin")}};
    for (const auto& [field, value] : fixed)
        f[field - 1] = value;
    for (int field = 33; field <= 38; ++field)
        f[field - 1] = QStringLiteral("0");
    f[1] = f[30] = text(0);
    f[2] = orHo(3);
    f[3] = text(1);
    f[4] = password;
    // Only a null takes the default, as with "HO" above.
    f[9] = q.isNull(2) ? QStringLiteral("110001") : text(2);
    f[40] = orHo(4);
    f[43] = text(5);
    // The join puts bars between fields only; the one added closes the last field, so 58 fields
    // make 58 bars.
    return f.join(QLatin1Char('|')) + QLatin1Char('|');
}

RunResult exportClientList(const Session& s, const QDate& from, const QDate& to, const QString& file) {
    const QString password = initialPassword(s.applicationFolder);
    if (const std::optional<ui::Message> refusal = initialPasswordRefusal(password))
        return refused(*refusal);
    // EXISTS keeps a client with several MCX rows in the settings table to a single line, where a
    // join would repeat it. A client without a row in CLIENT_LIST is left out. Both dates of the
    // range are included, and a client with no INTRODATE falls outside it.
    db::Query q = s.db().query(
        QStringLiteral("SELECT P.PAR_CODE, P.PAR_NAME, P.PINCODE, L.GROUPCD, L.BRANCH, L.GROUPADMIN FROM %1 P "
                       "JOIN %3 L ON L.CODE = P.PAR_CODE WHERE EXISTS (SELECT 1 FROM %2 F WHERE F.PARTY_CD = "
                       "P.PAR_CODE AND F.EXCHANGE = ?) AND P.GROUPCODE = ? AND COALESCE(L.ACTIVE, 'Y') = 'Y' AND "
                       "P.INTRODATE >= ? AND P.INTRODATE <= ?")
            .arg(s.table(tables::CUPARTYMST), s.table(tables::CUPARTYMST_FIXES), s.table(tables::CLIENT_LIST)),
        {QStringLiteral("MCX"), QStringLiteral("Sundry Debtors/Creditors"), from, to});
    files::TextFileWriter out(file, kClientUploadEncoding);
    files::UnwrittenLetters unwritten(kClientUploadEncoding);
    qint64 rows = 0;
    for (; q.next(); ++rows)
        out.writeLine(clientUploadRecord(q, password, 16, 58, unwritten));
    // Tested after the loop, so that the check has seen all the clients. A single letter that
    // cannot be written refuses the whole file, not just its row.
    if (unwritten.any())
        return unwrittenRefusal(unwritten);
    // The file carries the initial password: its user's alone, as every
    // file the writer makes.
    out.commit();
    return done(QStringLiteral("Client Uploaded Successfully"), rows);
}

// Writes one line for each account with a balance up to and including `asOn`, in one of four
// layouts. `collateral` is tested before the company, so it overrides the company's own layout;
// `transactionDate` is used in that layout alone.
RunResult exportFtDeposits(const Session& s, const QDate& asOn, bool collateral, const QDate& transactionDate,
                           const QString& file) {
    files::TextFileWriter out(file, files::Encoding::Windows1252);
    if (collateral)
        out.writeLine(
            u"Exchange Name,Entity Type,Entity Code,Collateral IO Type,Transaction Date,Collateral Type,"
            u"Security Exchange Name,Collateral Code,Quantity Units,Price,Hair Cut,Expiry Date,Remarks,,,,"
            u"Security Exchange Name,Collateral Code,Quantity Units,Price,Hair Cut,Expiry Date,Remarks ");
    const bool pelquorn = companyIs(s, "PELQUORN*"), ubze = companyIs(s, "UBZE*");
    const qint64 rows = readBalances(
        s, QStringLiteral("T.PARTY_CD"), QStringLiteral("WHERE T.WDATE <= ?"), QStringLiteral("T.PARTY_CD"), {asOn},
        [&](const db::Query& q) {
            const QString code = q.text(0), balance = amount(q.integer(1));
            if (collateral) {
                // Fields left unset stay empty and hold their columns' places. f[8] falls under
                // the first "Quantity Units" heading, f[9] and f[19] under the two "Price"
                // headings, so the balance stands as the price of one unit.
                QStringList f(24);
                f[0] = QStringLiteral("MCX Derivatives");
                f[1] = QStringLiteral("Client");
                f[2] = code;
                f[3] = QStringLiteral("Inword");
                f[4] = ddMonYyyy(transactionDate);
                f[5] = QStringLiteral("4");
                f[8] = QStringLiteral("1");
                f[9] = f[19] = balance;
                out.writeLine(format::layoutLine(f));
            } else if (pelquorn) {
                // A negative balance is replaced by a fixed "10" in this layout alone: -500 paise
                // writes "10" here and "-5" in the others, while 12350 writes "123.5".
                out.writeLine(QStringList{code, QStringLiteral("HO"), QStringLiteral("129"),
                                          q.integer(1) < 0 ? QStringLiteral("10") : balance}
                                  .join(QLatin1Char('|')));
            } else if (ubze) {
                out.writeLine(
                    QStringList{code, QStringLiteral("HO"), QStringLiteral("16"), balance}.join(QLatin1Char('|')));
            } else {
                out.writeLine(code + QStringLiteral(",,,,") + balance + QStringLiteral(",0,0,0"));
            }
        });
    // Refused before the commit; in the collateral layout the writer has by then been given the
    // heading line.
    if (rows == 0)
        return refused(message(QStringLiteral("Validate"), QStringLiteral("No Deposit to Export"), ui::Icon::Critical));
    out.commit();
    return done(QStringLiteral("Deposit File Exported Successfully"), rows);
}

RunResult exportDeposits(const Session& s, const DepositRequest& r, const QString& path) {
    if (const std::optional<ui::Message> refusal = exportPathRefusal(path))
        return refused(*refusal);
    // On the short basis, parties that share a short code are summed into one balance, and the IS
    // NOT NULL below leaves out those that have none.
    const QString code = r.shortBasis ? QStringLiteral("F.SHORTCODE") : QStringLiteral("T.PARTY_CD");
    // Used both as select list and as grouping, which fixes the columns: code then group with
    // `odin`, exchange then code without. With `odin` the balance therefore runs over all of an
    // account's exchanges; otherwise each exchange has its own.
    const QString group =
        r.odin ? code + QStringLiteral(", COALESCE(P.GROUPCD, 'HO')") : QStringLiteral("T.EXCHANGE, ") + code;
    // The client master is joined only where the file reads its group; else
    // the sundry clients are asked for once, as a set.
    const QString clients = s.table(tables::CUPARTYMST);
    const QString sundry = QStringLiteral("P.GROUPCODE LIKE ?");
    QString from =
        QStringLiteral(
            "%1 JOIN (%2) F ON F.EXCHANGE = T.EXCHANGE AND F.PARTY_CD = T.PARTY_CD WHERE T.WDATE <= ? AND "
            "%3 IS NOT NULL AND %4")
            .arg(r.odin ? QStringLiteral("JOIN %1 P ON P.PAR_CODE = T.PARTY_CD").arg(clients) : QString(),
                 foldedSettingsSql(s, {QStringLiteral("SHORTCODE")}), code,
                 r.odin ? sundry
                        : QStringLiteral("T.PARTY_CD IN (SELECT P.PAR_CODE FROM %1 P WHERE %2)").arg(clients, sundry));
    // In the order of the question marks above: the day, then the group pattern. The bill number's
    // goes after them, as its condition is appended last of those that take a value.
    db::Params params{r.asOn, QStringLiteral("Sundry%")};
    if (r.excludeMargin) {
        // The null test is needed because a comparison with null is not true in SQL: without it,
        // entries that have no bill number would drop out along with the margin ones.
        from += QStringLiteral(" AND (T.BILLNO IS NULL OR T.BILLNO <> ?)");
        params.add(QStringLiteral("CDSMarg"));
    }
    // The member's own clearing accounts hold no client's money.
    if (r.odin)
        from += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 A WHERE A.COMCMID = P.PAR_CODE)")
                    .arg(s.table(tables::CUPARA));
    // UTF-16 has a place for every letter, so nothing need be checked for letters that cannot be
    // written.
    const QString file = path + QStringLiteral(".txt");
    files::TextFileWriter out(file, files::Encoding::Utf16LE, files::TextFileWriter::ByteOrderMark::Written);
    // One line's text, its storage kept from account to account.
    QString line;
    const qint64 rows = readBalances(s, group, from, group, params, [&](const db::Query& q) {
        const QChar separator = r.odin ? QLatin1Char('|') : QLatin1Char(',');
        line.clear();
        line += q.text(0);
        line += separator;
        line += q.text(1);
        line += separator;
        if (!r.odin) {
            appendAmount(line, q.integer(2));
            out.writeLine(line);
            return;
        }
        // The code and group stay in the line, and only what follows them is rewritten for the
        // second segment. With segments 1024 and 1025, a balance of 12350 gives "C1|HO|1024|123.5"
        // and "C1|HO|1025|123.5": the full balance in both, not a share.
        const qsizetype segmentAt = line.size();
        for (const QString& segment : {r.firstSegment, r.secondSegment}) {
            line.truncate(segmentAt);
            line += segment;
            line += separator;
            appendAmount(line, q.integer(2));
            out.writeLine(line);
        }
    });
    // Committed with no accounts as well, which leaves a row count of zero, where exportFtDeposits
    // refuses.
    out.commit();
    return done(QStringLiteral("Financial Successfully Exorted At ") + file, rows);
}

std::pair<QString, QString> odinSegments(const Session& s) {
    if (matchesCompany(s.vars, {QStringLiteral("COR*"), QStringLiteral("JUV*")}))
        return {QStringLiteral("38"), QStringLiteral("380")};
    return {QStringLiteral("1024"), QStringLiteral("1025")};
}

// Applying it twice changes nothing more: "list" becomes "list.txt", which then stays as it is.
// The comparison minds case.
QString partyMasterFile(const QString& typed) {
    return typed.endsWith(QLatin1String(".txt")) ? typed : typed + QStringLiteral(".txt");
}

// Works on a connection and owner handed in, not on a session, and exports the owner's whole
// client master without a filter or a set order.
RunResult exportPartyMaster(db::Connection& second, const QString& owner, const QString& file) {
    const QString name = partyMasterFile(file);
    // Serves as select list, field order of the file and names for the letter check, so a column
    // added here reaches all three. PAR_CODE must stay first, since the check reads column 0 as
    // the client's code.
    const QStringList columns{QStringLiteral("PAR_CODE"),    QStringLiteral("PAR_NAME"),    QStringLiteral("PAR_ADD1"),
                              QStringLiteral("PAR_ADD2"),    QStringLiteral("PAR_ADD3"),    QStringLiteral("PAR_ADD4"),
                              QStringLiteral("PHNOS"),       QStringLiteral("GROUPCLIENT"), QStringLiteral("BRANCHIND"),
                              QStringLiteral("GROUPLEVEL1"), QStringLiteral("GROUPCODE")};
    db::Query q =
        second.query(QStringLiteral("SELECT %1 FROM %2")
                         .arg(columns.join(QStringLiteral(", ")), db::qualified(owner, QStringLiteral("CUPARTYMST"))));
    constexpr files::Encoding kEncoding = files::Encoding::Windows1252;
    files::TextFileWriter out(name, kEncoding);
    files::UnwrittenLetters unwritten(kEncoding);
    qint64 rows = 0;
    for (; q.next(); ++rows) {
        QStringList fields;
        for (int i = 0; i < columns.size(); ++i) {
            const QString text = q.text(i);
            // The stored text is checked, before apostrophes and commas are taken out: "A, B'S" is
            // written as "A BS".
            unwritten.check(q.text(0), columns[i], text);
            // The front office's own layout: it splits at every comma and
            // line end, so none stays inside a field.
            fields << format::layoutText(QString(text).remove(QLatin1Char('\'')).remove(QLatin1Char(',')));
        }
        out.writeLine(format::layoutLine(fields));
    }
    if (unwritten.any())
        return unwrittenRefusal(unwritten);
    out.commit();
    return done(QStringLiteral("Position Exported Successfully"), rows);
}

}  // namespace velto::utilities::frontoffice
