#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kr {

/// Names and values in their order. Names compare without regard to case.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A request as plain data, which is what crosses to the network thread.
struct HttpMessage {
  struct FormPart {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
  };

  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::optional<std::string> body;
  std::vector<FormPart> formParts;
  /// In PEM form; empty for the system's authorities.
  std::string trustedCertificates;
  int timeoutSeconds = 0;
  int redirectLimit = 32;
  uint64_t downloadLimit = UINT64_MAX;
  /// A body goes in pieces of its own length, without stating the whole length first.
  bool chunked = false;
  /// False asks the server for no go-ahead before a large body is sent.
  bool expectContinue = true;
};

/// How an exchange ended.
struct HttpOutcome {
  /// 0 if no answer came.
  int64_t status = 0;
  HttpHeaders headers;
  /// Empty if the whole answer arrived, whatever its status.
  std::string networkError;
};

}  // namespace kr
