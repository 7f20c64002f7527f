// A bundle's files become engine objects: a template's hierarchy and components, or a record's
// fields, values and references. The first byte of the input says which kind of file the rest
// is; it sits in a bundle beside a few sound files that it may refer to. Loading either gives an
// asset or throws the invalid-data exception. A template is then instantiated, lives one frame
// and is destroyed, and the bundle is closed with its assets.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/exception.h"
#include "base/list.h"
#include "base/members.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/data_asset.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/clock.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

enum class Mood : int16_t { Calm, Cross, Glad = 5 };

constexpr TypeDecl DeclareType(Mood) {
  return DeclareEnum("Fuzz.Mood", Module::Game);
}

/// A record with a field of every kind that a record may hold.
struct Kit : Extends<Kit, DataAsset> {
  static constexpr TypeDecl kType = DeclareClass("Fuzz.Kit", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Field<&Kit::tiny>("tiny");
    members.Field<&Kit::byte>("byte");
    members.Field<&Kit::shortNumber>("short");
    members.Field<&Kit::word>("word");
    members.Field<&Kit::number>("number");
    members.Field<&Kit::unsignedNumber>("unsigned");
    members.Field<&Kit::wide>("wide");
    members.Field<&Kit::unsignedWide>("unsignedWide");
    members.Field<&Kit::letter>("letter");
    members.Field<&Kit::flag>("flag");
    members.Field<&Kit::single>("single");
    members.Field<&Kit::precise>("precise");
    members.Field<&Kit::label>("label");
    members.Field<&Kit::mood>("mood");
    members.Field<&Kit::moods>("moods");
    members.Field<&Kit::offset>("offset");
    members.Field<&Kit::turn>("turn");
    members.Field<&Kit::tint>("tint");
    members.Field<&Kit::area>("area");
    members.Field<&Kit::curve>("curve");
    members.Field<&Kit::fade>("fade");
    members.Field<&Kit::counts>("counts");
    members.Field<&Kit::points>("points");
    members.Field<&Kit::notes>("notes");
    members.Field<&Kit::next>("next");
    members.Field<&Kit::kits>("kits");
    members.Field<&Kit::place>("place");
  }

  int8_t tiny = 0;
  uint8_t byte = 0;
  int16_t shortNumber = 0;
  uint16_t word = 0;
  int32_t number = 0;
  uint32_t unsignedNumber = 0;
  int64_t wide = 0;
  uint64_t unsignedWide = 0;
  char16_t letter = 0;
  bool flag = false;
  float single = 0;
  double precise = 0;
  String label;
  Mood mood = Mood::Calm;
  Array<Mood> moods;
  Vector3 offset;
  Quaternion turn;
  Color tint;
  Rect area;
  Ref<AnimationCurve> curve;
  Ref<Gradient> fade;
  Array<int32_t> counts;
  ListRef<Vector3> points;
  Ref<TextAsset> notes;
  Ref<Kit> next;
  ListRef<Ref<Kit>> kits;
  Ref<Transform> place;
};

struct Spare : Extends<Spare, Component> {
  static constexpr TypeDecl kType = DeclareClass("Fuzz.Spare", Module::Game);
  static void Reflect(MemberTable& members) { members.Field<&Spare::count>("count"); }

  int count = 2;
};

/// A behaviour that brings a component along and refers into its own template.
struct Gear : Extends<Gear, Behaviour> {
  static constexpr TypeDecl kType = DeclareClass("Fuzz.Gear", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Field<&Gear::hand>("hand");
    members.Field<&Gear::target>("target");
    members.Field<&Gear::kit>("kit");
    members.Field<&Gear::parts>("parts");
    members.Field<&Gear::speed>("speed");
  }

  void OnAdded() override { gameObject()->GetOrAddComponent<Spare>(); }
  void Awake() override {
    if (hand) hand->setLocalPosition(hand->localPosition() + Vector3{speed, 0, 0});
  }
  void OnDestroy() override {
    if (target) target->SetActive(!target->activeSelf());
  }

  Ref<Transform> hand;
  Ref<GameObject> target;
  Ref<Kit> kit;
  Array<Ref<Component>> parts;
  float speed = 0;
};

constexpr std::string_view kNames[] = {"Fuzz.prefab", "fuzz.asset", "fuzz.txt"};

/// The engine's package and data folders, under the temporary folder, for as long as it runs.
class Folders {
 public:
  Folders() {
    std::string root = std::filesystem::temp_directory_path() / "fuzz-assets-XXXXXX";
    if (!mkdtemp(root.data())) abort();
    root_ = root;
    std::filesystem::create_directories(root_ / "package");
    std::filesystem::create_directories(root_ / "data");
  }
  ~Folders() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  ApplicationSettings settings() const { return {root_ / "package", root_ / "data"}; }

 private:
  std::filesystem::path root_;
};

void Live(const Ref<EngineObject>& asset) {
  const Ref<GameObject> original = Cast<GameObject>(asset);
  if (!original) return;
  const Ref<GameObject> copy = EngineObject::Instantiate(original);
  Clock::Step(1.0 / 64);
  Engine::RunFrame();
  EngineObject::Destroy(copy);
  Clock::Step(1.0 / 64);
  Engine::RunFrame();
}

void Check(std::string_view name, std::string_view bytes) {
  static const Folders folders;
  const Engine engine(folders.settings(), true);
  const BundleFile::Contents contents = {
      {std::string(name), std::string(bytes)},
      {"notes.txt", "a note"},
      {"kit.asset", R"({"$type": "Fuzz.Kit", "label": "spare", "next": "fuzz.asset"})"},
      {"Tool.prefab", R"({"components": [{"$type": "Fuzz.Gear", "hand": "#Grip"}],
                         "children": [{"name": "Grip"}]})"},
  };
  Files::Write(folders.settings().packagePath + "/fuzz.bundle", BundleFile::Pack(contents));
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile("fuzz.bundle");
  if (!bundle) abort();
  try {
    Live(bundle->LoadAsset(name));
  } catch (const InvalidDataException&) {
  }
  try {
    bundle->LoadAllAssets(TypeOf<EngineObject>());
  } catch (const InvalidDataException&) {
  }
  // The sweep weighs what the loaded assets refer to while they are still there.
  BuiltInResources::UnloadUnusedAssets();
  bundle->Unload(true);
  BuiltInResources::UnloadUnusedAssets();
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kr::Log::SetSink([](kr::LogType, std::string_view, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view name = kr::kNames[data[0] % std::size(kr::kNames)];
  kr::Check(name, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
