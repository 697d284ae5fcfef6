/*
 * Turns the raw bytes of a received mail into headers, subject, sender, date and readable text.
 * parseMail() splits the top message with splitPart(), then walk() goes down through multipart
 * bodies, splitting each inner part the same way and appending what it finds to the one
 * ReceivedMail handed along. The transfer encoding is undone before the charset, which describes
 * the decoded bytes.
 */
#include "Pop3.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace velto::mail {

namespace {

// Header names are lower-case keys, so look-ups must use lower case; values already have their
// encoded words decoded. The body is still in its transfer encoding until decodedBody() undoes it.
struct Part {
    QMultiHash<QString, QString> headers;
    QByteArray body;
};

// No charset counts as UTF-8. A name the decoder does not know falls back to Latin-1, which has a
// character for each byte and so cannot fail.
QString decodeCharset(const QByteArray& bytes, const QByteArray& charset) {
    QStringDecoder decoder(charset.isEmpty() ? QByteArrayLiteral("UTF-8") : charset);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// Undoes "=XX" pairs, so "caf=C3=A9" gives the UTF-8 bytes of "café". An "=" at the end of a line
// is a soft break and vanishes with it; one not followed by a hex number is kept as it stands.
// Only in headers does "_" mean a blank.
QByteArray quotedPrintable(const QByteArray& in, bool underscoreIsSpace) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char ch = in[i];
        if (ch == '=' && i + 1 < in.size()) {
            if (in.mid(i + 1, 2) == "\r\n") {
                i += 2;
                continue;
            }
            if (in[i + 1] == '\n') {
                i += 1;
                continue;
            }
            bool ok = false;
            const int value = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(value);
                i += 2;
                continue;
            }
        }
        out += (underscoreIsSpace && ch == '_') ? ' ' : ch;
    }
    return out;
}

// Encoded words of RFC 2047 in a header value.
QString decodeWords(const QByteArray& value) {
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
    const QString text = QString::fromLatin1(value);
    QString out;
    qsizetype last = 0;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // With last at 0, text before the first word is kept even when blank. "=?UTF-8?Q?a?=
        // =?UTF-8?Q?b?=" gives "ab".
        const QString between = text.mid(last, m.capturedStart() - last);
        // Blanks between two encoded words are not part of the text.
        if (!(last > 0 && between.trimmed().isEmpty()))
            out += between;
        const QByteArray data = m.captured(3).toLatin1();
        const QByteArray bytes =
            m.captured(2).toUpper() == QLatin1String("B") ? QByteArray::fromBase64(data) : quotedPrintable(data, true);
        out += decodeCharset(bytes, m.captured(1).toLatin1());
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

Part splitPart(const QByteArray& raw) {
    Part part;
    qsizetype end = raw.indexOf("\r\n\r\n");
    qsizetype skip = 4;
    const qsizetype lf = raw.indexOf("\n\n");
    // Whichever blank line comes first ends the headers, so a mail with bare line feeds is not
    // split at a later CRLF pair in its body. Without a blank line, everything is headers and the
    // body is empty.
    if (end < 0 || (lf >= 0 && lf < end)) {
        end = lf;
        skip = 2;
    }
    const QByteArray head = end < 0 ? raw : raw.left(end);
    part.body = end < 0 ? QByteArray() : raw.mid(end + skip);
    QString name;
    QByteArray value;
    // Stores the header gathered so far. It is complete only when the next one begins, hence the
    // call before each new name and once more after the loop.
    const auto keep = [&] {
        if (!name.isEmpty())
            part.headers.insert(name, decodeWords(value.trimmed()));
    };
    for (QByteArray line : head.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A line starting with a blank or tab continues the header above it: "Subject: a" followed
        // by a tab and "b" gives "a b".
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            value += ' ' + line.trimmed();
            continue;
        }
        keep();
        const qsizetype colon = line.indexOf(':');
        // A line without a colon clears the name, so keep() drops it along with its continuation
        // lines.
        name = colon > 0 ? QString::fromLatin1(line.left(colon)).trimmed().toLower() : QString();
        value = colon > 0 ? line.mid(colon + 1) : QByteArray();
    }
    keep();
    return part;
}

// The value of a parameter of a header ("boundary", "charset").
QByteArray parameter(const QString& header, const QString& name) {
    // The name counts only at the start or after a semicolon. Group 2 is a quoted value without
    // its quotes, which may hold blanks; group 1 serves for an unquoted one.
    const QRegularExpression re(QStringLiteral("(?:^|;)\\s*%1\\s*=\\s*(\"([^\"]*)\"|[^;\\s]+)").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(header);
    if (!m.hasMatch())
        return {};
    return (m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toLatin1();
}

QByteArray decodedBody(const Part& part) {
    const QString encoding = part.headers.value(QStringLiteral("content-transfer-encoding")).trimmed().toLower();
    if (encoding == QLatin1String("base64"))
        return QByteArray::fromBase64(part.body);
    if (encoding == QLatin1String("quoted-printable"))
        return quotedPrintable(part.body, false);
    return part.body;
}

// The top message has depth 0 and multiparts are opened down to depth 7, which bounds the
// recursion; a deeper one adds nothing. A part without a content type is taken as plain text. Only
// the kind is lower-cased: the boundary must keep its case to be found in the body.
void walk(const Part& part, ReceivedMail& mail, int depth) {
    const QString type = part.headers.value(QStringLiteral("content-type"), QStringLiteral("text/plain"));
    const QString kind = type.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    if (kind.startsWith(QLatin1String("multipart/")) && depth < 8) {
        const QByteArray boundary = "--" + parameter(type, QStringLiteral("boundary"));
        // Without a boundary only "--" would be left, which could match any double dash in the
        // text.
        if (boundary.size() <= 2)
            return;
        qsizetype at = part.body.indexOf(boundary);
        while (at >= 0) {
            qsizetype start = part.body.indexOf('\n', at);
            // A boundary followed by "--" closes the multipart, and what comes after it is
            // ignored.
            if (start < 0 || part.body.mid(at + boundary.size(), 2) == "--")
                break;
            const qsizetype next = part.body.indexOf(boundary, start);
            // A part runs from the line after its boundary to the next boundary, or to the end of
            // the body when a mail breaks off without one.
            const QByteArray inner = part.body.mid(start + 1, (next < 0 ? part.body.size() : next) - start - 1);
            walk(splitPart(inner), mail, depth + 1);
            at = next;
        }
        return;
    }
    if (kind == QLatin1String("message/delivery-status"))
        mail.deliveryStatus += QString::fromLatin1(decodedBody(part));
    else if (kind == QLatin1String("text/plain"))
        mail.text += decodeCharset(decodedBody(part), parameter(type, QStringLiteral("charset")));
    // The returned message itself (message/rfc822) is the firm's own mail: not read.
}

// An address in angle brackets wins over one in the display name; next comes the first run of
// characters around an "@", and failing both the trimmed field itself.
QString addressOf(const QString& field) {
    static const QRegularExpression angle(QStringLiteral("<([^<>]+)>"));
    if (const auto m = angle.match(field); m.hasMatch())
        return m.captured(1).trimmed();
    static const QRegularExpression bare(QStringLiteral("[^\\s<>\"]+@[^\\s<>\"]+"));
    const auto m = bare.match(field);
    return m.hasMatch() ? m.captured(0) : field.trimmed();
}

}  // namespace

ReceivedMail parseMail(const QByteArray& raw) {
    const Part top = splitPart(raw);
    ReceivedMail mail;
    mail.headers = top.headers;
    mail.subject = top.headers.value(QStringLiteral("subject"));
    mail.from = addressOf(top.headers.value(QStringLiteral("from")));
    // A trailing remark such as "(CET)" is cut off before parsing. A date that cannot be read
    // leaves an invalid QDateTime, and the rest of the mail is still parsed.
    mail.date = QDateTime::fromString(
        top.headers.value(QStringLiteral("date")).section(QLatin1Char('('), 0, 0).trimmed(), Qt::RFC2822Date);
    walk(top, mail, 0);
    return mail;
}

}  // namespace velto::mail
