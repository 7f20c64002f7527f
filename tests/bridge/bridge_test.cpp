#include "bridge_test.h"

#include <fstream>

namespace kr {
namespace {

std::string preferredFolder;

void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  static std::string image;
  for (const std::string& folder : {preferredFolder, std::string(KR_ASSEMBLIES)}) {
    std::ifstream file(folder + "/" + name + ".dll", std::ios::binary);
    if (!file) continue;
    image.assign(std::istreambuf_iterator<char>(file), {});
    *size = image.size();
    return image.data();
  }
  return nullptr;
}

}  // namespace

BridgeTest::BridgeTest() {
  zoo::Open();
  Restart();
}

BridgeTest::~BridgeTest() {
  zoo::Keeper::kept = nullptr;
  KR_MonoEnv::Cleanup(false);
  ExpectErrors({});
  EXPECT_EQ(zoo::Animal::alive, 0);
}

void BridgeTest::Restart(const std::string& folder) {
  preferredFolder = folder;
  KR_MonoEnv::Init(nullptr, nullptr, "", &LoadImage);
  KR_MonoEnv::LoadAssembly("BridgeScripts");
}

ScriptPtr BridgeTest::Run(const std::string& method, const std::vector<Ref<Object>>& arguments) {
  const size_t point = method.find('.');
  return KR_MonoEnv::InvokeMonoStaticMethod("BridgeScripts", "", method.substr(0, point),
                                            method.substr(point + 1), arguments);
}

void BridgeTest::Collect() {
  Run("LifetimeCases.Collect");
  KR_MonoEnv::Tick();
}

void BridgeTest::ExpectErrors(const std::vector<std::string>& texts) {
  std::vector<testing::Matcher<std::string>> matchers;
  for (const std::string& text : texts) matchers.push_back(testing::HasSubstr(text));
  EXPECT_THAT(log.Failures(), testing::ElementsAreArray(matchers));
  log.Clear();
}

}  // namespace kr
