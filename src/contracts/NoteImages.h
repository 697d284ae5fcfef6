#pragma once

#include <QString>

namespace velto::contracts {

// A logo the site names by file (a path, relative ones from the application
// folder, or a file: URL), embedded as a data: URI: a note is a legal
// document that opens offline and asks no server for anything. Empty when
// no file is named, or it is missing, larger than kLargestLogo or no PNG,
// JPEG, GIF or BMP image; a web address is never fetched.
inline constexpr qint64 kLargestLogo = qint64{512} * 1024;
QString embeddedLogo(const QString& file, const QString& applicationFolder);

}  // namespace velto::contracts
