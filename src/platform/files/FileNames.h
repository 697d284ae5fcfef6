#pragma once

#include <QString>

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

}  // namespace velto::files
