/*
 * Drives the one shared ResourceFacade over three built-in resources and follows what it holds
 * through the lines of its InspectorGUI listing. The tests take assets and prefab instances by
 * blocking and by asynchronous loads, give them back, and move the clock with Step to see when the
 * facade lets go. Requests make progress only inside Step, so the order of loads, disposals and
 * steps is what each test is about. Since the facade outlives a test body, the fixture initialises
 * it anew for each test.
 */
#include "framework/core/resources/resource_facade.h"

#include <gmock/gmock.h>

#include "framework/core/resources/asset_db_init_config.h"
#include "framework/core/resources/async_resource_request.h"
#include "framework/core/resources/resource_helper.h"
#include "framework/support/framework_test.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/scene/data_asset.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/clock.h"
#include "platform/engine/services/script_collector.h"

namespace kr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An asset that, once let go of, puts another on the auto-unload list, as a finaliser might.
struct Referrer : Extends<Referrer, DataAsset> {
  static constexpr TypeDecl kType = DeclareClass("Tests.Referrer", Module::Game);
  ~Referrer() override { ResourceFacade::AddAutoUnloadObject(next); }
  Ref<EngineObject> next;
};

/// The facade over the built-in resources, with a release check every second.
class ResourceFacadeTest : public FrameworkTest {
 protected:
  ResourceFacadeTest() {
    WriteBuiltInResources(
        {{"Prefabs/Hero.prefab", "{}"}, {"en/hi.txt", "hi"}, {"de/hi.txt", "ja"}});
    Initialize();
  }

  // Also called in the middle of a test, on a facade already in use, to begin a new mode without a
  // Dispose.
  void Initialize() { facade->Initialize(New<AssetDBInitConfig>("unused", "Prefabs/", 1, 0)); }

  Ref<IAsyncResourceRequest> LoadTextAsync() {
    return facade->LoadObjectAsync("hi", &TypeOf<TextAsset>(), "en/");
  }

  static std::vector<std::string> Listing() {
    std::vector<std::string> lines;
    // The lines arrive as views, so each is copied into a string before it is kept.
    ResourceFacade::InspectorGUI([&](std::string_view line) { lines.emplace_back(line); });
    return lines;
  }

  const Ref<ResourceFacade> facade = ResourceFacade::instance();
};

TEST_F(ResourceFacadeTest, EveryInstanceHoldsItsTemplateUntilTwoSecondsAfterTheLast) {
  const Ref<GameObject> first = facade->LoadPrefab("Hero");
  const Ref<Transform> second =
      Cast<Transform>(ResourceFacade::Instantiate(Ref<EngineObject>(first->transform())));
  const Ref<GameObject> third = facade->LoadPrefab("Hero");
  // The count is one more than the live instances: three give 4, and 1 is left below once all have
  // gone.
  EXPECT_THAT(Listing(), ElementsAre("Prefabs/Hero, 4, Hero (Engine.GameObject)"));

  facade->Unload(first);
  // The second instance is destroyed directly, not handed to Unload, and must still be counted
  // off. The third alone then keeps the template through five seconds.
  EngineObject::Destroy(second->gameObject());
  Step(5, 1);
  EXPECT_FALSE(first);
  facade->Unload(third);
  EXPECT_THAT(Listing(), ElementsAre("Prefabs/Hero, 1, in recycle. 2.00"));
  // Of the two seconds of grace one passes here, so the prefab is still held. The next second uses
  // up the rest.
  Step(1, 1);
  EXPECT_TRUE(facade->HasPrefab("Hero"));
  Step(1, 1);
  EXPECT_THAT(Listing(), ElementsAre("Prefabs/Hero, unloaded."));
  EXPECT_TRUE(facade->LoadPrefab("Hero"));
}

TEST_F(ResourceFacadeTest, AnAssetIsSharedAndSurvivesBeingTakenAgainInTime) {
  const Ref<TextAsset> text = facade->LoadTextAsset("hi", "en/");
  EXPECT_EQ(facade->LoadTextAsset("hi", "de/")->text(), "ja");
  facade->Unload(text);
  Step(1, 1);
  // Taken again one second into the grace period, the asset must be the same object, and the full
  // collection that follows must spare it because it is held once more.
  EXPECT_EQ(facade->LoadTextAsset("hi", "en/"), text);
  ResourceFacade::GC(true);
  EXPECT_TRUE(text);

  ResourceFacade::AddAutoUnloadObject(text);
  ResourceFacade::ClearAutoUnloadObjects();
  // The reference itself is const, so it can test false only because the asset behind it was
  // destroyed. Clearing the list gave back the hold, and this collection frees the asset without
  // waiting out the grace period.
  ResourceFacade::GC(false);
  EXPECT_FALSE(text);
}

TEST_F(ResourceFacadeTest, AKindGivesItsExtensionAndEachWholeAddressItsOwnKey) {
  struct Row {
    ResourceType type;
    String overrideExtension;
    std::string_view extension;
    bool instantiated;
  };
  // A null override leaves the extension to the type. An override such as ".bytes" replaces a
  // prefab's extension, but the type still decides that it is instantiated.
  for (const Row& row :
       {Row{ResourceType::Prefab, nullptr, ".prefab", true},
        Row{ResourceType::AnimatorOverrideController, nullptr, ".overrideController", false},
        Row{ResourceType::AnimationClip, nullptr, ".asset", false},
        Row{ResourceType::Other, nullptr, ".asset", false},
        Row{ResourceType::TextAsset, "", "", false},
        Row{ResourceType::Prefab, ".bytes", ".bytes", true}}) {
    const auto params = facade->DetermineLoadParams(row.type, row.overrideExtension);
    EXPECT_EQ(params.extension.text(), row.extension);
    EXPECT_EQ(params.instantiated, row.instantiated);
  }

  // The key keeps the folder and drops the extension. Without the folder the two "hi" files would
  // share one entry.
  EXPECT_EQ(facade->GetPathID("en/", "hi", ".txt", true), "en/hi");
  EXPECT_EQ(facade->GetPathID("de/", "hi", ".txt", true), "de/hi");
  EXPECT_EQ(facade->GetPathID("de/", "hi", ".txt", false), "de/hi");
}

TEST_F(ResourceFacadeTest, ClearingTheAutoUnloadListEmptiesItOfWhatTheClearingAdded) {
  const Ref<TextAsset> text = facade->LoadTextAsset("hi", "en/");
  {
    // The inner block ends the local reference, which leaves the list to let go of the referrer
    // last.
    const auto referrer = New<Referrer>();
    referrer->next = text;
    ResourceFacade::AddAutoUnloadObject(referrer);
    EngineObject::DestroyImmediate(referrer);
  }

  ResourceFacade::ClearAutoUnloadObjects();
  // The first clearing destroys the referrer, whose destructor puts the text on the list again.
  // Had that entry stayed, this second clearing would unload the text and the collection would
  // free it.
  ResourceFacade::ClearAutoUnloadObjects();
  ResourceFacade::GC(false);
  EXPECT_TRUE(text);
}

TEST_F(ResourceFacadeTest, WhatIsMissingOrOfAnotherKindGivesNoneAndHoldsNothing) {
  EXPECT_FALSE(facade->LoadPrefab(""));
  // A null name yields no request at all, while a name that is merely unknown yields one that ends
  // without an asset.
  EXPECT_FALSE(facade->LoadPrefabAsync(nullptr));
  EXPECT_FALSE(facade->LoadTextAsset("Hero", "Prefabs/"));
  const auto request = facade->LoadPrefabAsync("Nobody");
  Step(2);
  EXPECT_TRUE(request->isDone() && !request->asset());
  ResourceFacade::GC(false);
  // Failed loads leave their entries listed, but as unloaded, so neither keeps a hold.
  EXPECT_THAT(Listing(), ElementsAre("Prefabs/Hero, unloaded.", "Prefabs/Nobody, unloaded."));
  EXPECT_THAT(log.Failures(), IsEmpty());
}

TEST_F(ResourceFacadeTest, ARequestMakesItsInstanceOnFirstReadAndGivesBackWhatWasNotRead) {
  const auto read = facade->LoadPrefabAsync("Hero");
  const auto unread = facade->LoadPrefabAsync("Hero");
  const auto cancelled = facade->LoadPrefabAsync("Hero");
  cancelled->setCallback([](const auto&) { ADD_FAILURE(); });
  // Disposed before any step has run, the request must never call back.
  cancelled->Dispose();
  EXPECT_FALSE(read->isDone() || read->asset());
  Step(2);

  const Ref<EngineObject> hero = read->asset();
  EXPECT_EQ(hero->name(), "Hero(Clone)");
  // The first read makes the instance and later reads return it. From then on it belongs to the
  // reader, so disposing of the request leaves it alive.
  EXPECT_EQ(read->asset(), hero);
  read->Dispose();
  unread->Dispose();
  Step();
  EXPECT_TRUE(hero);
  // One surviving instance plus one gives 2: the unread and the cancelled request have given back
  // theirs.
  EXPECT_THAT(Listing(), ElementsAre("Prefabs/Hero, 2, Hero (Engine.GameObject)"));
}

TEST_F(ResourceFacadeTest, TheInstanceQueueGoesByPriorityWithinItsBudget) {
  std::string order;
  for (const auto& [name, priority] :
       {std::pair{'A', 0}, {'B', 0}, {'C', 5}, {'D', -1}, {'E', 5}}) {
    // The name is copied because the callback runs in a later step, when the loop's binding is
    // gone.
    facade->LoadPrefabAsync("Hero", priority)->setCallback([&, name = name](const auto&) {
      order += name;
      Clock::Step(0.005);
    });
  }
  Step();
  // Requests with a priority other than 0 come first, the latest leading, even the one with -1. A
  // and B keep their order. Each callback uses 5 ms, so after four of them, 20 ms, B has to wait
  // for the next step.
  EXPECT_EQ(order, "EDCA");
  Step();
  EXPECT_EQ(order, "EDCAB");
}

TEST_F(ResourceFacadeTest, ACallbackThatThrowsOrCollectsDoesNotHarmTheLaterRequests) {
  LoadTextAsync()->setCallback([](const auto& request) {
    // The callback disposes of its own request, collects and throws while the facade is still
    // working through its requests. The exception must end up in the log and the second request
    // must finish in the same step.
    request->Dispose();
    ResourceFacade::GC(true);
    throw Exception("boom");
  });
  const auto later = LoadTextAsync();
  Step();
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_TRUE(later->asset());
}

TEST_F(ResourceFacadeTest, ABlockingLoadOvertakesOneInFlightWhoseRequestEndsAFrameLater) {
  const auto request = LoadTextAsync();
  const Ref<TextAsset> text = facade->LoadTextAsset("hi", "en/");
  // The blocking load has the asset already, but the request learns of it only in the next step
  // and then shares the same object.
  EXPECT_FALSE(request->isDone());
  Step();
  EXPECT_EQ(request->asset(), text);
}

TEST_F(ResourceFacadeTest, DisposalStrandsRequestsAndAnOldOneCannotHarmTheNextMode) {
  const auto done = facade->LoadPrefabAsync("Hero");
  Step(2);
  const auto inFlight = LoadTextAsync();
  Initialize();
  facade->LoadPrefab("Hero");
  // This request dates from before the second initialisation. Giving back its unread instance must
  // not be charged to the Hero loaded since.
  done->Dispose();
  Step(3);
  EXPECT_FALSE(inFlight->isDone());
  EXPECT_TRUE(facade->LoadPrefab("Hero"));

  // Static, so that the collector's lambda can count without a capture.
  static int collections = 0;
  ScriptCollector::Install([] { ++collections; });
  facade->Dispose();
  ResourceFacade::GC(true);
  ScriptCollector::Install(nullptr);
  // The Dispose and the full collection after it run the collector once between them. The static
  // calls on a disposed facade only warn, whereas loading through it throws.
  EXPECT_EQ(collections, 1);
  EXPECT_FALSE(ResourceFacade::NewGameObject("x"));
  EXPECT_THAT(log.Lines(LogType::Warning),
              ElementsAre("Invoke \"GC\" on uninitialized ResourceFacade",
                          "Invoke \"Create GameObject\" on uninitialized ResourceFacade"));
  EXPECT_THROW(facade->LoadPrefab("Hero"), NullReferenceException);
}

TEST(ResourceHelperTest, AddressesAndCopies) {
  // The hash goes before the extension, or at the end of a name that has none.
  EXPECT_EQ(ResourceHelper::GetAssetURL("P", "Bundles/ui.ab", "abc", true),
            "P/APP/assets-android/Bundles/ui_abc.ab");
  EXPECT_EQ(ResourceHelper::GetAssetURL("P", "plain", "1", false), "P/plain_1");

  const auto bytes = Array<uint8_t>::Of({1, 2, 3, 4});
  // The ranges overlap and the copy runs forward byte by byte: the 1 written to index 1 is read
  // again for index 2, giving 1, 1, 1, 4 where a buffered move would give 1, 1, 2, 4.
  ResourceHelper::Copy(bytes, 0, bytes, 1, 2);
  EXPECT_THAT(bytes.ToVector(), ElementsAre(1, 1, 1, 4));
  // Adding the offset 1 to this count would overflow 32 bits, so the range must be refused without
  // trusting such a sum.
  EXPECT_THROW(ResourceHelper::Copy(bytes, 1, bytes, 0, INT32_MAX), ArgumentException);
  EXPECT_THROW(ResourceHelper::Copy(nullptr, 0, bytes, 0, 0), ArgumentException);
}

}  // namespace
}  // namespace kr
