// The withdraw window's address check: the worst texts a player can type, checked alone and in a
// hub frame with the window open while the text changes every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "account/email_address.h"
#include "account/profile_builder.h"
#include "account/profile_ui.h"
#include "core/hub_features.h"
#include "core/hub_scenes.h"
#include "core/main_manager.h"
#include "platform/resources/text_resources.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace {

// "jo@" + `labels` labels of "aaaaaaaa." + "a!": no address, and the longest way to find out for
// a backtracking matcher (9 labels: 95 characters; 27 fill the field's 254).
std::string WorstTyped(int labels) {
  std::string text = "jo@";
  for (int i = 0; i < labels; ++i) text += "aaaaaaaa.";
  return (text + "a!").substr(0, account::email_address::kMaxLength);
}

void BM_EmailCheckWorstTyped(benchmark::State& state) {
  const std::string text = WorstTyped(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(account::email_address::IsValid(text));
  state.counters["chars"] = double(text.size());
}
BENCHMARK(BM_EmailCheckWorstTyped)->Arg(9)->Arg(10)->Arg(28)->Unit(benchmark::kMicrosecond);

void BM_WithdrawWindowFrameTypingWorstText(benchmark::State& state) {
  log::SetQuiet(true);
  ResetAppStatics();
  Prefs::UseMemoryStore();
  AppSettings settings;
  settings.Set("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!");  // development key
  AppSettings::SetCurrent(settings);
  TextResources::SetFolder(
      (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string());
  core::RegisterHubFeature("ProfileButton", account::BuildProfile);
  core::MainManager::SetMoney(12.5f);
  Engine engine;
  core::RegisterHubScenes(engine.scenes());
  engine.scenes().LoadNow(1);
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
  account::ProfileUi& profile = *account::ProfileUi::instance;
  profile.ShowProfileUi();
  profile.ShowWithdrawUi();
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);  // slid in
  const std::string texts[] = {WorstTyped(28), WorstTyped(28).substr(1)};
  size_t n = 0;
  for (auto _ : state) {
    profile.emailIF->SetText(texts[n++ % 2]);  // a new text to check every frame
    engine.Frame(1.0f / 60);
  }
  engine.scenes().UnloadAll();
  core::RegisterHubFeature("ProfileButton", nullptr);
}
BENCHMARK(BM_WithdrawWindowFrameTypingWorstText)->Unit(benchmark::kMicrosecond);

}  // namespace
