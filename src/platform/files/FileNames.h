#pragma once

#include <QString>
#include <QStringList>

namespace velto::files {

// Whether `part` (a client code, say) can stand as one file or folder name
// on every workstation the files go to: not blank, not ".", no path
// separator, no "..", and none of the characters Windows refuses in a name
// (< > : " | ? * and control characters). A code that fails would write
// somewhere else, or nowhere, under the name it gives.
bool canBeFileName(const QString& part);

// Why `part` fails canBeFileName, told of `what` ("the client code"); empty
// when it can be a file name.
QString whyNoFileName(const QString& part, const QString& what);

// `text` with each character that no file name may hold (as canBeFileName
// tells) made "_": for the parts of a name that come from stored data.
QString withFileNameCharacters(const QString& text);

// `folder` and `parts` joined by the platform's separator. A separator that
// ends `folder` is not doubled; an empty folder leaves the name starting at
// the separator, as older installations named it.
QString joinPath(const QString& folder, const QStringList& parts);

}  // namespace velto::files
