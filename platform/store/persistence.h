#pragma once
// Makes the data folder's committed writes last. On the desktop SQLite's own writes already do.
// In the browser the folder lives in the page's memory and is copied to the browser's persistent
// storage (IndexedDB): at the end of each frame that committed (a burst of commits is one copy)
// and again when the page is hidden or closed.
namespace platform::persistence {

// Called by the settings store as a transaction commits.
void Committed();

}  // namespace platform::persistence
