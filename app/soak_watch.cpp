/*
 * Checks the wallet at the end of each frame and the kept root objects after each scene load.
 * Either check hands its first finding to Fail, which writes the replay script, reports to stderr
 * and quits the engine. The failed_ flag then silences both checks, so a run reports one failure
 * at most.
 */
#include "app/soak_watch.h"

#include <cmath>
#include <iostream>
#include <set>

#include "app/monkey.h"
#include "core/main_manager.h"
#include "platform/object/game_object.h"
#include "platform/store/prefs.h"
#include "platform/util/files.h"

namespace app {
using namespace platform;

SoakWatch::SoakWatch(const ScriptRunner& runner, std::filesystem::path replayFile,
                     std::string replayCommand)
    : runner_(runner),
      replayFile_(std::move(replayFile)),
      replayCommand_(std::move(replayCommand)) {
  loadedListener_ =
      Engine::Current().scenes().sceneLoaded.Add([this](Scene&) { CheckKeptObjects(); });
}

// The listener captures this, so it must be removed before the object goes; the engine must still
// be current here.
SoakWatch::~SoakWatch() { Engine::Current().scenes().sceneLoaded.Remove(loadedListener_); }

void SoakWatch::EndOfFrame() {
  if (failed_) return;
  // The stored count itself: the wallet's reads clamp what a player is shown.
  const int tickets = Prefs::GetInt(core::MainManager::kTicketsKey, 0);
  if (tickets < 0) return Fail("tickets are " + std::to_string(tickets));
  const float money = core::MainManager::Money();
  // NaN < 0 is false, so the sign test alone would let NaN through; isfinite catches it and
  // infinities.
  if (!std::isfinite(money) || money < 0) return Fail("money is " + std::to_string(money));
}

void SoakWatch::CheckKeptObjects() {
  if (failed_) return;
  std::set<std::string> names;
  for (const auto& root : Engine::Current().scenes().persistentScene().rootObjects()) {
    if (root->destroying()) continue;  // a duplicate going away this frame
    if (!names.insert(root->name()).second)
      return Fail("two objects named " + root->name() + " are kept across scene loads");
  }
}

void SoakWatch::Fail(const std::string& what) {
  failed_ = true;
  const auto& commands = runner_.commands();
  // With 10 commands and nextCommand() at 4, the first 4 are copied; the min keeps the end
  // iterator within the list.
  std::vector<ScriptCommand> ran(
      commands.begin(), commands.begin() + long(std::min(runner_.nextCommand(), commands.size())));
  const std::string text = ScriptText(ran);
  files::WriteBytes(replayFile_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  std::cerr << "soak: " << what << " after frame " << Engine::Current().time().frameCount
            << "; replay with: " << replayCommand_ << " --script " << replayFile_.string()
            << std::endl;
  Engine::Current().Quit();
}

}  // namespace app
