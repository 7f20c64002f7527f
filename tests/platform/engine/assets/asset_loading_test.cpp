/*
 * Packs small JSON records, templates and texts into bundle files, loads them back and checks the
 * objects that result. The types declared here are what the records name in "$type", and their
 * reflected member names are the keys that records may set. Tests reach the assets either through
 * an opened AssetBundle or through BuiltInResources, which reads one file of a fixed name and
 * takes paths without extension. Counts of live objects show that failed loads and sweeps leave
 * nothing over.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/members.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/assets/asset_source.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/assets/resource_request.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/data_asset.h"
#include "platform/engine/scene/game_object.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Gait : uint8_t { Walk, Run };

// An enum cannot hold a kType member as the structs below do, so its declaration is a function
// that takes the enum as its argument.
constexpr TypeDecl DeclareType(Gait) {
  return DeclareEnum("Test.Gait", Module::Game);
}

struct Route : Extends<Route, DataAsset> {
  static constexpr TypeDecl kType = DeclareClass("Test.Route", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Field<&Route::points>("points");
    members.Field<&Route::laps>("laps");
    members.Field<&Route::gait>("gait");
    members.Field<&Route::notes>("notes");
    members.Field<&Route::next>("next");
  }

  ListRef<Vector3> points;
  // The element type sets the range a record may use: 255 is the largest value, and 256 makes the
  // whole load fail.
  Array<uint8_t> laps;
  Gait gait = Gait::Walk;
  Ref<TextAsset> notes;
  // A record may give this as an object written in place or as the path of another asset, which is
  // how the tests build parts, chains and cycles.
  Ref<Route> next;
};

struct Legs : Extends<Legs, Component> {
  static constexpr TypeDecl kType = DeclareClass("Test.Legs", Module::Game);
  static void Reflect(MemberTable& members) { members.Field<&Legs::count>("count"); }

  // Differs from the 4 in the hero template, so a test can tell a loaded value from the default.
  int count = 2;
};

struct Walker : Extends<Walker, Behaviour> {
  static constexpr TypeDecl kType = DeclareClass("Test.Walker", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Field<&Walker::hand>("hand");
    members.Field<&Walker::route>("route");
  }

  // The hero template lists Walker before Legs, so this may create the Legs before their own entry
  // is read. That entry then has to fill the existing component instead of adding a second one.
  void OnAdded() override { gameObject()->GetOrAddComponent<Legs>(); }
  void Awake() override { awake = true; }

  Ref<Transform> hand;
  Ref<Route> route;
  bool awake = false;
};

// Nothing refers to this object by name; its construction makes the extension known. Doubling the
// text, "far" to "far far", proves that this loader ran and not one for plain text.
const AssetLoader kEchoLoader(".echo", [](AssetSource& source) -> Ref<EngineObject> {
  return New<TextAsset>(fmt::format("{0} {0}", source.bytes()));
});

// "#Arm/Hand" points to a part of the template itself, while "patrol.asset" is the path of another
// asset. The components come before the children, so the hand can be resolved only once the
// children exist.
constexpr char kHero[] = R"({
  "components": [
    {"$type": "Engine.Transform", "localScale": [2, 2, 2]},
    {"$type": "Test.Walker", "hand": "#Arm/Hand", "route": "patrol.asset"},
    {"$type": "Test.Legs", "count": 4}],
  "children": [{"name": "Arm", "active": false, "layer": 5, "children": [{"name": "Hand"}]}]})";

class AssetLoadingTest : public EngineTest {
 protected:
  // The file name is fixed, so a second call within a test overwrites the first bundle's file.
  Ref<AssetBundle> Open(const BundleFile::Contents& contents) {
    package.Write("test.bundle", BundleFile::Pack(contents));
    return AssetBundle::LoadFromFile("test.bundle");
  }

  void WriteBuiltIn(const BundleFile::Contents& contents) {
    package.Write(std::string(BuiltInResources::kFileName), BundleFile::Pack(contents));
  }

  static size_t LiveCount(const Type& type) { return EngineObject::AllOfType(type).size(); }
};

TEST_F(AssetLoadingTest, ARecordSetsItsFieldsAndRefersToOtherBundles) {
  WriteBuiltIn({{"notes.echo", "far"}});
  // The notes lie in the built-in file, not in this bundle. The inner "next" has no "$type" and
  // takes its type from the field.
  const auto bundle = Open({{"maps/patrol.asset", R"({
    "$type": "Test.Route", "points": [[1, 2, 3], {"y": 5}], "laps": [7], "gait": "Run",
    "notes": "notes.echo", "colour": 1, "next": {"name": "back", "gait": 1, "notes": "gone.txt"}})"}});

  const auto route = Cast<Route>(bundle->LoadAsset("maps/patrol.asset"));
  EXPECT_EQ(route->name(), "patrol");
  // A vector may be a list or an object; axes left out, as in {"y": 5}, stay 0.
  EXPECT_THAT(route->points->ToArray().ToVector(), ElementsAre(Vector3(1, 2, 3), Vector3(0, 5, 0)));
  EXPECT_THAT(route->laps.ToVector(), ElementsAre(7));
  EXPECT_EQ(route->gait, Gait::Run);
  EXPECT_EQ(route->notes->text(), "far far");
  EXPECT_EQ(route->next->gait, Gait::Run);
  // One for the unknown key "colour" and one for the missing "gone.txt". Neither stops the load.
  EXPECT_EQ(log.Lines(LogType::Warning).size(), 2u);

  EXPECT_EQ(bundle->LoadAsset("maps/patrol.asset"), route);
  // An asset of another type than the one asked for gives null, not an exception.
  EXPECT_FALSE(bundle->LoadAsset("maps/patrol.asset", &TypeOf<TextAsset>()));
  const Ref<Route> part = route->next;
  // The route written in place counts as an asset of its own beside the outer one.
  EXPECT_EQ(bundle->LoadAllAssets(TypeOf<Route>()).size(), 2u);
  bundle->Unload(true);
  // Unload(true) destroys the assets even though both references are still held, and they then
  // test as empty.
  EXPECT_FALSE(route || part);
}

TEST_F(AssetLoadingTest, ATemplateSleepsAndItsInstancesReferToTheirOwnParts) {
  const auto bundle = Open({{"Hero.prefab", kHero}, {"patrol.asset", R"({"$type":"Test.Route"})"}});
  const auto prefab = Cast<GameObject>(bundle->LoadAsset("Hero.prefab"));
  EXPECT_FALSE(prefab->GetComponent<Walker>()->awake);

  const Ref<GameObject> hero = EngineObject::Instantiate(prefab);
  const Ref<Walker> walker = hero->GetComponent<Walker>();
  EXPECT_EQ(hero->name(), "Hero(Clone)");
  EXPECT_TRUE(walker->awake);
  EXPECT_EQ(hero->transform()->localScale(), Vector3(2, 2, 2));
  // The clone's hand must be its own. The route is no part of the template, so it stays shared
  // with the bundle.
  EXPECT_EQ(walker->hand, hero->transform()->Find("Arm/Hand"));
  // The record switches off only Arm; Hand is inactive through its parent.
  EXPECT_FALSE(walker->hand->gameObject()->activeInHierarchy());
  EXPECT_EQ(walker->route, bundle->LoadAsset("patrol.asset"));
  ASSERT_EQ(hero->GetComponents<Legs>().size(), 1u);
  EXPECT_EQ(hero->GetComponent<Legs>()->count, 4);
}

TEST_F(AssetLoadingTest, MalformedAssetsFailAndLeaveNothingBehind) {
  // Wraps "{}" in depth layers. A layer of deep.prefab opens both an object and a list, so its 400
  // layers nest 800 deep.
  const auto nested = [](std::string_view open, std::string_view close, int depth) {
    std::string text = "{}";
    while (depth-- > 0) text = fmt::format("{}{}{}", open, text, close);
    return text;
  };
  // In range.asset the "next" part precedes the bad number, so an object may already exist when
  // the load fails and has to go too.
  BundleFile::Contents contents = {
      {"cut.asset", R"({"$type": "Test.Ro)"},
      {"untyped.asset", "{}"},
      {"unknown.asset", R"({"$type": "Test.Nothing"})"},
      {"foreign.asset", R"({"$type": "System.Exception"})"},
      {"component.asset", R"({"$type": "Test.Legs"})"},
      {"range.asset", R"({"$type": "Test.Route", "next": {}, "laps": [256]})"},
      {"name.asset", R"({"$type": "Test.Route", "gait": "Fly"})"},
      {"surplus.asset", R"({"$type": "Test.Route", "points": [[1, 2, 3, 4]]})"},
      {"deep.asset", nested(R"({"$type": "Test.Route", "next": )", "}", 900)},
      {"deep.prefab", nested(R"({"children": [)", "]}", 400)},
      {"layer.prefab", R"({"children": [{"layer": 99}]})"},
      {"asset.prefab", R"({"components": [{"$type": "Test.Route"}]})"},
      {"blank.prefab", R"({"components": [{}]})"},
  };
  // Copied before the chain is added, because each link of the chain is well formed by itself and
  // only its length is at fault.
  const BundleFile::Contents malformed = contents;
  for (int i = 0; i < 5000; ++i) {
    contents[fmt::format("{}.asset", i)] =
        fmt::format(R"({{"$type": "Test.Route", "next": "{}.asset"}})", i + 1);
  }

  const auto bundle = Open(contents);
  for (const auto& [name, text] : malformed) {
    EXPECT_THROW(bundle->LoadAsset(name), InvalidDataException) << name;
  }
  // The missing 5000.asset at the end would merely be a warning, so the exception has to come from
  // following too many links.
  EXPECT_THROW(bundle->LoadAsset("0.asset"), InvalidDataException);
  // The one object left is the bundle itself.
  EXPECT_EQ(LiveCount(TypeOf<EngineObject>()), 1u);
}

TEST_F(AssetLoadingTest, AssetsMayReferToEachOther) {
  const auto bundle = Open({{"a.asset", R"({"$type": "Test.Route", "next": "b.asset"})"},
                            {"b.asset", R"({"$type": "Test.Route", "next": "a.asset"})"}});
  const Ref<Route> b = Cast<Route>(bundle->LoadAsset("a.asset"))->next;
  BuiltInResources::UnloadUnusedAssets();
  // Only b is held here, and a is reached through it, so the sweep has to follow references round
  // the cycle without dropping either.
  EXPECT_EQ(b->next->next, b);
}

TEST_F(AssetLoadingTest, TheSweepTakesOnlyWhatNothingRefersTo) {
  WriteBuiltIn({{"Hero.prefab", kHero},
                {"patrol.asset", R"({"$type": "Test.Route", "notes": "notes.txt"})"},
                {"notes.txt", "text"}});
  // The test holds just a component, yet that must keep the whole template alive through the first
  // sweep.
  Ref<Legs> legs = BuiltInResources::Load<Legs>("Hero");
  const Ref<GameObject> hero = EngineObject::Instantiate(legs->gameObject());
  BuiltInResources::UnloadAsset(BuiltInResources::Load("notes"));
  BuiltInResources::UnloadUnusedAssets();
  EXPECT_TRUE(legs);

  legs = nullptr;
  BuiltInResources::UnloadUnusedAssets();
  // With the template's Legs gone, the one left belongs to the instance, which also keeps its
  // route and notes.
  EXPECT_EQ(LiveCount(TypeOf<Legs>()), 1u);
  EXPECT_TRUE(hero->GetComponent<Walker>()->route->notes);

  EngineObject::DestroyImmediate(hero);
  BuiltInResources::UnloadUnusedAssets();
  EXPECT_EQ(LiveCount(TypeOf<EngineObject>()), 0u);
}

TEST_F(AssetLoadingTest, BuiltInResourcesGoByPathWithoutExtension) {
  WriteBuiltIn({{"ui/title.asset", R"({"$type": "Test.Route"})"},
                {"ui/title.txt", "\xEF\xBB\xBFHello"},
                {"ui/title.old.txt", "old"},
                {"ui2/broken.asset", "?"}});
  EXPECT_EQ(BuiltInResources::Load<TextAsset>("ui/title")->text(), "Hello");
  // Counts title.txt and title.old.txt. Folder "ui2" merely begins with the same letters; had its
  // broken asset been loaded, the check for failures below would show it.
  EXPECT_EQ(BuiltInResources::LoadAll("ui", &TypeOf<TextAsset>()).length(), 2);
  EXPECT_FALSE(BuiltInResources::Load("ui/tit"));
  EXPECT_THAT(log.Failures(), IsEmpty());
  // Here a malformed asset gives null and a log entry, whereas LoadAsset on a bundle throws.
  EXPECT_FALSE(BuiltInResources::Load("ui2/broken"));
  EXPECT_TRUE(log.Contains("ui2/broken.asset"));

  std::vector<int> order;
  for (const int priority : {0, 5}) {
    const Ref<ResourceRequest> request = BuiltInResources::LoadAsync("ui/title");
    request->priority = priority;
    request->AddCompleted([&](const auto& done) { order.push_back(done->priority); });
  }
  EXPECT_THAT(order, IsEmpty());
  Step();
  // Requests finish during the step, the higher priority first, although the one with 0 was made
  // earlier.
  EXPECT_THAT(order, ElementsAre(5, 0));
}

}  // namespace
}  // namespace kr
