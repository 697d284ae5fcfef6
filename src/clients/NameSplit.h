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

// A name cut at its first blanks into three parts, as the USE, MCX and BSE
// registration files ask for it.
struct FullName {
    QString first, middle, last;
};

// The first part is what stands before the first blank; after that run of
// blanks, the middle part runs to the next blank and the last part is the
// rest. Each part loses its surrounding blanks, and a name of two parts has
// its second one as the last, with no middle ("A B C D" is "A", "B", "C D";
// "RAM SHARMA" is "RAM", "", "SHARMA").
FullName splitFullName(const QString& name);

}  // namespace velto::clients
