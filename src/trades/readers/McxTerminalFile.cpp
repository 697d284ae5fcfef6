/*
 * Reads the files of three terminals with one layout, in which only the procedure name and the
 * member id's field depend on the terminal. The constructor passes that layout and the terminals'
 * mapping rules to McxLineReader, which does the run.
 */
#include "McxLineReaders.h"

#include "trades/McxMappingRules.h"

namespace velto::trades {

namespace {

const char* procedureOf(McxTerminalFile::Terminal terminal) {
    switch (terminal) {
    case McxTerminalFile::Terminal::Single:
        return "mcximportTXT";
    case McxTerminalFile::Terminal::Odin:
        return "ODIN_mcximportTXT";
    case McxTerminalFile::Terminal::Tws:
        return "TWS_mcximportTXT";
    }
    // Reached only by a value outside the enum.
    return "";
}

// The single terminal's file gives no member id: its client code stands in.
int memberField(McxTerminalFile::Terminal terminal) {
    switch (terminal) {
    case McxTerminalFile::Terminal::Single:
        // The same field as client in mcxLineLayout.
        return 19;
    case McxTerminalFile::Terminal::Odin:
        return 20;
    case McxTerminalFile::Terminal::Tws:
        return 22;
    }
    return -1;
}

}  // namespace

LineLayout McxTerminalFile::layout(Terminal terminal) {
    LineLayout l = mcxLineLayout(procedureOf(terminal));
    l.fieldsRead = 27;
    l.quantityRule = NumberRule::NumberOrBlank;
    l.tmId = memberField(terminal);
    l.orderNo = 26;
    // The field number is captured by value, because the lambda outlives the local layout.
    l.finishTrade = [member = l.tmId](StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        t.tmId = files::trimmedText(fields.value(member));
        t.tradeStatus = QStringLiteral("11");
        t.brokerage.reset();
        return std::nullopt;
    };
    return l;
}

// layout is static, so it can be called before the base class is built.
McxTerminalFile::McxTerminalFile(Terminal terminal)
    : McxLineReader(layout(terminal), frontEndVariant(mcxTerminalRules()), UnnamedFile::SpecifyFile) {}

}  // namespace velto::trades
