#pragma once
// The program's heap in huge pages.
namespace memory {

// Called once at the start of the program, before its heap holds much. A finder's list of tens of
// thousands of lines fills some twenty megabytes of fresh memory: taken a 4 KiB page at a time that is
// thousands of page faults, each costing tens of microseconds on a virtual machine, more than the reading
// and sorting together. This asks the system to back the heap with 2 MiB pages (transparent huge pages,
// where the system gives them on request), gives it that room at once, and keeps freed memory in the heap
// to be used again rather than handed back and faulted in anew at the next search.
void heapInHugePages();

} // namespace memory
