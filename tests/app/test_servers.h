#pragma once
// The end-to-end tests' stand-in servers (tests/app/smtp_server.py, fake_relay.py): child
// processes that print "ready PORT PID" once they listen and stop on SIGTERM (each also ends by
// itself after a bounded time), and the self-signed certificate they and hub-relay serve.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

// A certificate for localhost and 127.0.0.1, valid a day, with its key.
inline void MakeTestCertificate(const std::filesystem::path& cert,
                                const std::filesystem::path& key) {
  std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
      " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
      key.string() + " -out " + cert.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(make.c_str()), 0) << "openssl makes the test certificate";
}

// One stand-in server; stopped when it goes.
struct ScriptServer {
  FILE* output = nullptr;
  int port = 0;
  pid_t pid = 0;

  ScriptServer() = default;
  ScriptServer(const ScriptServer&) = delete;
  ScriptServer& operator=(const ScriptServer&) = delete;
  ~ScriptServer() { Stop(); }

  // Runs tests/app/<scriptAndArgs> and waits for its "ready" line.
  void Start(const std::string& scriptAndArgs) {
    std::string cmd = "exec /usr/bin/python3 " HUB_SOURCE_DIR "/tests/app/" + scriptAndArgs;
    output = popen(cmd.c_str(), "r");
    ASSERT_TRUE(output);
    char line[128] = "";
    ASSERT_TRUE(std::fgets(line, sizeof line, output))
        << "the server did not start (scripts/deps installs python3-aiosmtpd)";
    ASSERT_EQ(std::sscanf(line, "ready %d %d", &port, &pid), 2) << line;
  }
  void Stop() {
    if (pid) kill(pid, SIGTERM);
    if (output) pclose(output);
    output = nullptr;
    pid = 0;
  }
};

}  // namespace test
