/*
 * Reads the text of a bulk-load control file into a ControlFile, with one token of lookahead.
 * Tokens cuts the text into words, quoted texts and punctuation and counts lines; Parser holds the
 * first token not yet taken in token_ and walks the clauses in a fixed order, from the options to
 * the field list and any inline data. A broken rule throws Refusal with its line number, which
 * parseControlFile turns into a Failure that quotes the line. controlFileQuoted goes the other way
 * and writes a text in the quoted form that the tokenizer reads.
 */
#include "BulkLoader.h"

#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"

#include <QRegularExpression>
#include <QSet>

namespace velto::loader {

namespace {

struct Token {
    enum Kind { End, Word, Quoted, SqlString, Punct };
    Kind kind = End;
    QString text;  // a word as written, a quoted text without its quotes
    int line = 0;
    qsizetype end = 0;  // offset after the token

    // Matches words alone, in any case: load and LOAD are the keyword, 'LOAD' in apostrophes is
    // not.
    bool is(const char* word) const {
        return kind == Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isPunct(char c) const { return kind == Punct && text == QLatin1Char(c); }
    QString shown() const {
        switch (kind) {
        case End:
            return QStringLiteral("the end of the control file");
        case Quoted:
            return QLatin1Char('\'') + text + QLatin1Char('\'');
        case SqlString:
            return QLatin1Char('"') + text + QLatin1Char('"');
        default:
            return text;
        }
    }
};

// A refusal, naming the line.
struct Refusal {
    int line;
    QString why;
};

// Digits count, so a number is a Word token too and number() has to convert it. The dot does not,
// which makes OWNER.NAME three tokens for table() to take one by one.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Hands out the tokens in one forward pass. It keeps a reference to the text, which must outlive
// it.
class Tokens {
public:
    explicit Tokens(const QString& text) : text_(text) {}

    Token next() {
        skipBlanks();
        Token t;
        // Taken after the blanks, so it is the line the token itself stands on, not the one the
        // previous token ended on.
        t.line = line_;
        if (pos_ >= text_.size()) {
            // At the end, kind keeps its default End, and further calls give End again because
            // pos_ no longer moves.
            t.end = pos_;
            return t;
        }
        const QChar c = text_[pos_];
        if (isWordChar(c)) {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && isWordChar(text_[pos_]))
                ++pos_;
            t.kind = Token::Word;
            t.text = text_.sliced(start, pos_ - start);
        } else if (c == u'\'') {
            t.kind = Token::Quoted;
            t.text = quoted(u'\'');
        } else if (c == u'"') {
            t.kind = Token::SqlString;
            t.text = quoted(u'"');
        } else if (QStringView(u"(),=.*").contains(c)) {
            // Signs outside this small set are refused below, wherever a token may start; a remark
            // opened by two hyphens therefore stops the parse.
            t.kind = Token::Punct;
            t.text = c;
            ++pos_;
        } else {
            throw Refusal{line_, QStringLiteral("\"%1\" is not accepted").arg(c)};
        }
        t.end = pos_;
        return t;
    }

    // The text after the line of `t`, when only blanks follow `t` on it.
    QString afterLine(const Token& t) const {
        // Starts behind the token and accepts blanks up to the line feed. A carriage return is a
        // blank too, so "BEGINDATA\r\n1;2" gives "1;2".
        qsizetype at = t.end;
        while (at < text_.size() && text_[at] != u'\n') {
            if (!text_[at].isSpace())
                throw Refusal{t.line, QStringLiteral("BEGINDATA must stand alone on its line")};
            ++at;
        }
        return at < text_.size() ? text_.sliced(at + 1) : QString();
    }

    // Counts lines from 1, as line_ does, by jumping from one line feed to the next. A number past
    // the last line gives an empty text.
    QString lineText(int number) const {
        qsizetype start = 0;
        for (int n = 1; n < number && start >= 0; ++n) {
            start = text_.indexOf(u'\n', start);
            if (start >= 0)
                ++start;
        }
        if (start < 0)
            return {};
        const qsizetype end = text_.indexOf(u'\n', start);
        return text_.sliced(start, (end < 0 ? text_.size() : end) - start).trimmed();
    }

private:
    // The one place that counts lines. That is enough, because words hold no blanks and quoted()
    // refuses a line feed inside its text.
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_].isSpace()) {
            if (text_[pos_] == u'\n')
                ++line_;
            ++pos_;
        }
    }

    // A text between `quote`s on one line; a doubled apostrophe is one.
    QString quoted(QChar quote) {
        // pos_ stands on the opening quote, so reading starts one further on. For the four
        // characters '''' the second and third make one apostrophe and the fourth closes, which is
        // how an apostrophe is given as terminator or enclosure.
        QString value;
        for (qsizetype at = pos_ + 1; at < text_.size() && text_[at] != u'\n'; ++at) {
            if (text_[at] != quote) {
                value += text_[at];
                continue;
            }
            // Only apostrophes can be doubled; in a text between double quotes, the next double
            // quote always ends it.
            if (quote == u'\'' && at + 1 < text_.size() && text_[at + 1] == quote) {
                value += quote;
                ++at;
                continue;
            }
            pos_ = at + 1;
            return value;
        }
        throw Refusal{line_, QStringLiteral("a quoted text is not closed on its line")};
    }

    const QString& text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

class Parser {
public:
    // Loads the first token, so a bad first character throws from the constructor already;
    // parseControlFile builds the parser inside its try for that reason.
    explicit Parser(const QString& text) : tokens_(text) { advance(); }

    // The order of the calls is the grammar. Each step expects token_ on its first token and
    // leaves it on the one after its last.
    ControlFile parse() {
        if (at("OPTIONS"))
            options();
        keywords({"LOAD", "DATA"});
        infile();
        keywords({"INTO", "TABLE"});
        table();
        keywords({"FIELDS", "TERMINATED", "BY"});
        control_.terminator = character("the terminator");
        if (at("OPTIONALLY")) {
            keywords({"OPTIONALLY", "ENCLOSED", "BY"});
            // Kept before character() moves on, so the refusal names the line of the enclosure and
            // not that of the token after it.
            const int line = token_.line;
            control_.enclosure = character("the enclosure");
            if (*control_.enclosure == control_.terminator)
                throw Refusal{line, QStringLiteral("the enclosure is the terminator")};
        }
        if (at("TRAILING")) {
            keywords({"TRAILING", "NULLCOLS"});
            control_.trailingNullCols = true;
        }
        fieldList();
        if (at("BEGINDATA")) {
            // token_ still stands on BEGINDATA and nothing behind it has been cut into tokens, so
            // data with signs that next() refuses, such as ; or -, is taken over unchanged.
            control_.data = tokens_.afterLine(token_);
            return control_;
        }
        if (token_.kind != Token::End)
            unexpected("BEGINDATA or the end of the control file");
        return control_;
    }

private:
    void advance() { token_ = tokens_.next(); }
    bool at(const char* word) const { return token_.is(word); }

    [[noreturn]] void unexpected(const QString& expected) const {
        throw Refusal{token_.line, QStringLiteral("%1 expected, %2 found").arg(expected, token_.shown())};
    }

    // Takes the words in the order given; the first that differs is refused as the one expected.
    void keywords(std::initializer_list<const char*> words) {
        for (const char* word : words) {
            if (!at(word))
                unexpected(QString::fromLatin1(word));
            advance();
        }
    }

    void punct(char c) {
        if (!token_.isPunct(c))
            unexpected(QStringLiteral("\"%1\"").arg(QLatin1Char(c)));
        advance();
    }

    qint64 number(const QString& option) {
        bool ok = false;
        // toLongLong clears ok for a word such as 12K and for a value beyond 64 bits, so both are
        // refused and not cut down. For a token of another kind ok stays false.
        const qint64 value = token_.kind == Token::Word ? token_.text.toLongLong(&ok) : 0;
        if (!ok || value < 0)
            unexpected(QStringLiteral("a number for %1").arg(option));
        advance();
        return value;
    }

    // rows and bindsize were the loader's commit interval and buffer, and
    // commit_discontinued=False kept a stopped load's rows uncommitted; our
    // load commits nothing, the caller does. silent=feedback kept its
    // progress messages quiet, as ours are.
    void options() {
        advance();
        punct('(');
        QSet<QString> given;
        for (;;) {
            // A copy, since advance() overwrites token_ while the name's line and text are still
            // needed.
            const Token name = token_;
            const QString option = name.text.toUpper();
            if (name.kind != Token::Word ||
                !QStringList{"ROWS", "BINDSIZE", "SILENT", "SKIP", "COMMIT_DISCONTINUED"}.contains(option))
                unexpected(QStringLiteral("ROWS, BINDSIZE, SILENT, SKIP or COMMIT_DISCONTINUED"));
            if (given.contains(option))
                throw Refusal{name.line, QStringLiteral("%1 is given twice").arg(option)};
            given.insert(option);
            advance();
            punct('=');
            if (option == QLatin1String("SILENT")) {
                if (!at("FEEDBACK"))
                    unexpected(QStringLiteral("FEEDBACK"));
                advance();
            } else if (option == QLatin1String("COMMIT_DISCONTINUED")) {
                if (!at("FALSE"))
                    unexpected(QStringLiteral("FALSE"));
                advance();
            } else if (option == QLatin1String("SKIP")) {
                control_.skip = number(option);
            } else {
                // Checked as a number and then dropped: ROWS and BINDSIZE leave no trace in the
                // ControlFile.
                number(option);
            }
            if (token_.isPunct(')'))
                break;
            // After a comma the loop wants another name, so a comma before the closing parenthesis
            // is refused, as are empty parentheses.
            punct(',');
        }
        advance();
    }

    void infile() {
        keywords({"INFILE"});
        if (token_.isPunct('*'))
            control_.dataInline = true;
        else if (token_.kind == Token::Quoted)
            control_.infile = token_.text;
        else
            unexpected(QStringLiteral("a file name in apostrophes or *"));
        advance();
    }

    QString identifier(const QString& what) {
        if (token_.kind != Token::Word)
            unexpected(what);
        try {
            // The token is taken only once its name has passed, so in the handler token_ is still
            // the refused word and gives the right line.
            QString name = db::checkedIdentifier(token_.text, what);
            advance();
            return name;
        } catch (const db::IdentifierError& e) {
            throw Refusal{token_.line, QString::fromUtf8(e.what())};
        }
    }

    void table() {
        // Kept for the loader, which can tell only later, from the database, that the table does
        // not exist.
        control_.tableLine = token_.line;
        control_.owner = identifier(QStringLiteral("table owner"));
        if (!token_.isPunct('.'))
            unexpected(QStringLiteral("\".\" and the table after its owner"));
        advance();
        control_.table = identifier(QStringLiteral("table name"));
        if (at("TRUNCATE"))
            control_.method = ControlFile::Method::Truncate;
        else if (at("APPEND"))
            control_.method = ControlFile::Method::Append;
        else
            unexpected(QStringLiteral("TRUNCATE or APPEND"));
        advance();
    }

    // The size is that of the text after quoted() has undone doubling: '''' counts as one
    // character, while a backslash and a t count as two and are refused.
    QChar character(const QString& what) {
        if (token_.kind != Token::Quoted || token_.text.size() != 1 || token_.text[0] == u'\n')
            unexpected(QStringLiteral("%1 as one character in apostrophes").arg(what));
        const QChar c = token_.text[0];
        advance();
        return c;
    }

    void fieldList() {
        punct('(');
        QSet<QString> names;
        for (;;) {
            ControlColumn column;
            column.line = token_.line;
            column.name = identifier(QStringLiteral("column name"));
            if (names.contains(column.name))
                throw Refusal{column.line, QStringLiteral("column %1 is named twice").arg(column.name)};
            names.insert(column.name);
            // Without a trim text a column is filled from the field of its own name, that is, from
            // its own position in the record.
            column.field = column.name;
            if (token_.kind == Token::SqlString) {
                column.field = trimmedField(token_);
                column.trimmed = true;
                advance();
            }
            control_.columns << column;
            if (token_.isPunct(')'))
                break;
            if (!token_.isPunct(','))
                unexpected(QStringLiteral("\",\" or \")\" after column %1").arg(column.name));
            advance();
        }
        advance();
        // Checked after the whole list, as a column may take a field listed further down: in (A
        // "trim(:B)", B) the name B is not yet known when A is read. The loader searches the
        // columns for this name without a bound and relies on this check.
        for (const ControlColumn& column : std::as_const(control_.columns))
            if (!names.contains(column.field))
                throw Refusal{column.line, QStringLiteral("field %1 is not in the field list").arg(column.field)};
    }

    // "trim(:X)", any case, blanks allowed around its parts.
    static QString trimmedField(const Token& t) {
        // Built once, on the first call. No blank may stand between the colon and the field name.
        static const QRegularExpression trim(QStringLiteral("^\\s*trim\\s*\\(\\s*:([A-Za-z0-9_$#]+)\\s*\\)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = trim.match(t.text);
        if (!m.hasMatch())
            throw Refusal{t.line, QStringLiteral("%1 is not accepted: only \"trim(:FIELD)\" is").arg(t.shown())};
        // In upper case because the search among the column names compares exactly.
        return m.captured(1).toUpper();
    }

    // Declared before token_, which is filled from it.
    Tokens tokens_;
    Token token_;
    ControlFile control_;
};

}  // namespace

files::Parsed<ControlFile> parseControlFile(const QString& text) {
    try {
        return Parser(text).parse();
    } catch (const Refusal& r) {
        // A fresh Tokens, as the parser is gone by now; lineText() counts from the start of the
        // text and needs no tokens read.
        const QString line = Tokens(text).lineText(r.line);
        // The two texts go into one arg() call, so a percent sign and digit inside the reason are
        // not taken for a place to fill.
        return files::Failure{QStringLiteral("Line %1 of the control file: %2: %3").arg(r.line).arg(r.why, line)};
    }
}

// Doubles each apostrophe, as quoted() undoes it: it's becomes 'it''s'. A text with a line feed
// cannot be read back, since a quoted text has to close on its line.
QString controlFileQuoted(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace velto::loader
