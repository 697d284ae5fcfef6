/*
 * Splits an XML stream into start tags, end tags and text, checking that it is well formed on the
 * way. The caller repeats next() until it gives End or Error; text goes to characters(), and what
 * begins with '<' to markup(), which passes tags on to tag(). Each of them first finds the token's
 * end, so that the token lies whole in buffer_, then checks it and consumes it. Names and text
 * come from the buffer, scratch_ or open_, so they are to be used before the next call. The first
 * error stays and stops the reading.
 */
#include "XmlTokenizer.h"

#include <QIODevice>
#include <algorithm>
#include <cctype>
#include <cstring>

namespace velto::margin {

namespace {

// The first buffer is at most 1 MiB; more() enlarges it when a single token fills it.
constexpr size_t kBlock = 1 << 20;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// `raw` with each line end, "\r\n" or a lone "\r", as the "\n" XML reads it
// as (a file written on Windows, or by an old Mac tool, gives the same texts
// as one written here). A "&#13;" is no line end: it is decoded after.
void appendWithLineEnds(std::string& into, std::string_view raw) {
    // "a\r\nb\rc" comes out as "a\nb\nc": the text before each "\r" is copied, one "\n" is added,
    // and a "\n" right after the "\r" is skipped.
    for (size_t at = 0; at < raw.size();) {
        const size_t cr = raw.find('\r', at);
        into.append(raw.substr(at, cr == std::string_view::npos ? std::string_view::npos : cr - at));
        if (cr == std::string_view::npos)
            return;
        into += '\n';
        at = cr + 1 < raw.size() && raw[cr + 1] == '\n' ? cr + 2 : cr + 1;
    }
}

// The bytes of a multi-byte character all pass here, so this test says nothing about their
// encoding; validName() checks that over the whole name.
bool nameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool nameChar(unsigned char c) { return nameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// Decodes each character and judges its code, not the byte pattern alone. For E2 82 AC the lead
// byte gives length 3 and code 2, and the next two bytes make it 0x82 and then 0x20AC.
bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        char32_t code;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            // A continuation byte with no lead byte before it ends here, as does a byte of F8 or
            // more.
            return false;
        }
        // A character cut off by the end of the text is refused before its missing bytes would be
        // read.
        if (i + length > s.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = s[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The least code each length may carry, indexed by the length. C0 80 decodes to 0, which
        // is below 0x80, and is refused as written longer than it needs to be.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
            code == 0xFFFF)
            return false;
        i += length;
    }
    return true;
}

bool validName(std::string_view name) {
    if (name.empty() || !nameStart(name[0]))
        return false;
    for (const char c : name)
        if (!nameChar(c))
            return false;
    return validUtf8(name);
}

// Guards the characters given by number: "&#0;" or half of a surrogate pair is refused although
// its digits are in order.
bool xmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The code must have passed xmlChar(), as nothing is checked here. 0x20AC takes the three-byte
// branch: its top four bits, 2, give E2, the next six give 82 and the last six AC.
void appendUtf8(std::string& into, char32_t c) {
    if (c < 0x80) {
        into += char(c);
    } else if (c < 0x800) {
        into += char(0xC0 | (c >> 6));
        into += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        into += char(0xE0 | (c >> 12));
        into += char(0x80 | ((c >> 6) & 0x3F));
        into += char(0x80 | (c & 0x3F));
    } else {
        into += char(0xF0 | (c >> 18));
        into += char(0x80 | ((c >> 12) & 0x3F));
        into += char(0x80 | ((c >> 6) & 0x3F));
        into += char(0x80 | (c & 0x3F));
    }
}

// Control characters other than tab and line ends, and bytes that are no UTF-8.
bool plainText(std::string_view text) {
    // Text of ASCII alone needs no decoding; one byte of 0x80 or more sends the whole text through
    // validUtf8().
    bool wide = false;
    for (const char c : text) {
        const unsigned char u = c;
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return false;
        wide |= u >= 0x80;
    }
    return !wide || validUtf8(text);
}

}  // namespace

XmlTokenizer::XmlTokenizer(QIODevice& device, size_t tokenLimit)
    : device_(device), limit_(tokenLimit), buffer_(std::min(kBlock, tokenLimit)) {}

// Reads another piece of input behind the unread bytes, and gives false at the end of the input or
// after an error. It can move or reallocate buffer_, so a view into the buffer must be built again
// after a call, while an offset from begin_ stays right.
bool XmlTokenizer::more() {
    if (atEnd_ || !error_.isEmpty())
        return false;
    // Moving the unread bytes to the front wins back the space of consumed tokens, so the buffer
    // grows only when what is unread fills it.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // A byte of a code page takes up to three in UTF-8.
    const size_t widest = encoding_ == files::Encoding::Utf8 ? 1 : 3;
    if (buffer_.size() - end_ < widest) {
        if (end_ >= limit_) {
            fail(QStringLiteral("A text or tag longer than %1 bytes is not read.").arg(limit_));
            return false;
        }
        // end_ + widest is more than the present size here, so this always enlarges the buffer,
        // even where the doubling is capped by the limit.
        buffer_.resize(std::max(end_ + widest, std::min(buffer_.size() * 2, limit_)));
    }
    // With a code page only a third of the free space is asked for: 3000 free bytes allow a read
    // of 1000, which fit even if each becomes three.
    const size_t room = (buffer_.size() - end_) / widest;
    char* const into = widest == 1 ? buffer_.data() + end_ : (raw_.resize(room), raw_.data());
    const qint64 read = device_.read(into, qint64(room));
    // Either result ends the input; next() then reports a premature end if an element is still
    // open.
    if (read <= 0) {
        atEnd_ = true;
        return false;
    }
    end_ += widest == 1 ? size_t(read)
                        : files::singleByteToUtf8(raw_.data(), size_t(read), encoding_, buffer_.data() + end_);
    return true;
}

// The XML declaration: its version, which must be 1.0, then optionally its
// encoding and its standalone mark, in that order. The encoding it names
// decides how the bytes after it are read; no name is UTF-8.
bool XmlTokenizer::declared(std::string_view declaration) {
    const auto malformed = [&] {
        fail("Malformed XML declaration.");
        return false;
    };
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    // Starts after "xml". Each turn reads a name, '=' and a quoted value; when no blank was passed
    // at its start, two pairs touch and the declaration is malformed.
    for (size_t at = 3;;) {
        const size_t before = at;
        while (at < declaration.size() && blank(declaration[at]))
            ++at;
        if (at == declaration.size())
            break;
        if (at == before)
            return malformed();
        const size_t nameBegin = at;
        while (at < declaration.size() && declaration[at] >= 'a' && declaration[at] <= 'z')
            ++at;
        const std::string_view name = declaration.substr(nameBegin, at - nameBegin);
        while (at < declaration.size() && blank(declaration[at]))
            ++at;
        if (at == declaration.size() || declaration[at] != '=')
            return malformed();
        ++at;
        while (at < declaration.size() && blank(declaration[at]))
            ++at;
        const char quote = at < declaration.size() ? declaration[at] : '\0';
        const size_t close = quote == '"' || quote == '\'' ? declaration.find(quote, at + 1) : std::string_view::npos;
        if (close == std::string_view::npos)
            return malformed();
        pairs.emplace_back(name, declaration.substr(at + 1, close - at - 1));
        at = close + 1;
    }
    if (pairs.empty() || pairs.front().first != "version")
        return malformed();
    static constexpr std::string_view kOrder[] = {"version", "encoding", "standalone"};
    // This index only moves forward, so a repeated, misplaced or unknown name runs off the end of
    // kOrder. After version, standalone steps over encoding and passes; an encoding after
    // standalone finds nothing left.
    size_t next = 0;
    for (const auto& [name, value] : pairs) {
        while (next < std::size(kOrder) && kOrder[next] != name)
            ++next;
        if (next == std::size(kOrder))
            return malformed();
        ++next;
    }
    if (pairs.front().second != "1.0") {
        fail("Unsupported XML version.");
        return false;
    }
    for (const auto& [name, value] : pairs) {
        if (name == "standalone" && value != "yes" && value != "no") {
            fail("Standalone accepts only yes or no.");
            return false;
        }
        // After a byte order mark the bytes are read as UTF-8 whatever the declaration names, so
        // the name is not looked up.
        if (name == "encoding" && !byteOrderMark_ && !encodingNamed(value))
            return false;
    }
    return true;
}

bool XmlTokenizer::encodingNamed(std::string_view declared) {
    // Lower case, to match kNames whatever case the file uses. The ASCII names can share UTF-8,
    // which writes those characters in the same bytes.
    std::string named(declared);
    std::transform(named.begin(), named.end(), named.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    static const std::pair<std::string_view, files::Encoding> kNames[] = {
        {"utf-8", files::Encoding::Utf8},         {"utf8", files::Encoding::Utf8},
        {"us-ascii", files::Encoding::Utf8},      {"ascii", files::Encoding::Utf8},
        {"iso-8859-1", files::Encoding::Latin1},  {"iso8859-1", files::Encoding::Latin1},
        {"iso_8859-1", files::Encoding::Latin1},  {"latin1", files::Encoding::Latin1},
        {"latin-1", files::Encoding::Latin1},     {"windows-1252", files::Encoding::Windows1252},
        {"cp1252", files::Encoding::Windows1252}, {"x-cp1252", files::Encoding::Windows1252},
    };
    const auto known =
        std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& each) { return each.first == named; });
    if (known == std::end(kNames)) {
        fail(QStringLiteral("The encoding \"%1\" is not read: UTF-8, ISO-8859-1 and windows-1252 are.")
                 .arg(QString::fromLatin1(declared.data(), qsizetype(declared.size()))));
        return false;
    }
    encoding_ = known->second;
    return true;
}

// A device may give fewer bytes than asked for, hence the loop. After false, whatever did arrive
// still stands between begin_ and end_.
bool XmlTokenizer::available(size_t count) {
    while (end_ - begin_ < count)
        if (!more())
            return false;
    return true;
}

// Gives an offset from begin_, so that it holds when more() moves the bytes. npos means the end of
// the input or an error; error_ tells which.
size_t XmlTokenizer::find(std::string_view delimiter, size_t from) {
    for (;;) {
        const std::string_view unread(buffer_.data() + begin_, end_ - begin_);
        if (from < unread.size()) {
            // One character is searched for as a character: the general
            // search compares the whole delimiter at each candidate, and
            // "<" and ">" are looked for some sixty times an option.
            const size_t at =
                delimiter.size() == 1 ? unread.find(delimiter.front(), from) : unread.find(delimiter, from);
            if (at != std::string_view::npos)
                return at;
        }
        // What has been searched is not searched again, except for a tail that may be the start of
        // the delimiter: for "-->" in 10 unread bytes the search goes on from 8.
        if (unread.size() >= delimiter.size())
            from = std::max(from, unread.size() - delimiter.size() + 1);
        if (!more())
            return std::string_view::npos;
    }
}

// The bytes stay where they are until more() next runs, so a view taken before this call can still
// be used after it.
void XmlTokenizer::consume(size_t count) {
    const char* at = buffer_.data() + begin_;
    line_ += std::count(at, at + count, '\n');
    begin_ += count;
    started_ = true;
}

XmlTokenizer::Token XmlTokenizer::fail(const char* reason) { return fail(QString::fromLatin1(reason)); }

// The first reason is kept. A token over the limit fails in more(), find() then gives npos, and
// the "Premature end" its caller adds does not hide the real cause.
XmlTokenizer::Token XmlTokenizer::fail(const QString& reason) {
    if (error_.isEmpty())
        error_ = reason;
    return Token::Error;
}

XmlTokenizer::Token XmlTokenizer::next() {
    if (!error_.isEmpty())
        return Token::Error;
    // "<a/>" was handed out as a start tag; its end tag is made here without touching the input.
    if (pendingEnd_) {
        pendingEnd_ = false;
        // The string is moved out before the pop, which would otherwise destroy the name about to
        // be handed out.
        scratch_ = std::move(open_.back());
        open_.pop_back();
        rootClosed_ = open_.empty();
        name_ = scratch_;
        return Token::EndElement;
    }
    for (;;) {
        if (!available(1)) {
            // The input may end only after a root element has been opened and closed, so an empty
            // file fails too.
            if (!open_.empty() || !rootSeen_)
                return fail("Premature end of document.");
            return Token::End;
        }
        // The mark is passed without consume(), which would set started_ and so have an XML
        // declaration right after it refused.
        if (!started_ && available(3) && std::memcmp(buffer_.data() + begin_, "\xEF\xBB\xBF", 3) == 0) {
            begin_ += 3;
            byteOrderMark_ = true;
        }
        if (buffer_[begin_] != '<') {
            const Token token = characters();
            if (token == Token::Characters && open_.empty())
                continue;  // blanks around the root
            return token;
        }
        // End from markup() means a comment, a declaration or the like was passed over; the caller
        // sees End only when the input is used up.
        const Token token = markup();
        if (token != Token::End)
            return token;
    }
}

XmlTokenizer::Token XmlTokenizer::characters() {
    size_t length = find("<");
    if (!error_.isEmpty())
        return Token::Error;
    // Without an error, no '<' means the text runs to the end of the input. If an element is open,
    // the following call finds nothing more and fails.
    if (length == std::string_view::npos)
        length = end_ - begin_;
    const std::string_view raw(buffer_.data() + begin_, length);
    if (open_.empty()) {
        if (!std::all_of(raw.begin(), raw.end(), blank))
            return fail(rootSeen_ ? "Extra content at end of document." : "Start tag expected.");
        consume(length);
        return Token::Characters;
    }
    // One pass over the text finds what needs a closer look.
    bool reference = false, bracket = false, unusual = false, carriageReturn = false;
    for (const char c : raw) {
        const unsigned char u = c;
        reference |= c == '&';
        bracket |= c == ']';
        unusual |= u < 0x20 || u >= 0x80;
        carriageReturn |= c == '\r';
    }
    if (bracket && raw.find("]]>") != std::string_view::npos)
        return fail("Sequence ']]>' not allowed in content.");
    if (unusual && !plainText(raw))
        return fail("Encountered incorrectly encoded content.");
    // Plain text is taken straight from the buffer; only a reference or a "\r" makes a decoded
    // copy in scratch_ necessary.
    if (!reference && !carriageReturn) {
        text_ = raw;
    } else {
        scratch_.clear();
        if (!decoded(raw, scratch_))
            return Token::Error;
        text_ = scratch_;
    }
    consume(length);
    return Token::Characters;
}

// Markup other than tags gives End: nothing for the caller, read on.
XmlTokenizer::Token XmlTokenizer::markup() {
    // The result is not needed: when the input ends after '<', second stays '\0' and tag() reports
    // the premature end.
    available(2);
    const char second = end_ - begin_ > 1 ? buffer_[begin_ + 1] : '\0';
    if (second != '?' && second != '!')
        return tag(second == '/');
    // Nine bytes hold the longest openings, "<![CDATA[" and "<!DOCTYPE", and fewer will do, as
    // "<!---->" has seven. The head must not be used after a find(), which can move the buffer
    // under it.
    available(9);
    const std::string_view head(buffer_.data() + begin_, std::min<size_t>(end_ - begin_, 9));
    if (head.starts_with("<?")) {
        const size_t end = find("?>", 2);
        if (end == std::string_view::npos)
            return fail("Premature end of document.");
        const std::string_view target(buffer_.data() + begin_ + 2, end - 2);
        // The blank matters: "xml-stylesheet" is an ordinary instruction and passes below, while
        // "XML" or "Xml" alone is no declaration and is refused as a name.
        const bool declaration = target.starts_with("xml") && (target.size() == 3 || blank(target[3]));
        if (declaration) {
            if (started_)
                return fail("XML declaration not at start of document.");
            if (!declared(target))
                return Token::Error;
            if (encoding_ != files::Encoding::Utf8) {
                // What was read with the declaration is turned too.
                consume(end + 2);
                // Three bytes for each unread one, the most it can become, and the old size again
                // as room for the next reads.
                std::vector<char> turned(3 * (end_ - begin_) + buffer_.size());
                // These bytes were read before the encoding was known and are converted once,
                // here; more() converts those that follow.
                end_ = files::singleByteToUtf8(buffer_.data() + begin_, end_ - begin_, encoding_, turned.data());
                begin_ = 0;
                buffer_ = std::move(turned);
                return Token::End;
            }
        } else if ((target.size() >= 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
                    (target[2] | 0x20) == 'l' && (target.size() == 3 || blank(target[3]))) ||
                   !validName(target.substr(0, std::min(target.size(), target.find_first_of(" \t\r\n"))))) {
            return fail("Invalid processing instruction name.");
        } else if (!plainText(target)) {
            return fail("Invalid XML character.");
        }
        consume(end + 2);
        return Token::End;
    }
    if (head.starts_with("<!--")) {
        // The search starts after the opening, so that its own dashes do not close the comment:
        // "<!-->" is still open.
        const size_t end = find("-->", 4);
        if (end == std::string_view::npos)
            return fail("Premature end of document.");
        const std::string_view body(buffer_.data() + begin_ + 4, end - 4);
        // XML allows no "--" within a comment. The last test catches "--->", where the body ends
        // in a dash and the found "-->" begins one byte later.
        if (body.find("--") != std::string_view::npos || body.ends_with('-'))
            return fail("Invalid comment.");
        if (!plainText(body))
            return fail("Invalid XML character.");
        consume(end + 3);
        return Token::End;
    }
    if (head.starts_with("<![CDATA[")) {
        if (open_.empty())
            return fail("Start tag expected.");
        const size_t end = find("]]>", 9);
        if (end == std::string_view::npos)
            return fail("Premature end of document.");
        // References are left as they are written, so "&lt;" in such a section stays four
        // characters; only line ends are changed.
        text_ = std::string_view(buffer_.data() + begin_ + 9, end - 9);
        if (!plainText(text_))
            return fail("Encountered incorrectly encoded content.");
        if (text_.find('\r') != std::string_view::npos) {
            scratch_.clear();
            appendWithLineEnds(scratch_, text_);
            text_ = scratch_;
        }
        consume(end + 3);
        return Token::Characters;
    }
    if (head.starts_with("<!DOCTYPE")) {
        if (rootSeen_)
            return fail("Unexpected DOCTYPE.");
        const size_t end = find(">", 9);
        if (end == std::string_view::npos)
            return fail("Premature end of document.");
        // Declarations inside the document type could define entities. Refusing them is what lets
        // decoded() know the five predefined names and no others.
        if (std::string_view(buffer_.data() + begin_, end).find('[') != std::string_view::npos)
            return fail("A document type with declarations is not read.");
        consume(end + 1);
        return Token::End;
    }
    return fail("Unexpected markup.");
}

XmlTokenizer::Token XmlTokenizer::tag(bool closing) {
    // Most of the work ends here when no quote stands before the first '>', for then that '>' must
    // close the tag.
    size_t end = find(">", 1);
    if (end == std::string_view::npos)
        return fail("Premature end of document.");
    const std::string_view plain(buffer_.data() + begin_, end);
    if (plain.find_first_of("\"'") == std::string_view::npos)
        return closing ? endTag(end) : startTag(end);
    // A '>' inside a quoted attribute value does not end the tag.
    end = 1;
    // In <a b="x>y"> the first '>' is at 7, but the quote opened at 5 is still set there; it is
    // cleared at 9 and the scan stops at 10.
    char quote = 0;
    for (;; ++end) {
        // The end is counted from begin_, so it stays right when reading more moves the tag within
        // the buffer.
        if (end >= end_ - begin_ && !available(end + 1))
            return fail("Premature end of document.");
        const char c = buffer_[begin_ + end];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    return closing ? endTag(end) : startTag(end);
}

XmlTokenizer::Token XmlTokenizer::startTag(size_t end) {
    if (rootClosed_)
        return fail("Extra content at end of document.");
    std::string_view tag(buffer_.data() + begin_ + 1, end - 1);
    // For "<a/>" the tag is "a/" at this point; the slash is cut off before the name and the
    // attributes are read.
    const bool empty = tag.ends_with('/');
    if (empty)
        tag.remove_suffix(1);
    size_t length = 0;
    while (length < tag.size() && !blank(tag[length]))
        ++length;
    const std::string_view name = tag.substr(0, length);
    if (!validName(name))
        return fail("Invalid element name.");
    if (!attributes(tag.substr(length)))
        return Token::Error;
    // Checked before the element is added, so open_ never holds more than kDepthLimit names.
    if (open_.size() >= kDepthLimit)
        return fail(QStringLiteral("Elements nested deeper than %1 are not read.").arg(kDepthLimit));
    open_.emplace_back(name);
    rootSeen_ = true;
    // Taken from open_, where the name stays after the buffer is refilled, and where endTag() will
    // compare it.
    name_ = open_.back();
    pendingEnd_ = empty;
    consume(end + 1);
    return Token::StartElement;
}

XmlTokenizer::Token XmlTokenizer::endTag(size_t end) {
    std::string_view name(buffer_.data() + begin_ + 2, end - 2);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    // Elements must close in the reverse of the order they opened in, so only the innermost open
    // name can match; with none open, any end tag is a mismatch.
    if (open_.empty() || name != open_.back())
        return fail("Opening and ending tag mismatch.");
    scratch_ = std::move(open_.back());
    open_.pop_back();
    rootClosed_ = open_.empty();
    name_ = scratch_;
    consume(end + 1);
    return Token::EndElement;
}

// The attributes are never read, but must be well formed.
bool XmlTokenizer::attributes(std::string_view tag) {
    // The names seen so far in this tag, kept to refuse one given twice.
    std::vector<std::string_view> names;
    std::string value;
    size_t at = 0;
    for (;;) {
        const size_t before = at;
        while (at < tag.size() && blank(tag[at]))
            ++at;
        if (at == tag.size())
            return true;
        // Reached with text left over: if no blank was passed, this attribute touches the
        // element's name or the value before it.
        if (at == before) {
            fail("Expected whitespace between attributes.");
            return false;
        }
        const size_t nameBegin = at;
        while (at < tag.size() && tag[at] != '=' && !blank(tag[at]))
            ++at;
        const std::string_view name = tag.substr(nameBegin, at - nameBegin);
        if (!validName(name)) {
            fail("Invalid attribute name.");
            return false;
        }
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            fail("Attribute redefined.");
            return false;
        }
        names.push_back(name);
        while (at < tag.size() && blank(tag[at]))
            ++at;
        if (at == tag.size() || tag[at] != '=') {
            fail("Expected '=' after an attribute name.");
            return false;
        }
        ++at;
        while (at < tag.size() && blank(tag[at]))
            ++at;
        if (at == tag.size() || (tag[at] != '"' && tag[at] != '\'')) {
            fail("Expected a quoted attribute value.");
            return false;
        }
        const size_t close = tag.find(tag[at], at + 1);
        if (close == std::string_view::npos) {
            fail("Expected a quoted attribute value.");
            return false;
        }
        const std::string_view raw = tag.substr(at + 1, close - at - 1);
        if (raw.find('<') != std::string_view::npos || !plainText(raw)) {
            fail("Invalid attribute value.");
            return false;
        }
        // The decoded value is not used; decoding is done because it refuses malformed or
        // undeclared references.
        value.clear();
        if (!decoded(raw, value))
            return false;
        at = close + 1;
    }
}

bool XmlTokenizer::decoded(std::string_view raw, std::string& into) {
    // Goes through the text once and does not read its own output again: "&amp;lt;" becomes "&lt;"
    // and stays so.
    for (size_t at = 0; at < raw.size();) {
        const size_t amp = raw.find('&', at);
        appendWithLineEnds(into, raw.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at));
        if (amp == std::string_view::npos)
            return true;
        const size_t semicolon = raw.find(';', amp);
        if (semicolon == std::string_view::npos) {
            fail("Unterminated entity reference.");
            return false;
        }
        const std::string_view entity = raw.substr(amp + 1, semicolon - amp - 1);
        // Set before the branches below, as the predefined names go back to the loop with
        // continue.
        at = semicolon + 1;
        static constexpr std::pair<std::string_view, char> kPredefined[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
        const auto predefined = std::find_if(std::begin(kPredefined), std::end(kPredefined),
                                             [&](const auto& each) { return each.first == entity; });
        if (predefined != std::end(kPredefined)) {
            into += predefined->second;
            continue;
        }
        if (!entity.starts_with('#')) {
            fail("Entity not declared.");
            return false;
        }
        const bool hex = entity.size() > 1 && entity[1] == 'x';
        const std::string_view digits = entity.substr(hex ? 2 : 1);
        char32_t code = 0;
        // At most eight digits, so that the code cannot overflow its 32 bits: FFFFFFFF just fits,
        // and 99999999 is well below it.
        bool ok = !digits.empty() && digits.size() <= 8;
        for (const char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0) {
                ok = false;
                break;
            }
            // For "&#65;" the code is 6 and then 6 * 10 + 5 = 65, an 'A'; "&#x41;" gets there by 4
            // * 16 + 1.
            code = code * (hex ? 16 : 10) + char32_t(digit);
        }
        if (!ok || !xmlChar(code)) {
            fail("Invalid character reference.");
            return false;
        }
        appendUtf8(into, code);
    }
    return true;
}

}  // namespace velto::margin
