#pragma once

#include <sys/types.h>

namespace velto::files {

// While one lives, the files and folders the program makes are its user's
// alone: files 0600, folders 0700 (the process's file-creation mask is
// 077, and the earlier mask is back when it ends). Client documents (notes,
// statements, ledgers, the batch's reports) carry names, addresses and
// trades. A site that shares its export folder says so on the folder
// itself with a default ACL, which takes the place of the mask for what is
// made inside it; folders and files that exist keep their modes.
class PrivateFileModes {
public:
    PrivateFileModes();
    ~PrivateFileModes();
    PrivateFileModes(const PrivateFileModes&) = delete;
    PrivateFileModes& operator=(const PrivateFileModes&) = delete;

private:
    mode_t previous_;
};

}  // namespace velto::files
