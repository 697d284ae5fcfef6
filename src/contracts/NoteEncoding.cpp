#include "NoteEncoding.h"

#include "platform/files/EncodedText.h"

#include <cstring>

namespace velto::contracts {

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    appendWindows1252(text, out);
    return out;
}

void appendWindows1252(QStringView text, QByteArray& out) {
    // The code page gives one byte for each UTF-16 unit, "?" where it has no
    // character: such a character, a pair of units above the basic plane
    // among them, goes in as its reference instead. A text without a "?" in
    // its bytes is done once encoded.
    const qsizetype start = out.size();
    files::appendEncodedText(text, files::Encoding::Windows1252, out);
    const char* const encoded = out.constData() + start;
    const char* question = static_cast<const char*>(std::memchr(encoded, '?', size_t(text.size())));
    while (question && text[question - encoded] == QLatin1Char('?')) {
        const qsizetype next = question - encoded + 1;
        question = static_cast<const char*>(std::memchr(encoded + next, '?', size_t(text.size() - next)));
    }
    if (!question)
        return;
    const QByteArray bytes = out.mid(start);
    out.truncate(start);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (bytes[i] != '?' || text[i] == QLatin1Char('?')) {
            out.append(bytes[i]);
            continue;
        }
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        out.append("&#" + QByteArray::number(quint32(c)) + ';');
    }
}

void writeNoteLines(const QStringList& lines, QByteArray& out) {
    out.truncate(0);
    // One byte a character: a note of a hundred trades is grown once, not
    // copied into a larger buffer a dozen times.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    out.reserve(size);
    for (const QString& line : lines) {
        appendWindows1252(line, out);
        out += "\r\n";
    }
}

QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size());
    appendEscapedHtml(text, out);
    return out;
}

void appendEscapedHtml(QStringView text, QString& out) {
    qsizetype plain = 0;  // where the run of characters kept as they are began
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char* reference = c == u'<'   ? "&lt;"
                                : c == u'>' ? "&gt;"
                                : c == u'&' ? "&amp;"
                                : c == u'"' ? "&quot;"
                                            : nullptr;
        if (!reference)
            continue;
        out += text.mid(plain, i - plain);
        out += QLatin1StringView(reference);
        plain = i + 1;
    }
    out += text.mid(plain);
}

QString imageTag(const QString& before, const QString& image, const QString& after) {
    return image.isEmpty() ? QString() : before + escapeHtml(image) + after;
}

QString noteStart() { return QStringLiteral("<!DOCTYPE html><HTML>"); }

QString noteHead(const char* title) {
    return QStringLiteral(
               R"(<HEAD> <META http-equiv="Content-Type" content="text/html; charset=windows-1252"> <TITLE> )") +
           QString::fromUtf8(title) + QStringLiteral(" </TITLE>");
}

}  // namespace velto::contracts
