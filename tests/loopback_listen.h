#pragma once
// A listening TCP socket on 127.0.0.1 at a free port, for the tests' own servers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace mopli::test {

struct Listener {
  int fd = -1;
  int port = 0;
};

inline Listener listen_on_loopback() {
  Listener l;
  l.fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  bind(l.fd, reinterpret_cast<sockaddr*>(&addr), len);
  listen(l.fd, 16);
  getsockname(l.fd, reinterpret_cast<sockaddr*>(&addr), &len);
  l.port = ntohs(addr.sin_port);
  return l;
}

}  // namespace mopli::test
