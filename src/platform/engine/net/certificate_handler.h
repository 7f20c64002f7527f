#pragma once

#include "base/type_of.h"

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

  const std::string& trustedCertificates() const { return trustedCertificates_; }

 private:
  std::string trustedCertificates_;
};

}  // namespace kr
