// hub-relay's intake on one core: requests accepted per second and the 99th percentile of their
// latency, through HTTPS on 127.0.0.1 (keep-alive connections from 32 client threads, one per
// server worker), with the store on SQLite and on a throwaway PostgreSQL cluster (its durable
// defaults); and what a run of 100,000 requests with 1% repeated ids leaves in the store. Requests
// go only to the loopback address, a fixed number per run. The mailer is not running: intake is
// what is measured.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sched.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/relay/relay.h"
#include "core/main_manager.h"
#include "platform/util/log.h"
#include "tests/support/postgres_cluster.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 32;

// Pins this thread, and the threads it starts, to one core for its lifetime.
class OneCore {
 public:
  OneCore() {
    sched_getaffinity(0, sizeof before_, &before_);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &before_)) {
        CPU_SET(cpu, &one);
        break;
      }
    sched_setaffinity(0, sizeof one, &one);
  }
  ~OneCore() { sched_setaffinity(0, sizeof before_, &before_); }

 private:
  cpu_set_t before_;
};

// A relay serving in process on a free loopback port with TLS, limits out of the way.
class BenchRelay {
 public:
  explicit BenchRelay(bool postgres) {
    platform::log::SetQuiet(true);
    std::string pattern = (fs::temp_directory_path() / "hub-relay-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=IP:127.0.0.1 -keyout " +
        (dir_ / "key.pem").string() + " -out " + (dir_ / "cert.pem").string() + " 2>/dev/null";
    if (std::system(make.c_str()) != 0) error = "openssl failed";
    platform::AppSettings settings;
    for (auto [key, value] : std::initializer_list<std::pair<const char*, std::string>>{
             {"HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!"},
             {"HUB_SMTP_HOST", "127.0.0.1"},
             {"HUB_SMTP_USER", "desk@example.com"},
             {"HUB_SMTP_PASSWORD", "abcdefghijklmnop"},
             {"HUB_PAYOUT_MAILBOX", "payout@example.com"},
             {"HUB_RELAY_CLIENT_RATE", "1000000"},
             {"HUB_RELAY_ADDRESS_RATE", "1000000"},
             {"HUB_RELAY_STORE", (dir_ / "relay.db").string()}})
      settings.Set(key, value);
    if (postgres) {
      cluster_ = std::make_unique<test::PostgresCluster>(/*durable=*/true);
      if (cluster_->uri.empty()) {
        error = cluster_->error;
        return;
      }
      settings.Set("HUB_RELAY_STORE", cluster_->uri);
    }
    platform::AppSettings::SetCurrent(settings);
    auto relaySettings = app::relay::RelaySettings::FromSettings(settings);
    if (!relaySettings) {
      error = relaySettings.error();
      return;
    }
    auto opened = app::relay::RequestStore::Open(relaySettings->store);
    if (!opened) {
      error = opened.error();
      return;
    }
    store = std::move(*opened);
    platform::HttpServer::Options options;
    options.certFile = (dir_ / "cert.pem").string();
    options.keyFile = (dir_ / "key.pem").string();
    options.threads = kClients;
    auto listening = platform::HttpServer::Open(options);
    if (!listening) {
      error = listening.error();
      return;
    }
    server_ = std::move(*listening);
    mailer_ = std::make_unique<app::relay::Mailer>(*store, relaySettings->mail);
    relay_ = std::make_unique<app::relay::Relay>(*relaySettings, *store, *mailer_);
    relay_->Serve(*server_);
    serving_ = std::thread([this] { server_->Run(); });
  }
  ~BenchRelay() {
    if (server_) server_->Stop();
    if (serving_.joinable()) serving_.join();
    relay_.reset();
    mailer_.reset();
    store.reset();
    cluster_.reset();
    fs::remove_all(dir_);
  }

  // Posts `bodies` from kClients keep-alive connections; the latency of each in seconds.
  std::vector<double> PostAll(const std::vector<std::string>& bodies, std::atomic<int>& failed) {
    std::vector<double> latencies(bodies.size());
    std::atomic<size_t> next = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
      clients.emplace_back([&] {
        httplib::SSLClient client("127.0.0.1", server_->port());
        client.set_ca_cert_path((dir_ / "cert.pem").c_str());
        client.enable_server_certificate_verification(true);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);  // as libcurl does: no wait for a delayed ACK
        client.set_read_timeout(30);
        for (size_t i; (i = next++) < bodies.size();) {
          auto start = Clock::now();
          auto answer = client.Post("/withdrawals", bodies[i], "application/json");
          latencies[i] = std::chrono::duration<double>(Clock::now() - start).count();
          if (!answer || (answer->status != 202 && answer->status != 200)) ++failed;
        }
      });
    for (auto& client : clients) client.join();
    return latencies;
  }

  std::string error;
  std::unique_ptr<app::relay::RequestStore> store;

 private:
  fs::path dir_;
  std::unique_ptr<test::PostgresCluster> cluster_;
  std::unique_ptr<platform::HttpServer> server_;
  std::unique_ptr<app::relay::Mailer> mailer_;
  std::unique_ptr<app::relay::Relay> relay_;
  std::thread serving_;
};

std::string Body(int64_t n, const std::string& moneyText) {
  char id[33];
  std::snprintf(id, sizeof id, "%032llx", static_cast<unsigned long long>(n));
  return R"({"id":")" + std::string(id) + R"(","address":"p)" + std::to_string(n % 997) +
         R"(@example.com","balance":"12.5","moneyText":")" + moneyText +
         R"(","playerEmail":"null"})";
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[size_t(p * double(values.size() - 1))];
}

// Accepted requests per second on one core (arg: 0 SQLite, 1 PostgreSQL), 5,000 new ids a run.
void RelayIntake(benchmark::State& state) {
  OneCore pinned;
  BenchRelay relay(state.range(0) == 1);
  if (!relay.error.empty()) {
    state.SkipWithError(relay.error.c_str());
    return;
  }
  const std::string moneyText = *core::MainManager::MoneyTextOf(12.5f);
  int64_t base = 0;
  double seconds = 0, p99 = 0, count = 0;
  for (auto _ : state) {
    std::vector<std::string> bodies;
    for (int i = 0; i < 5000; ++i) bodies.push_back(Body(base + i, moneyText));
    base += 5000;
    std::atomic<int> failed = 0;
    auto start = Clock::now();
    auto latencies = relay.PostAll(bodies, failed);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    p99 = std::max(p99, Percentile(latencies, 0.99));
    count += double(bodies.size());
    if (failed) state.SkipWithError("requests failed");
  }
  state.counters["accepted_per_s"] = count / seconds;
  state.counters["p99_ms"] = p99 * 1000;
}
BENCHMARK(RelayIntake)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("postgres")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 100,000 requests, every hundredth repeating an earlier id: exactly one row per id remains.
void RelayDuplicates(benchmark::State& state) {
  OneCore pinned;
  BenchRelay relay(false);
  if (!relay.error.empty()) {
    state.SkipWithError(relay.error.c_str());
    return;
  }
  const std::string moneyText = *core::MainManager::MoneyTextOf(12.5f);
  for (auto _ : state) {
    std::vector<std::string> bodies;
    int64_t fresh = 0;
    for (int i = 0; i < 100'000; ++i)
      bodies.push_back(i % 100 == 99 ? Body(fresh / 2, moneyText) : Body(fresh++, moneyText));
    std::atomic<int> failed = 0;
    relay.PostAll(bodies, failed);
    auto rows = relay.store->All();
    state.counters["rows"] = rows ? double(rows->size()) : -1;
    state.counters["ids"] = double(fresh);
    if (failed || !rows || int64_t(rows->size()) != fresh)
      state.SkipWithError("the store does not hold exactly one row per id");
  }
}
BENCHMARK(RelayDuplicates)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
