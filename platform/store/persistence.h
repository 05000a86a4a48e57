#pragma once
// Makes the data folder's committed writes last. On the desktop SQLite's own writes already do.
// In the browser the folder lives in the page's memory and is copied to the browser's persistent
// storage (IndexedDB): right after each commit (once the running frame has handed control back,
// so a burst of commits is one copy) and again when the page is hidden or closed.
namespace platform::persistence {

// Called by the settings store as a transaction commits.
void Committed();

}  // namespace platform::persistence
