// Serves a folder on a free loopback port, whose address it prints. Any static HTTP server will do
// as a content server.

#include <httplib.h>

#include <cstdio>

int main(int argc, char** argv) {
  httplib::Server server;
  if (argc != 2 || !server.set_mount_point("/", argv[1])) {
    std::fputs("usage: sample-content-server FOLDER\n", stderr);
    return EXIT_FAILURE;
  }
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port < 0) {
    std::fputs("sample-content-server: cannot listen on loopback\n", stderr);
    return EXIT_FAILURE;
  }
  std::printf("http://127.0.0.1:%d\n", port);
  std::fflush(stdout);
  return server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}
