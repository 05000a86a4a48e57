#pragma once
// Compares an end-to-end screenshot with a reference picture kept in tests/app/references/, so
// a screen whose layout moves, loses a control or turns blank fails its test.
//
// Small differences pass: a pixel counts as changed when a colour channel differs by more than
// kChannelTolerance, and a picture matches while at most kChangedShare of its pixels changed
// (text antialiasing, a particle drawn a pixel over). A moved button or label changes far more.
//
// To refresh the references after an intended change of a screen, run the tests with
// HUB_REFRESH_REFERENCES=1 (for example `HUB_REFRESH_REFERENCES=1 scripts/test -R Profile`):
// each compared screenshot is then copied over its reference, and the test says so. Look at the
// new pictures before committing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files/png.h"

namespace test {

inline constexpr int kChannelTolerance = 40;
inline constexpr double kChangedShare = 0.003;

// The reference picture named `name` in the source tree.
inline std::filesystem::path ReferencePicture(const std::string& name) {
  return std::filesystem::path(HUB_SOURCE_DIR) / "tests/app/references" / (name + ".png");
}

// Checks that the PNG `shot` matches the reference `name` (see above).
inline void ExpectLikeReference(const std::filesystem::path& shot, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path reference = ReferencePicture(name);
  ASSERT_TRUE(fs::exists(shot)) << shot;
  if (const char* refresh = std::getenv("HUB_REFRESH_REFERENCES"); refresh && *refresh == '1') {
    fs::create_directories(reference.parent_path());
    fs::copy_file(shot, reference, fs::copy_options::overwrite_existing);
    std::cout << "refreshed reference picture " << reference << std::endl;
    return;
  }
  ASSERT_TRUE(fs::exists(reference))
      << "no reference picture " << reference
      << "; run this test with HUB_REFRESH_REFERENCES=1 to make it from " << shot;
  platform::PictureRef actual = platform::Png::Load(shot.string());
  platform::PictureRef expected = platform::Png::Load(reference.string());
  ASSERT_TRUE(actual && expected) << shot << " or " << reference << " does not decode";
  ASSERT_EQ(actual->width(), expected->width()) << name;
  ASSERT_EQ(actual->height(), expected->height()) << name;
  const auto& a = actual->bytes();
  const auto& e = expected->bytes();
  const int width = actual->width();
  long changed = 0;
  int left = width, right = -1, top = actual->height(), bottom = -1;
  for (size_t i = 0; i + 3 < a.size(); i += 4) {
    bool differs = false;
    for (size_t c = 0; c < 3; ++c)
      differs |= std::abs(int(a[i + c]) - int(e[i + c])) > kChannelTolerance;
    if (!differs) continue;
    ++changed;
    const int pixel = int(i / 4), x = pixel % width, y = pixel / width;
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  const long pixels = long(a.size() / 4);
  EXPECT_LE(double(changed), kChangedShare * double(pixels))
      << shot << " differs from reference " << reference << " in " << changed << " of " << pixels
      << " pixels, within x " << left << ".." << right << ", y " << top << ".." << bottom
      << " (from the top); if the change is intended, refresh it with HUB_REFRESH_REFERENCES=1";
}

}  // namespace test
