#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velto::contracts {

// Notes are single-byte Windows-1252 text, as the clients' mail programs
// have always received them. A character the code page lacks (a name in
// Devanagari) goes in as an HTML character reference, never as "?".
QByteArray toWindows1252(const QString& text);

// A note's first line: the document type that has today's readers parse
// it as HTML rather than guess at an older dialect, and its root.
QString noteStart();

// A note's head: its title after the declaration of that code page, which a
// reader needs before it reads the rest.
QString noteHead(const char* title);

// The same bytes appended to `out`, which keeps its room from line to line:
// a day's notes are a million lines, and a line of plain ASCII is copied
// once, without a text of its own.
void appendWindows1252(QStringView text, QByteArray& out);

// A note's file: its lines so encoded, each ended by CR LF, in place of what
// `out` held (its room kept for the next note).
void writeNoteLines(const QStringList& lines, QByteArray& out);

// A value from the database or the settings, made safe to stand in markup:
// "A & B <Traders>" shows as that text and cannot open a tag.
QString escapeHtml(const QString& text);
// The same appended to `out`, where a note's row is made in place.
void appendEscapedHtml(QStringView text, QString& out);

// A logo's image tag: `before`, the image escaped, `after` (the markup each
// layout has always written around it); nothing at all where the site gives
// no image, so that no note asks its reader for an empty source.
QString imageTag(const QString& before, const QString& image, const QString& after);

}  // namespace velto::contracts
