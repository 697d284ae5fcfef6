#pragma once

#include <QByteArray>
#include <QString>

namespace velto::contracts {

// Notes are single-byte Windows-1252 text, as the clients' mail programs
// have always received them. A character the code page lacks (a name in
// Devanagari) goes in as an HTML character reference, never as "?".
QByteArray toWindows1252(const QString& text);

// A value from the database or the settings, made safe to stand in markup:
// "A & B <Traders>" shows as that text and cannot open a tag.
inline QString escapeHtml(const QString& text) { return text.toHtmlEscaped(); }

// A logo's image tag: `before`, the image escaped, `after` (the markup each
// layout has always written around it); nothing at all where the site gives
// no image, so that no note asks its reader for an empty source.
QString imageTag(const QString& before, const QString& image, const QString& after);

}  // namespace velto::contracts
