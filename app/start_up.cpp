#include "start_up.h"

#include "account/withdraw_relay.h"
#include "account/withdrawal_mail.h"
#include "ads/ads_app_key.h"
#include "core/main_manager.h"
#include "platform/audio/audio.h"
#include "platform/object/game_object.h"
#include "platform/physics_debug/collider_debug_view.h"
#include "platform/scene/engine.h"
#include "platform/services/service_settings.h"
#include "platform/store/prefs.h"
#include "platform/store/settings_store.h"
#include "platform/util/app_settings.h"
#include "platform/util/clock.h"
#include "platform/util/data_lock.h"
#include "platform/util/date_time.h"
#include "platform/util/files.h"
#include "platform/util/log.h"
#include "platform/util/random.h"
#include "platform/util/version.h"

namespace app {
using namespace platform;

Result<> PrepareRun(const AppOptions& options) {
  if (!options.dataDir.empty()) files::SetDataDir(options.dataDir);
  // The config file may name the data folder, which holds the log file: read it first and log
  // its warnings once the log file is open.
  AppSettings::Warnings configWarnings;
  AppSettings::SetCurrent(AppSettings::Load(&configWarnings));
  const AppSettings& settings = AppSettings::Current();
  // The environment's HUB_DATA_DIR is already over the file's in `settings`.
  if (auto dir = settings.Get("HUB_DATA_DIR"); options.dataDir.empty() && dir && !dir->empty())
    files::SetDataDir(*dir);
  if (auto locked = files::LockDataDir(files::DataDir()); !locked) return locked;
  files::OpenLogFile();
  // The session names this run's lines in the event files.
  log::Info(std::string("Game Hub ") + Version() + ", session " + log::SessionId());
  for (const std::string& warning : configWarnings) log::Warning(warning);

  for (auto check : {core::CheckMoneyKey(settings), ads::CheckAdsAppKey(settings),
                     account::CheckWithdrawalMail(settings), account::CheckWithdrawRelay(settings),
                     core::CheckSurnames()})
    if (!check) return check;

  if (!options.clock.empty()) {
    auto start = DateTime::ParseIso(options.clock);
    if (!start) return Fail("--clock wants an ISO UTC time such as 2026-03-05T12:04:30Z");
    Clock::StartAt(*start);
  }
  if (options.seed) Random::InitState(int32_t(*options.seed));

  if (!options.keepBoundStore) Prefs::Open(files::DataDir() / SettingsStore::kFileName);
  return {};
}

void ConfigureEngine(Engine& engine, const AppOptions& options) {
  if (options.headless) engine.Get<Audio>().SetSilent(true);
  ConfigureServices(engine, AppSettings::Current());
  // Each scene loaded after this call gets its own view object.
  if (options.physicsDebug)
    engine.scenes().sceneLoaded.Add(
        [](Scene&) { GameObject::Create("ColliderDebugView").AddComponent<ColliderDebugView>(); });
}

}  // namespace app
