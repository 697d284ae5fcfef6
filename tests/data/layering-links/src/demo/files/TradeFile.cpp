// An exchange's file that reads the trade book: the demo's files stand on masters alone.
#include "trades/TradeBook.h"
