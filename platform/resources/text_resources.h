#pragma once
// Text resources of the app ("last-names", question lists), loaded by name from the resource
// folder that is installed with the executable. The folder is found from the executable's own
// location, never from the current directory: `resources/` beside it, then `../resources` (the
// build tree), then `../share/game-hub` (installed).
#include <optional>
#include <string>
#include <vector>

namespace platform::TextResources {

// The resource folder in use, or "" when none was found (logged once).
std::string folder();
// Uses another folder (tests; an app installed elsewhere).
void SetFolder(const std::string& folder);
// The text of resource `name`: the file `name`, else `name`.txt, else `name`.json. Nothing
// (and a log line) when there is no such resource.
std::optional<std::string> Load(const std::string& name);
// The resource's lines without line endings; empty lines are kept, a final newline adds none.
std::vector<std::string> LoadLines(const std::string& name);

}  // namespace platform::TextResources
