#pragma once

#include "base/exception.h"

namespace kr {

/// Makes a request trust the given authorities instead of the system's. The server's certificate is
/// verified either way; nothing turns that off.
class CertificateHandler final : public Extends<CertificateHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Networking.CertificateHandler", Module::Engine);

  /// One or more certificates in PEM form.
  explicit CertificateHandler(const String& trustedCertificates)
      : trustedCertificates_(trustedCertificates.value()) {}

  /// Throws once the handler is disposed: a request that was meant to trust only these would
  /// otherwise fall back on the system's authorities.
  const std::string& trustedCertificates() const {
    if (disposed_) throw InvalidOperationException("The certificate handler has been disposed.");
    return trustedCertificates_;
  }

  void Dispose() {
    disposed_ = true;
    std::string().swap(trustedCertificates_);
  }

 private:
  std::string trustedCertificates_;
  bool disposed_ = false;
};

}  // namespace kr
