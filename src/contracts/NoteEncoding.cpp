#include "NoteEncoding.h"

#include "platform/files/Files.h"

namespace velto::contracts {

QByteArray toWindows1252(const QString& text) {
    // The code page gives one byte for each UTF-16 unit, "?" where it has no
    // character: such a character, a pair of units above the basic plane
    // among them, goes in as its reference instead.
    const QByteArray encoded = files::encodeText(text, files::Encoding::Windows1252);
    QByteArray out;
    out.reserve(encoded.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (encoded[i] != '?' || text[i] == QLatin1Char('?')) {
            out.append(encoded[i]);
            continue;
        }
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        out.append("&#" + QByteArray::number(quint32(c)) + ';');
    }
    return out;
}

QString imageTag(const QString& before, const QString& image, const QString& after) {
    return image.isEmpty() ? QString() : before + escapeHtml(image) + after;
}

}  // namespace velto::contracts
