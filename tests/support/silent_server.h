#pragma once
// A TCP listener on 127.0.0.1 that never answers: the peer that stalls. It takes connections
// into its backlog; with a greeting, it accepts each, sends the greeting and then says nothing
// more (a mail server that stalls after its first line).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace test {

class SilentServer {
 public:
  explicit SilentServer(std::string greeting = "") : greeting_(std::move(greeting)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 8);
    socklen_t size = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    if (!greeting_.empty()) greeter_ = std::thread([this] { Greet(); });
  }
  ~SilentServer() {
    stop_ = true;
    if (greeter_.joinable()) greeter_.join();
    for (int peer : peers_) ::close(peer);
    ::close(fd_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int port() const { return port_; }

 private:
  void Greet() {
    while (!stop_) {
      pollfd waiting{fd_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) <= 0) continue;  // a tenth of a second at most between checks
      int peer = ::accept(fd_, nullptr, nullptr);
      if (peer < 0) continue;
      peers_.push_back(peer);
      (void)!::write(peer, greeting_.data(), greeting_.size());
    }
  }

  std::string greeting_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> peers_;  // held open, silent
  std::thread greeter_;
};

}  // namespace test
