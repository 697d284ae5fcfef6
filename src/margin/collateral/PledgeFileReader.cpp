#include "PledgeFileReader.h"

#include <QFileInfo>

#include <array>

namespace velto::margin {

namespace {

// Each layout as the field (from 1) of every column, 0 where it has none.
using Positions = std::array<int, 20>;
constexpr Positions kLayout20{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// Government securities carry no symbol.
constexpr Positions kLayoutS20{1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Mutual funds and bonds give no final value: the net value after limits stands for it.
constexpr Positions kLayout19{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 15};

struct Section {
    const char* total;  // compared exactly, case and all
    const Positions* positions;
    int fieldsUsed;
};

constexpr Section kSections[] = {
    {"Total Net value of SEC", &kLayout20, 20},   {"Total Net value of NMF", &kLayout20, 20},
    {"Total NET Value of CMF", &kLayout20, 20},   {"Total NET Value of GMF", &kLayout20, 20},
    {"Total NET Value of GSEC", &kLayoutS20, 19}, {"Total Net value of OMF", &kLayout19, 19},
    {"Total Net value of CB", &kLayout19, 19},
};

const Section* sectionOf(const QString& firstField) {
    for (const Section& s : kSections)
        if (firstField == QLatin1String(s.total))
            return &s;
    return nullptr;
}

bool blank(const QString& text) { return files::trimmedText(text).isEmpty(); }

}  // namespace

const QStringList& PledgeFileReader::columns() {
    static const QStringList kColumns{"TM",
                                      "CPUCC",
                                      "INST_TYPE",
                                      "SYMB",
                                      "ISINCD",
                                      "SERIES",
                                      "QTY",
                                      "PRICE",
                                      "GROSS_VAL",
                                      "HAIRCUT",
                                      "NET_VAL",
                                      "OVERALL_PERM_QTY_ALL_SEG",
                                      "MEMBER_PERM_QTY",
                                      "NET_QTY_AFTR_LIMITS",
                                      "NET_VALUE_AFTR_LIMITS",
                                      "EXCESS_QTY",
                                      "EFFECTIVE_CASH",
                                      "LIMIT_BASE_CASH",
                                      "LIMIT_BASE_LIQUID_ASSET",
                                      "FINAL_VALUE"};
    return kColumns;
}

std::optional<QString> PledgeFileReader::dayOfName(const QString& fileName) {
    const QStringList pieces = QFileInfo(fileName).fileName().split(u'_');
    if (pieces.size() < 5)
        return std::nullopt;
    return QString(pieces[4]).remove(QStringLiteral(".csv"));
}

qint64 PledgeFileReader::read(files::LineReader& lines, const std::function<void(const PledgeRecord&)>& record,
                              files::BadLines& bad) const {
    files::Line line;
    for (int i = 0; i < kPreambleLines; ++i)
        if (!lines.next(line)) {
            bad.add({lines.fileName(), line.number, QString(),
                     QStringLiteral("the file ends within its %1-line preamble").arg(kPreambleLines)});
            return 0;
        }
    const Section* section = nullptr;
    qint64 counted = 0;
    QStringList fields;
    while (lines.next(line)) {
        if (blank(line.text))
            continue;
        fields = *files::splitFields(line.text, u',', files::Quoting::None);
        if (const Section* total = sectionOf(files::trimmedText(fields[0]))) {
            section = total;
            const files::Line totalLine = line;
            for (int i = 0; i < 4; ++i)
                if (!lines.next(line)) {
                    bad.add(lines, totalLine, QStringLiteral("a total line is followed by fewer than four lines"));
                    return counted;
                }
            // The fourth line after a total is never a total itself.
            if (blank(line.text))
                continue;
            fields = *files::splitFields(line.text, u',', files::Quoting::None);
        }
        if (fields[0].isEmpty() || fields[0].startsWith(QLatin1String("TM")))
            continue;
        ++counted;
        if (!section)
            continue;
        if (fields.size() < section->fieldsUsed) {
            bad.add(lines, line,
                    QStringLiteral("the line has %1 fields, %2 wanted").arg(fields.size()).arg(section->fieldsUsed));
            continue;
        }
        PledgeRecord r{line.number, {}};
        for (int position : *section->positions)
            r.values << (position == 0 ? QString() : files::trimmedText(fields[position - 1]));
        record(r);
    }
    return counted;
}

}  // namespace velto::margin
