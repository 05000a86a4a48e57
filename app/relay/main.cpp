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

constexpr const char* kFooter =
    "Settings (the environment over the config file): HUB_RELAY_LISTEN, HUB_RELAY_TLS_CERT,\n"
    "  HUB_RELAY_TLS_KEY, HUB_RELAY_STORE, HUB_RELAY_ORIGINS, HUB_RELAY_CLIENT_RATE,\n"
    "  HUB_RELAY_ADDRESS_RATE, HUB_MONEY_KEY and the withdrawal mail's HUB_SMTP_HOST,\n"
    "  HUB_SMTP_PORT, HUB_SMTP_USER, HUB_SMTP_PASSWORD, HUB_SMTP_CA_FILE, HUB_PAYOUT_MAILBOX.\n"
    "  Secrets are never printed. See the README's \"Payout relay\".\n";

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "hub-relay: takes withdrawal requests over HTTPS, stores them and mails them to "
      "the payout mailbox.",
      "hub-relay"};
  app.set_help_flag("-h,--help", "print this text and exit");
  app.set_version_flag("--version", platform::Version(), "print the version and exit");
  app.footer(kFooter);
  std::string config, dataDir, webDir;
  app.add_option("--config", config, "the config file (instead of $HUB_CONFIG)")
      ->check(CLI::ExistingFile)
      ->type_name("FILE");
  app.add_option("--data-dir", dataDir, "the data folder (the default store's place)")
      ->type_name("DIR");
  app.add_option("--web", webDir, "also serve this folder's files (the web build) under /")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << "hub-relay " << platform::Version() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "hub-relay: " << e.what() << "\n"
              << "Usage: hub-relay [--config FILE] [--data-dir DIR] [--web DIR]\n"
              << "Run 'hub-relay --help' for more.\n";
    return kBadSettings;
  }

  if (!config.empty()) setenv("HUB_CONFIG", config.c_str(), 1);
  if (!dataDir.empty()) platform::files::SetDataDir(dataDir);
  platform::AppSettings::SetCurrent(platform::AppSettings::Load());
  auto settings = app::relay::RelaySettings::FromSettings(platform::AppSettings::Current());
  if (!settings) {
    std::cerr << "hub-relay: " << settings.error() << "\n";
    return kBadSettings;
  }
  auto opened = app::relay::RequestStore::Open(settings->store);
  if (!opened) {
    std::cerr << "hub-relay: " << opened.error() << "\n";
    return kCannotRun;
  }
  std::unique_ptr<app::relay::RequestStore> store = std::move(*opened);
  auto listening = platform::HttpServer::Open({.host = settings->host,
                                               .port = settings->port,
                                               .certFile = settings->certFile,
                                               .keyFile = settings->keyFile,
                                               .threads = kWorkers,
                                               .staticDir = webDir});
  if (!listening) {
    std::cerr << "hub-relay: " << listening.error() << "\n";
    return kCannotRun;
  }
  std::unique_ptr<platform::HttpServer> server = std::move(*listening);
  std::thread stopper = StopOnSignal(*server);
  app::relay::Mailer mailer(*store, settings->mail);
  app::relay::Relay relay(*settings, *store, mailer);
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
