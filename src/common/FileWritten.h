#pragma once
// What became of a whole file (WholeFile.h), as the routines that write one answer it.

struct FileWritten {
    bool ok = false;
    bool diskFull = false; // not written because the disk (or a quota) had no room
    explicit operator bool() const { return ok; }
};
