#pragma once

#include <QString>

namespace velto::clients {

// A person's name cut at its last blank, as the registration files of some
// exchanges ask for it.
struct SplitName {
    QString first;  // everything before the last word
    QString last;   // the last word
};

// The first part is what stands before the last blank and the last part what
// follows it, each without surrounding blanks; a name without a blank is its
// own first part, with "." as the last. An empty first part takes the last
// part. Only the blank divides: a tab belongs to its word.
SplitName splitName(const QString& name);

}  // namespace velto::clients
