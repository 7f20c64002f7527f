#pragma once

#include "content_server/content_server.h"
#include "support/scratch_folder.h"

namespace kr {

/// A scratch folder and the server that serves it. Name it as a fixture's first base, so that the
/// engine has hung up by the time the server stops.
struct ServedFolder {
  using Fault = ContentServer::Fault;

  ServedFolder() { server.Serve(served.path()); }

  /// Serves the bytes under that name, and gives their address.
  std::string Offer(const std::string& name, std::string_view bytes) const {
    served.Write(name, bytes);
    return server.address() + "/" + name;
  }

  ScratchFolder served;
  ContentServer server;
};

/// Bytes that differ from seed to seed and compress to about a half.
inline std::string SampleBytes(size_t size, unsigned seed = 1) {
  constexpr size_t kRun = 16;
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) {
    seed = seed * 1664525 + 1013904223;
    if (i / kRun % 2 == 0) bytes[i] = static_cast<char>(seed >> 24);
  }
  return bytes;
}

}  // namespace kr
