#pragma once

#include "platform/files/EncodedText.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace velto::margin {

// Reads an XML document as start tags, end tags and text, in UTF-8, a block
// at a time. A document its declaration names ISO-8859-1 or windows-1252
// (the clearing corporations write their files in their code page) is
// turned into UTF-8 as it is read; a byte-order mark makes it UTF-8. The
// SPAN files run to millions of elements of a few characters each; a general
// reader spends most of a day's import building the strings and attribute
// lists the walk never looks at, so this one hands out views into its own
// buffer and reads no further than the walk needs.
//
// It refuses what a conforming reader refuses in the documents the exchanges
// publish: mismatched or unclosed tags, a second root, text outside the root,
// a declaration other than version 1.0 with its encoding and standalone mark,
// malformed names, attributes, comments, instructions, references or bytes
// that are no UTF-8, undefined entities and control characters. A document type with an
// internal subset (entity declarations) is refused too: no exchange sends one.
//
// What it holds is bounded: a token (a text, a tag, a comment) longer than
// `tokenLimit` bytes, or elements nested deeper than kDepthLimit, refuse the
// document, so that a file with no markup in it is not read whole into memory.
class XmlTokenizer {
public:
    enum class Token { StartElement, EndElement, Characters, End, Error };

    static constexpr std::size_t kTokenLimit = std::size_t(16) << 20;
    static constexpr std::size_t kDepthLimit = 1000;

    explicit XmlTokenizer(QIODevice& device, std::size_t tokenLimit = kTokenLimit);

    Token next();

    // The element's name (start and end tags) or the text, references
    // replaced; valid until the next call.
    std::string_view name() const { return name_; }
    std::string_view text() const { return text_; }

    qint64 lineNumber() const { return line_; }
    const QString& errorString() const { return error_; }

private:
    Token fail(const char* reason);
    Token fail(const QString& reason);
    bool declared(std::string_view declaration);
    bool encodingNamed(std::string_view name);
    bool more();
    // The offset from the present position of `delimiter`, reading on as
    // needed; npos at the end of the file.
    size_t find(std::string_view delimiter, size_t from = 0);
    bool available(size_t count);
    void consume(size_t count);
    Token startTag(size_t end);
    Token endTag(size_t end);
    Token characters();
    Token markup();
    Token tag(bool closing);
    bool attributes(std::string_view tag);
    bool decoded(std::string_view raw, std::string& into);

    QIODevice& device_;
    std::size_t limit_;
    files::Encoding encoding_ = files::Encoding::Utf8;
    bool byteOrderMark_ = false;
    std::vector<char> raw_;  // a block in the declared code page
    std::vector<char> buffer_;
    size_t begin_ = 0, end_ = 0;  // the unread part of the buffer
    bool atEnd_ = false;
    std::vector<std::string> open_;  // the names of the open elements
    bool rootSeen_ = false, rootClosed_ = false, started_ = false;
    bool pendingEnd_ = false;  // an empty-element tag owes its end
    std::string_view name_, text_;
    std::string scratch_;
    qint64 line_ = 1;
    QString error_;
};

}  // namespace velto::margin
