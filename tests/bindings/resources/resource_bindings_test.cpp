/*
 * Runs the C# resource tests, one static method of ResourceTests for each test here. The fixture
 * adds to the fresh engine a scheduler and a bundle with two entries, which are in place before
 * `Run` calls a script.
 */
#include "bindings/support/script_test.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

class ResourceBindingsTest : public ScriptTest {
 protected:
  // The script domain is already up here, as the base constructor starts it. "héllo" is five
  // characters but six bytes in UTF-8.
  ResourceBindingsTest() {
    GameObject::Create()->AddComponent<GlobalScheduler>();
    package.Write(std::string(BuiltInResources::kFileName),
                  BundleFile::Pack({{"Prefabs/Hero.prefab", "{}"}, {"hello.txt", "héllo"}}));
  }
};

TEST_F(ResourceBindingsTest, Configurations) {
  Run("ResourceTests.Configurations");
}

TEST_F(ResourceBindingsTest, ACollectionRunsWithOrWithoutAMode) {
  Run("ResourceTests.ACollectionRunsWithOrWithoutAMode");
}

TEST_F(ResourceBindingsTest, LoadsAndRequests) {
  Run("ResourceTests.LoadsAndRequests");
}

TEST_F(ResourceBindingsTest, Pool) {
  Run("ResourceTests.Pool");
}

TEST_F(ResourceBindingsTest, EngineResources) {
  Run("ResourceTests.EngineResources");
}

}  // namespace
}  // namespace kr
