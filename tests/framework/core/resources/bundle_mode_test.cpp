/*
 * Loads text and shader assets from bundles through ResourceFacade, covering dependencies, the
 * downloaded store, the package and downloads on demand. Tests first build a catalogue with List,
 * Ship or Publish, then call Initialize and, where a server is needed, StartDownloads. A bundle is
 * looked for in the store under RemoteAssets, then in the package, and otherwise fetched. Results
 * are judged by the loaded text, the number of open bundles and the files left in the store.
 */
#include <gmock/gmock.h>

#include "content_server/content_server.h"
#include "framework/core/bundle_mode/asset_bundle_init_config.h"
#include "framework/core/catalogue/asset_config.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/resources/async_resource_request.h"
#include "framework/core/resources/resource_facade.h"
#include "framework/core/resources/resource_helper.h"
#include "framework/core/update/store_change.h"
#include "framework/support/framework_test.h"
#include "offset_table.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

using Request = Ref<IAsyncResourceRequest>;

/// A catalogue of texts, each in a bundle of its own name and with its name as its text.
class BundleModeTest : public FrameworkTest {
 protected:
  // Closes the kept-alive connections, for which the server would otherwise wait.
  ~BundleModeTest() override { RestartEngine(); }

  static std::string Key(const std::string& name) { return "Assets/BundleResources/" + name; }
  static std::string Bundle(const std::string& name) {
    return BundleFile::Pack({{Key(name + ".txt"), name}});
  }
  static size_t OpenBundles() { return EngineObject::AllOfType(TypeOf<AssetBundle>()).size(); }

  // Adds a catalogue entry without writing a file, so on its own it describes a bundle that is
  // nowhere. Dependencies are positions in the order of listing and may point at entries listed
  // later. The node is returned so that a test can alter it before Initialize.
  Ref<AssetNode> List(const std::string& name, const std::vector<int>& dependencies = {}) {
    const Ref<AssetNode> node = nodes.emplace_back(New<AssetNode>());
    node->id = Key(name + ".txt");
    node->setUrl(name + ".ab");
    node->setMd5("1");
    node->setSize(Bundle(name).size());
    node->setDependIndexes(Array<int>::Of(dependencies));
    return node;
  }

  void Ship(const std::string& name, const std::vector<int>& dependencies = {}) {
    List(name, dependencies);
    package.Write(name + ".ab", Bundle(name));
  }

  void Publish(const std::string& name, const std::vector<int>& dependencies = {}) {
    List(name, dependencies);
    // The "1" must equal the hash set in List, since it becomes part of the served name:
    // rubbish.ab is requested as rubbish_1.ab.
    served.Write(ResourceHelper::GetAssetURL(".", name + ".ab", "1", true).text(), Bundle(name));
  }

  Ref<AssetBundleInitConfig> MakeConfig(bool withPackage = true) {
    const auto config = New<AssetBundleInitConfig>("");
    config->config = New<AssetConfig>();
    config->config->resList = New<AssetList>();
    // The array is made from the entries listed so far; anything listed after Initialize is not in
    // this catalogue.
    config->config->resList->nodes = Array<Ref<AssetNode>>::Of(nodes);
    // The store is added before the package and therefore wins when both have the bundle.
    config->AddBundleSearchPath(data / "RemoteAssets", false);
    if (withPackage) config->AddBundleSearchPath("", true);
    return config;
  }

  void Initialize(bool withPackage = true) {
    catalogue = MakeConfig()->config;
    facade->Initialize(MakeConfig(withPackage));
  }

  // Needs Initialize first, which sets the catalogue. The server is created once and kept, so its
  // record of requests runs on across a reset of the downloads.
  void StartDownloads() {
    if (!server) server.emplace().Serve(served.path());
    // The qualified name is needed because the fixture's own List method hides the container type.
    ResourceDownloadManager::instance()->Init(New<HashSet<String>>(), catalogue,
                                              kr::List<String>::Of({server->address()}),
                                              data.path(), data / "Temp");
  }

  Ref<TextAsset> Load(const char* name) { return facade->LoadTextAsset(name, ""); }
  Request LoadAsync(const char* name) {
    return facade->LoadObjectAsync(name, &TypeOf<TextAsset>(), "");
  }

  /// Null for a load that ends without an asset.
  static String Await(const Request& request) {
    StepUntil([&] { return request->isDone(); });
    const auto text = Cast<TextAsset>(request->asset());
    return text ? text->text() : nullptr;
  }

  const Ref<ResourceFacade> facade = ResourceFacade::instance();
  std::vector<Ref<AssetNode>> nodes;
  Ref<AssetConfig> catalogue;
  // Declared before the server, so it is destroyed after it and the folder outlives whatever
  // serves from it.
  ScratchFolder served;
  std::optional<ContentServer> server;
};

TEST_F(BundleModeTest, BundlesCloseWhenEveryLoadThatNeedsThemIsReleased) {
  // a and b depend on each other, and both on c, which d needs too. Loading a and d thus opens all
  // four, and the cycle must not keep a and b open later.
  Ship("a", {1, 2});
  Ship("b", {2, 0});
  Ship("c");
  Ship("d", {2});
  Initialize();

  const Ref<TextAsset> a = Load("a");
  const Ref<TextAsset> d = Load("d");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Await(LoadAsync("a")), "a");
  EXPECT_EQ(OpenBundles(), 4u);

  // One blocking and two asynchronous loads hold a, so three releases free it. That closes a and
  // b, while d still holds itself and c.
  for (int i = 0; i < 3; ++i) facade->Unload(a);
  ResourceFacade::GC(false);
  EXPECT_FALSE(a);
  EXPECT_EQ(OpenBundles(), 2u);
  facade->Unload(d);
  ResourceFacade::GC(false);
  EXPECT_EQ(OpenBundles(), 0u);
  EXPECT_FALSE(log.Contains("over release"));
  EXPECT_EQ(Load("a")->text(), "a");
}

TEST_F(BundleModeTest, KeysTellExtensionsApartAndMustBeInTheCatalogue) {
  List("a");
  // A second entry with the same bundle file but another extension in its key; one open bundle
  // then serves both.
  List("a")->id = Key("a.bytes");
  package.Write("a.ab", BundleFile::Pack({{Key("a.txt"), "text"}, {Key("a.bytes"), "bytes"}}));
  Initialize();
  EXPECT_EQ(Load("a")->text(), "text");
  EXPECT_EQ(facade->LoadBytesTextAsset("a", "")->text(), "bytes");
  EXPECT_EQ(OpenBundles(), 1u);
  // A key outside the catalogue gives no request at all, rather than a request that fails.
  EXPECT_FALSE(Load("unlisted") || LoadAsync("unlisted"));
}

TEST_F(BundleModeTest, AFailedLoadClosesWhatItOpened) {
  Ship("a", {1, 2});
  // Listed but stored nowhere, so a fails on its first dependency although its own bundle and c
  // are present.
  List("missing");
  Ship("c");
  Initialize();
  EXPECT_FALSE(Load("a"));
  EXPECT_EQ(Await(LoadAsync("a")), nullptr);
  ResourceFacade::GC(false);
  EXPECT_EQ(OpenBundles(), 0u);
}

TEST_F(BundleModeTest, ACorruptDownloadGivesWayToThePackagesFragment) {
  using namespace offset_table;
  List("a");
  package.Write("fragment", "front" + Bundle("a") + "back");
  package.Write("BundleOffsetTable.bytes", File({"fragment"}, Bytes(1) + Entry("a.ab", 0, 5)));
  // The store's copy is tried first, fails to open and is deleted. The load then falls back to the
  // package, where the offset table places a.ab 5 bytes into the fragment, just after "front".
  data.Write("RemoteAssets/a.ab", "rubbish");
  Initialize();
  EXPECT_EQ(Load("a")->text(), "a");
  EXPECT_FALSE(Files::Exists(data / "RemoteAssets/a.ab"));
}

TEST_F(BundleModeTest, AnOpenThatFailsWhileTheStoreChangesLeavesTheFileToTheChange) {
  List("a");
  const std::string file = data / "RemoteAssets/a.ab";
  data.Write("RemoteAssets/a.ab", "rubbish");
  Initialize(false);
  // While this object lives the store is being changed, and a file that will not open may belong
  // to that change, so a failed load must not delete it.
  std::optional<StoreChange> change(data / "RemoteAssets");
  EXPECT_FALSE(Load("a"));
  EXPECT_TRUE(Files::Exists(file));
  // Found while the change was under way, and failed after it had ended.
  const Request request = LoadAsync("a");
  change->Finish();
  change.reset();
  EXPECT_EQ(Await(request), nullptr);
  EXPECT_TRUE(Files::Exists(file));

  // With no change under way any more, the same failure does delete the file.
  EXPECT_FALSE(Load("a"));
  EXPECT_FALSE(Files::Exists(file));
}

// A change of the store that ends before it stored its catalogue leaves the files it changed of no
// version that the game's catalogue lists, in the store or in the package beneath: until the next
// start, such a bundle does not open.
TEST_F(BundleModeTest, ABundleThatAFailedChangeOfTheStoreLeftDoesNotOpen) {
  Ship("a");
  Ship("b");
  data.Write("RemoteAssets/a.ab", BundleFile::Pack({{Key("a.txt"), "another version"}}));
  Initialize();
  {
    // Leaves scope without Finish, which makes the change a failed one. The store's a.ab is a
    // well-formed bundle, so only the mark set here keeps it from opening; b was not marked and
    // still loads.
    StoreChange change(data / "RemoteAssets");
    change.Changed(data / "RemoteAssets/a.ab");
  }
  EXPECT_FALSE(Load("a"));
  EXPECT_EQ(Await(LoadAsync("a")), nullptr);
  EXPECT_EQ(Load("b")->text(), "b");
}

TEST_F(BundleModeTest, EveryLoadThatMissesABundleRewindsAndItIsDownloadedOnce) {
  Publish("shared");
  Publish("a", {0});
  Publish("b", {0});
  size_t rounds = 0;
  for (const bool withPackage : {true, false}) {
    Files::DeleteDirectory(data / "RemoteAssets");
    // A stored file that does not open has to be replaced by the download, as the comparison with
    // the published bundle shows.
    data.Write("RemoteAssets/b.ab", "rubbish");
    Initialize(withPackage);
    StartDownloads();
    const Request a = LoadAsync("a");
    const Request b = LoadAsync("b");
    EXPECT_EQ(Await(a), "a");
    EXPECT_EQ(Await(b), "b");
    // Two loads miss the shared bundle, yet each round adds a single request: 1 after the first, 2
    // after the second.
    EXPECT_EQ(server->Requests("shared").size(), ++rounds);
    EXPECT_EQ(Files::Read(data / "RemoteAssets/b.ab"), Bundle("b"));
    ResourceDownloadManager::instance()->Reset();
  }
}

TEST_F(BundleModeTest, AnOpenThatABlockingLoadForcesToFailStrandsNoRequest) {
  Publish("shared");
  Ship("a", {0});
  Ship("b", {0});
  Initialize();
  StartDownloads();
  const Request a = LoadAsync("a");
  // A blocking load does not wait for a download, so it ends with nothing while a's request is
  // waiting for the same bundle. That request, and one started afterwards, must still complete.
  EXPECT_FALSE(Load("shared"));
  const Request b = LoadAsync("b");
  EXPECT_EQ(Await(a), "a");
  EXPECT_EQ(Await(b), "b");
}

TEST_F(BundleModeTest, ADownloadThatFailsOrIsNoBundleEndsTheRequest) {
  List("absent");
  // The size is set to that of the three bytes served, so the download itself passes and the
  // failure comes from opening the file.
  List("rubbish")->setSize(3);
  served.Write("APP/assets-android/rubbish_1.ab", "bad");
  Initialize();
  StartDownloads();
  EXPECT_EQ(Await(LoadAsync("absent")), nullptr);
  EXPECT_EQ(Await(LoadAsync("rubbish")), nullptr);
  EXPECT_FALSE(Files::Exists(data / "RemoteAssets/rubbish.ab"));
}

TEST_F(BundleModeTest, ADownloadThatWillNotOpenIsFetchedAgainByTheNextLoad) {
  const std::string address = ResourceHelper::GetAssetURL(".", "a.ab", "1", true).text();
  List("a");
  // Filler of exactly the listed size, so the download succeeds and only the opening fails. The
  // file is then deleted, which lets the next load fetch it again.
  served.Write(address, std::string(Bundle("a").size(), 'x'));
  Initialize(false);
  StartDownloads();
  EXPECT_EQ(Await(LoadAsync("a")), nullptr);
  EXPECT_FALSE(Files::Exists(data / "RemoteAssets/a.ab"));

  served.Write(address, Bundle("a"));
  EXPECT_EQ(Await(LoadAsync("a")), "a");
  EXPECT_EQ(server->Requests("a_1").size(), 2u);
}

TEST_F(BundleModeTest, AResetOfTheDownloadsEndsTheLoadsThatWaitAndALaterLoadStartsAfresh) {
  Publish("a");
  Initialize(false);
  StartDownloads();
  server->Inject("a_1", ContentServer::Fault::Stall);
  const Request stranded = LoadAsync("a");
  // Waits until the server has seen the request, so that the reset meets a download in flight.
  StepUntil([&] { return !server->Requests("a_1").empty(); });
  ResourceDownloadManager::instance()->Reset();
  EXPECT_EQ(Await(stranded), nullptr);

  StartDownloads();
  EXPECT_EQ(Await(LoadAsync("a")), "a");
}

TEST_F(BundleModeTest, AForcedCollectionSparesALoadInFlight) {
  Ship("a", {1});
  Ship("b");
  Initialize();
  const Request request = LoadAsync("a");
  // The first forced collection comes before the load is done, the second after it. The request
  // that is still held keeps the asset and both bundles alive.
  ResourceFacade::GC(true);
  EXPECT_EQ(Await(request), "a");
  ResourceFacade::GC(true);
  EXPECT_TRUE(request->asset());
  EXPECT_EQ(OpenBundles(), 2u);
}

TEST_F(BundleModeTest, AFailedLoadWhoseCallbackCollectsAndLoadsAgainLeavesTheNewLoadItsHold) {
  List("a");
  Initialize();
  StartDownloads();
  Request again;
  // The first download finds nothing; the callback publishes the bundle and asks again.
  LoadAsync("a")->setCallback([&](const auto&) {
    served.Write(ResourceHelper::GetAssetURL(".", "a.ab", "1", true).text(), Bundle("a"));
    // Collects while the failed load is still reporting, then loads the same key again. What
    // remains of the failed load must not release the hold of the new one, which the second
    // collection below would reveal.
    ResourceFacade::GC(true);
    again = LoadAsync("a");
  });
  StepUntil([&] { return bool(again); });
  EXPECT_EQ(Await(again), "a");
  ResourceFacade::GC(true);
  EXPECT_TRUE(again->asset());
  std::vector<std::string> listing;
  ResourceFacade::InspectorGUI([&](std::string_view line) { listing.emplace_back(line); });
  EXPECT_THAT(listing, testing::ElementsAre("a.txt, 2, a"));
}

TEST_F(BundleModeTest, AHostileCatalogueTouchesNothingAndLeavesNoItem) {
  Ship("a", {1});
  // Position 7 lies beyond the three entries, and a reaches it through b.
  Ship("b", {7});
  List("escape")->setUrl("../precious");
  data.Write("precious", "keep");
  // The store folder must exist for "../precious" to lead from it to the real file, which has to
  // survive.
  Files::CreateDirectory(data / "RemoteAssets");
  Initialize();
  // Loading a twice shows that the first failure leaves no half-made item for the second to find;
  // the listing below must be empty.
  for (const char* name : {"a", "a", "escape"}) EXPECT_THROW(Load(name), InvalidDataException);
  EXPECT_TRUE(Files::Exists(data / "precious"));
  ResourceFacade::InspectorGUI([](std::string_view line) { ADD_FAILURE() << line; });
}

TEST_F(BundleModeTest, ADependencyChainMayBeAsLongAsTheCatalogue) {
  constexpr int kLength = 50'000;
  // Each entry depends on the next and the last on the first. A walk that called itself for each
  // dependency would go 50,000 calls deep.
  for (int i = 0; i < kLength; ++i) List(std::to_string(i), {(i + 1) % kLength});
  Initialize();
  EXPECT_FALSE(Load("0"));
}

TEST_F(BundleModeTest, ABundleOfShadersReplacesTheGlobalLookup) {
  const auto shader = [](const std::string& name) {
    return "@shader " + name + "\n@pass Main\n@fragment\nvoid main() {}\n";
  };
  List("shaders")->id = Key("shaders.asset");
  List("twins")->id = Key("twins.asset");
  package.Write("shaders.ab", BundleFile::Pack({{"a.shader", shader("Water")}, {"b.txt", ""}}));
  package.Write("twins.ab",
                BundleFile::Pack({{"a.shader", shader("Twin")}, {"b.shader", shader("Twin")}}));
  Initialize();
  EXPECT_TRUE(facade->GetShader("Unlit"));

  // Counts the one shader and not the text beside it. From here lookups see only this bundle's
  // shaders, so the built-in Unlit is no longer found.
  EXPECT_EQ(facade->GetAllShaders("shaders").length(), 1);
  ResourceFacade::GC(true);
  EXPECT_TRUE(facade->GetShader("Water"));
  EXPECT_FALSE(facade->GetShader("Unlit"));

  // Two shaders of the same name in one bundle are refused. After this call and the unlisted one,
  // the global lookup is back in force.
  EXPECT_THROW(facade->GetAllShaders("twins"), ArgumentException);
  EXPECT_FALSE(facade->GetAllShaders("unlisted"));
  EXPECT_TRUE(facade->GetShader("Unlit"));
}

TEST_F(BundleModeTest, TheConfigurationDecidesWhatDisposalDestroys) {
  Ship("a");
  for (const bool unload : {true, false}) {
    const auto config = MakeConfig();
    config->unloadWhenDispose = unload;
    facade->Initialize(config);
    const Ref<TextAsset> text = Load("a");
    facade->Dispose();
    // A destroyed asset compares equal to null. The setting decides only about loaded assets; the
    // bundles are closed either way.
    EXPECT_EQ(text == nullptr, unload);
    EXPECT_EQ(OpenBundles(), 0u);
  }

  const auto crowded = MakeConfig();
  // MakeConfig has already added the store and the package, and a third search path is refused at
  // Initialize.
  crowded->AddBundleSearchPath("third", false);
  EXPECT_THROW(facade->Initialize(crowded), NotSupportedException);
}

}  // namespace
}  // namespace kr
