#pragma once

#include "ContractNoteLayout.h"

namespace velto::contracts {

// The older layouts, which share one design: NSE's before 1 September 2013
// (MCX-SX prints it too, in its own wording) and USE's.
class OlderNoteLayout : public ContractNoteLayout {
public:
    enum class Variant { Nse, Msx, Use };
    explicit OlderNoteLayout(Variant variant) : variant_(variant) {}
    QStringList write(const ContractNoteData& note, const NoteOptions& options) const override;

private:
    struct Sums;
    void header(QStringList& out, const ContractNoteData& note, const NoteOptions& options) const;
    void trades(QStringList& out, const ContractNoteData& note, Sums& sums) const;
    void charges(QStringList& out, const ContractNoteData& note, const NoteOptions& options, Sums& sums) const;
    Variant variant_;
};

// The older NSE layout, and MCX-SX's for any exchange but NSE.
class WriteContNseOld : public OlderNoteLayout {
public:
    explicit WriteContNseOld(const QString& exchange)
        : OlderNoteLayout(exchange == QLatin1String("NSE") ? Variant::Nse : Variant::Msx) {}
};

class WriteContUse : public OlderNoteLayout {
public:
    WriteContUse() : OlderNoteLayout(Variant::Use) {}
};

}  // namespace velto::contracts
