/*
 * Sends web requests from scripts to the fixture's server and checks a posted form there.
 */
#include "bindings/support/script_test.h"
#include "content_server/served_folder.h"

namespace kr {
namespace {

class NetScripts : protected ServedFolder, public ScriptTest {};

TEST_F(NetScripts, MakeWebRequests) {
  Run("NetTests.Get", Offer("page", "hello"));
  Run("NetTests.PostAForm", server.address() + "/form");
  // Two parts must arrive, the first of them although nothing follows its last bar.
  EXPECT_EQ(server.Requests("form").at(0).body,
            "[empty|none.txt|text/plain|][save|save|application/octet-stream|AB]");
}

TEST_F(NetScripts, ReachAddressesFormsAndContent) {
  Run("NetTests.ReachAddressesFormsAndContent", Offer("page", "hello"));
}

}  // namespace
}  // namespace kr
