// hub-relay: the payout relay. Players' apps post withdrawal requests to it over HTTPS; it
// checks and stores them and mails them to the payout mailbox, so only the relay holds the SMTP
// password. See relay.h for the endpoints and relay_settings.h for the settings.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/relay/relay.h"
#include "platform/util/files.h"
#include "platform/util/log.h"
#include "platform/util/version.h"

namespace {

constexpr int kBadSettings = 2;
constexpr int kCannotRun = 1;
// Requests in progress at once. Most of a request's time is the wait for its store commit, and
// the SQLite store commits the requests that wait together in one sync, so more workers mean
// fewer syncs per request.
constexpr int kWorkers = 32;

// SIGINT and SIGTERM stop the server from a thread of their own (a signal handler may not).
std::thread StopOnSignal(platform::HttpServer& server) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return std::thread([&server, signals] {
    int received = 0;
    sigwait(&signals, &received);
    platform::log::Info("Relay: stopping");
    server.Stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"hub-relay: takes withdrawal requests over HTTPS, stores them and mails them to "
               "the payout mailbox. Settings come from the environment over the config file "
               "(HUB_CONFIG or <data dir>/hub.conf); see the README's \"Payout relay\"."};
  std::string config, dataDir, webDir;
  app.add_option("--config", config, "the config file (instead of $HUB_CONFIG)")
      ->check(CLI::ExistingFile);
  app.add_option("--data-dir", dataDir, "the data folder (the default store's place)");
  app.add_option("--web", webDir, "also serve this folder's files (the web build) under /")
      ->check(CLI::ExistingDirectory);
  app.set_version_flag("--version", std::string("hub-relay ") + platform::Version());
  CLI11_PARSE(app, argc, argv);

  if (!config.empty()) setenv("HUB_CONFIG", config.c_str(), 1);
  if (!dataDir.empty()) platform::files::SetDataDir(dataDir);
  platform::AppSettings::SetCurrent(platform::AppSettings::Load());
  std::string error;
  auto settings = relay::RelaySettings::FromSettings(platform::AppSettings::Current(), error);
  if (!settings) {
    std::cerr << "hub-relay: " << error << "\n";
    return kBadSettings;
  }
  auto store = relay::RequestStore::Open(settings->store, error);
  if (!store) {
    std::cerr << "hub-relay: " << error << "\n";
    return kCannotRun;
  }
  auto server = platform::HttpServer::Open({.host = settings->host,
                                            .port = settings->port,
                                            .certFile = settings->certFile,
                                            .keyFile = settings->keyFile,
                                            .threads = kWorkers,
                                            .staticDir = webDir},
                                           error);
  if (!server) {
    std::cerr << "hub-relay: " << error << "\n";
    return kCannotRun;
  }
  std::thread stopper = StopOnSignal(*server);
  relay::Mailer mailer(*store, settings->mail);
  relay::Relay relay(*settings, *store, mailer);
  relay.Serve(*server);
  mailer.Start();
  bool ipv6 = settings->host.find(':') != std::string::npos;
  platform::log::Info(std::string("Relay: listening on ") +
                      (settings->certFile.empty() ? "http://" : "https://") +
                      (ipv6 ? "[" + settings->host + "]" : settings->host) + ":" +
                      std::to_string(server->port()) + " (store: " + store->kind() + ")");
  bool ran = server->Run();
  mailer.Stop();
  if (!ran) {
    std::cerr << "hub-relay: the server stopped unexpectedly\n";
    std::exit(kCannotRun);  // the signal thread still waits
  }
  stopper.join();
  return 0;
}
