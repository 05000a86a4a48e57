#pragma once
// A throwaway PostgreSQL cluster for tests and benchmarks: initdb and pg_ctl (Debian's
// `postgresql` package) in a temporary folder, listening on a free loopback port, stopped and
// removed at the end. Every command is bounded by `timeout`. PostgreSQL refuses to run as root,
// so as root the cluster runs as the `postgres` user (or `nobody`). Missing binaries are an
// error, never a skip: scripts/deps installs them.
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

class PostgresCluster {
 public:
  // A port on the loopback address that nothing listens on now.
  static int FreePort() {
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(sock, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
    close(sock);
    return ntohs(address.sin_port);
  }

  // `durable` false turns fsync off (tests); the benchmark keeps PostgreSQL's defaults.
  explicit PostgresCluster(bool durable = false) {
    namespace fs = std::filesystem;
    bin_ = Binaries();
    if (bin_.empty()) {
      error = "PostgreSQL's initdb is not installed (scripts/deps installs postgresql)";
      return;
    }
    char pattern[] = "/tmp/hub_pg_XXXXXX";
    if (!mkdtemp(pattern)) {
      error = "no temporary folder";
      return;
    }
    dir_ = pattern;
    if (geteuid() == 0) {
      const passwd* user = getpwnam("postgres");
      if (!user) user = getpwnam("nobody");
      if (!user || chown(dir_.c_str(), user->pw_uid, user->pw_gid) != 0) {
        error = "no unprivileged user to run PostgreSQL as";
        return;
      }
      as_ = std::string("runuser -u ") + user->pw_name + " -- ";
    }
    port = FreePort();
    std::string data = dir_ + "/data";
    if (!Run(bin_ + "/initdb -D " + data + " -U relay --auth=trust -E UTF8 --no-sync", "initdb")) {
      return;
    }
    std::string options = "-p " + std::to_string(port) + " -k " + dir_ +
                          " -c listen_addresses=127.0.0.1" +
                          (durable ? "" : " -c fsync=off -c synchronous_commit=off");
    if (!Run(bin_ + "/pg_ctl -D " + data + " -l " + dir_ + "/server.log -w -t 30 -o '" + options +
                 "' start",
             "pg_ctl start"))
      return;
    started_ = true;
    uri = "postgresql://relay@127.0.0.1:" + std::to_string(port) + "/postgres";
  }

  ~PostgresCluster() {
    if (started_)
      Run(bin_ + "/pg_ctl -D " + dir_ + "/data -m immediate -w -t 20 stop", "pg_ctl stop");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  std::string uri;    // "" when the cluster did not start
  std::string error;  // why it did not
  int port = 0;

 private:
  // The newest /usr/lib/postgresql/<version>/bin that has initdb.
  static std::string Binaries() {
    std::string best;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
      if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path().string() > best)
        best = entry.path().string();
    return best.empty() ? "" : best + "/bin";
  }

  bool Run(const std::string& command, const char* what) {
    std::string log = dir_ + "/" + std::string(what).substr(0, 6) + ".log";
    std::string line = "cd / && timeout 60 " + as_ + command + " >" + log + " 2>&1";
    if (std::system(line.c_str()) == 0) return true;
    std::ifstream in(log);
    error = std::string(what) +
            " failed: " + std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 2000);
    return false;
  }

  std::string bin_, dir_, as_;
  bool started_ = false;
};

}  // namespace test
