#pragma once

#include "ContractNoteLayout.h"

namespace velto::contracts {

// The layouts whose header sets the member's and the client's particulars
// as a table of labels and values: NSE's before 1 September 2013 (MCX-SX
// prints it too, in its own wording), USE's and BSE's.
class TabledNoteLayout : public ContractNoteLayout {
public:
    enum class Variant { Nse, Msx, Use, Bse };
    explicit TabledNoteLayout(Variant variant) : variant_(variant) {}
    QStringList write(const ContractNoteData& note, const NoteOptions& options) const override;

private:
    void header(QStringList& out, const ContractNoteData& note, const NoteOptions& options) const;
    Variant variant_;
};

// The older NSE layout, and MCX-SX's for any exchange but NSE.
class WriteContNseOld : public TabledNoteLayout {
public:
    explicit WriteContNseOld(const QString& exchange)
        : TabledNoteLayout(exchange == QLatin1String("NSE") ? Variant::Nse : Variant::Msx) {}
};

class WriteContUse : public TabledNoteLayout {
public:
    WriteContUse() : TabledNoteLayout(Variant::Use) {}
};

class WriteContBse : public TabledNoteLayout {
public:
    WriteContBse() : TabledNoteLayout(Variant::Bse) {}
};

}  // namespace velto::contracts
