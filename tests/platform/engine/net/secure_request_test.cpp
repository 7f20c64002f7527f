/*
 * Runs a local HTTPS server with a self-signed certificate and checks that a request is answered
 * only when its handler trusts exactly that certificate. The server listens on its own thread
 * while the test steps the engine until each request is done.
 */
#include <httplib.h>

#include "base/scope_exit.h"
#include "platform/engine/net/web_request_operation.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using SecureRequestTest = EngineTest;

/// A fresh key, and a certificate for the loopback address that it has signed itself.
struct Identity {
  Identity() {
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The name is the certificate's own and not a copy, so adding the entry changes the subject in
    // place.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Subject and issuer are the same, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
  }

  std::string Pem() const {
    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    const size_t length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the memory buffer, so it is copied into the string before the buffer is
    // freed.
    return {text, length};
  }

  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), &X509_free};
};

TEST_F(SecureRequestTest, AcceptsOnlyAServerThatItTrusts) {
  const Identity identity;
  httplib::SSLServer server(identity.certificate.get(), identity.key.get());
  // One request per connection means that each check makes a new handshake and cannot reuse a
  // connection accepted earlier.
  server.set_keep_alive_max_count(1);
  const std::string url =
      fmt::format("https://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  const std::jthread listener([&] { server.listen_after_bind(); });
  // Declared after the thread and so destroyed first: the server stops, and only then does the
  // thread's destructor join it. In the other order the join would wait for ever.
  const ScopeExit stop = [&] { server.stop(); };
  StepUntil([&] { return server.is_running(); });

  const auto isAnswered = [&](const Ref<CertificateHandler>& trust) {
    const auto request = WebRequest::Get(url);
    request->setCertificateHandler(trust);
    request->Send();
    StepUntil([&] { return request->isDone(); });
    return !request->isNetworkError();
  };
  EXPECT_TRUE(isAnswered(New<CertificateHandler>(identity.Pem())));
  // This certificate carries the same name but another key, so matching names are not enough.
  EXPECT_FALSE(isAnswered(New<CertificateHandler>(Identity().Pem())));
  EXPECT_FALSE(isAnswered(nullptr));
}

}  // namespace
}  // namespace kr
