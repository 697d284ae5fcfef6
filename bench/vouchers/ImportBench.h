#pragma once

// The voucher sheets' import and Proceed beside the plain write of their
// rows; prints its figures. Answers the program's exit code.
int importBench(int bankRows);
