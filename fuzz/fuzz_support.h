#pragma once
// What the fuzz targets share: a quiet log and a scratch file for readers that take a path.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/util/files.h"
#include "platform/util/log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A file of this process holding `data`, rewritten for every input.
inline std::filesystem::path ScratchFile(const char* name, const uint8_t* data, size_t size) {
  platform::log::SetQuiet(true);
  const auto path = std::filesystem::temp_directory_path() /
                    ("hub-fuzz-" + std::to_string(getpid()) + "-" + name);
  platform::files::WriteBytes(path, {data, size});
  return path;
}

}  // namespace fuzz
