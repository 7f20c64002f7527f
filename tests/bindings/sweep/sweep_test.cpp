#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "bindings/support/script_test.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/screen.h"
#include "platform/packages/skeletal/puppet.h"

// KR_SWEEP=text limits the sweep to the classes whose full name contains the text, and
// KR_SWEEP_TRACE=1 prints each call before it is made.

namespace kr {
namespace {

constexpr int kShards = 16;
constexpr unsigned kLongestCallSeconds = 60;
constexpr long kMostKilobytes = 3L << 20;

// Authored assets that scripts can only load, never make.
const BundleFile::Contents kContent = {
    {"sweep_mixer.asset", R"({"$type": "Engine.Audio.AudioMixer",
      "values": [{"name": "volume", "value": 1}], "groups": [{"name": "Master"}],
      "snapshots": [{"name": "Quiet", "values": [{"name": "volume", "value": 0}]}]})"},
    {"sweep_film.asset", R"({"$type": "Engine.Video.VideoClip", "width": 4, "height": 2,
      "frameCount": 60, "audioChannelCounts": [2]})"},
    {"sweep_rig.asset", R"({"$type": "Engine.Avatar", "description": {
      "humanBones": [{"boneName": "hips", "role": "Hips", "limit": {"max": [1, 1, 1]}}],
      "skeletonBones": [{"name": "hips", "position": [0, 1, 0]}]}})"},
};

// The classes that scripts never come by an object of: no constructor is exposed and no exposed
// member hands one on, or the host has no class of their kind that scripts could be given.
const std::set<std::string, std::less<>> kOutOfReach = {
    "Host_Engine.StateMachineBehaviour",
    "Host_Engine.UI.MeshEffect",
    "Host_Skeletal.Scene.SkeletonDataModifier",
    "Host_System.CharEnumerator",
    "Host_System.Runtime.Serialization.SerializationEntry",
    "Host_System.Runtime.Serialization.SerializationInfo",
    "Host_System.Runtime.Serialization.SerializationInfoEnumerator",
};

std::string activity;

[[noreturn]] void GiveUp(std::string_view reason) {
  fmt::print(stderr, "{}: {}\n", reason, activity);
  _exit(1);
}

void Note(ScriptPtr text) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  if (usage.ru_maxrss > kMostKilobytes) GiveUp("Too much memory is in use after");

  activity = KR_MonoDLL::GetStringFromMonoString(text).text();
  if (std::getenv("KR_SWEEP_TRACE")) fmt::print(stderr, "{}\n", activity);
  alarm(kLongestCallSeconds);
}

class Sweep : public ScriptTest, public testing::WithParamInterface<int> {
 protected:
  Sweep() {
    KR_MonoDLL::AddMonoInternalCall("Sweep::Note", &Note);
    std::signal(SIGALRM, [](int) { GiveUp("This call does not end"); });
    Screen::SetResolution(64, 64);
    package.Write(std::string(BuiltInResources::kFileName), BundleFile::Pack(kContent));
    ConfineToScratchFolder();
    // Whatever address a made-up text turns into, the request goes to a closed loopback port.
    for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:9", 1);
    for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
  }

  ~Sweep() override {
    alarm(0);
    std::filesystem::current_path(startFolder_);
  }

 private:
  void ConfineToScratchFolder() {
    std::filesystem::current_path(data.path());
    Files::SetObserver([inside = data.path()](std::string_view, const std::string& path) {
      if (!std::filesystem::absolute(path).lexically_normal().string().starts_with(inside)) {
        throw IOException("The sweep stays in its folder.");
      }
    });
  }

  const std::filesystem::path startFolder_ = std::filesystem::current_path();
};

TEST_P(Sweep, NoCallCanHarmTheHost) {
  const char* filter = std::getenv("KR_SWEEP");
  for (int index = GetParam(), count = Unbox<int>(Run("Sweep.TypeCount")); index < count;
       index += kShards) {
    const std::string name = Run("Sweep.TypeName", index)->ToString().text();
    if (filter && name.find(filter) == std::string::npos) continue;
    Run("Seeds.Receive", skeletal::NewPuppetAsset());
    const Ref<Object> reached = Run("Sweep.Visit", index);
    if (reached && !Unbox<bool>(reached)) {
      EXPECT_TRUE(kOutOfReach.contains(name)) << "No instance of " << name << " could be had.";
    }
    log.Clear();
    KR_MonoEnv::Tick();
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, Sweep, testing::Range(0, kShards));

}  // namespace
}  // namespace kr
