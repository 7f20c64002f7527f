#include <gmock/gmock.h>

#include "base/box.h"
#include "content_server/served_folder.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/assets/json.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/application.h"
#include "rendering/editor/exportors.h"
#include "rendering/editor/kor_engine_bi_api.h"
#include "rendering/editor/wind_wave_mesh_creator.h"
#include "rendering/scene/render_settings_asset.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using testing::HasSubstr;

class EditorToolsTest : protected ServedFolder, public EngineTest {
 protected:
  /// Gives the package in that folder the usage events' settings, as JSON fields.
  static void Author(ScratchFolder& folder, const std::string& at, const std::string& fields) {
    const std::string asset =
        R"({"$type": "Korvalith.Rendering.BaseUtilRuntimeCfg", )" + fields + "}";
    folder.Write(at + std::string(BuiltInResources::kFileName),
                 BundleFile::Pack({{"BaseUtilRuntimeCfg.asset", asset}}));
  }

  std::string AwaitBody(size_t index) {
    StepUntil([&] { return server.Requests("/event/tracker").size() > index; });
    return server.Requests("/event/tracker").at(index).body;
  }
};

TEST_F(EditorToolsTest, UsageEventsArriveAsJsonFromTheEditorOnly) {
  Author(package, "", fmt::format(R"("biConfig": {{"trackerHost": "{}"}})", server.address()));
  KorEngineBIApi::SendEditorUseFunctionEvent("Ignored");
  Application::setEditor(true);
  const auto information = New<Dictionary<String, Ref<Object>>>();
  information->Set("sizes", List<float>::Of({1.5f, NAN}));
  KorEngineBIApi::SendEditorUseFunctionEvent("Bake \"all\"", information);

  const std::string body = AwaitBody(0);
  EXPECT_NO_THROW(JsonDocument{body});
  EXPECT_THAT(body, HasSubstr(R"("platform":"OrreryEditor","qn":1,)"));
  EXPECT_THAT(body, HasSubstr(R"("eventinfo":{"sizes":[1.5,"NaN"],"funcName":"Bake \"all\"",)"));

  KorEngineBIApi::SendGroupEvents(*List<String>::Of({"Kept", "Surplus"}),
                                  List<KorEngineBIApi::Information>::Of({information}));
  EXPECT_THAT(AwaitBody(1), testing::AllOf(HasSubstr("Kept"), testing::Not(HasSubstr("Surplus"))));
  EXPECT_TRUE(log.Contains("not the same count"));

  Application::setEditor(false);
  KorEngineBIApi::SendEvent("Late");
  EXPECT_EQ(AwaitBody(2), "error: engine bi shouldn't be used in player");
}

TEST_F(EditorToolsTest, WithoutATrackerHostNothingIsSentAndThatIsSaidOnce) {
  Application::setEditor(true);
  KorEngineBIApi::SendEvent("First");
  KorEngineBIApi::SendEvent("Second");
  Step(3);
  EXPECT_THAT(server.Requests("/event/tracker"), testing::IsEmpty());
  EXPECT_EQ(log.Count("trackerHost"), 1);
}

TEST_F(EditorToolsTest, TheProjectIsNamedAfterItsOriginWithoutCredentials) {
  const struct {
    const char* domain;
    const char* afterHeader;
    const char* name;
  } cases[] = {
      {"code.test", "\turl = git@code.test:team/game.git\r\n", "team/game.git"},
      {"", "\turl = https://me:secret@code.test/team/game.git\n", "game.git"},
      {"", "\turl = me:secret@code.test:game.git\n", "Project"},
      {"code.test", "", "Project"},
  };
  for (const auto& [domain, afterHeader, name] : cases) {
    RestartEngine();
    Application::Configure({data.path() + "/Project/Data", data.path()});
    data.Write(".git/config", std::string("[remote \"origin\"]\n") + afterHeader);
    Author(data, "Project/Data/", fmt::format(R"("sourceHostingDomain": "{}")", domain));
    EXPECT_EQ(KorEngineBIApi::FindProjectName().text(), name);
  }

  RestartEngine();
  Application::Configure({"", data.path()});
  EXPECT_EQ(KorEngineBIApi::FindProjectName().text(), "") << "Nor is the working folder searched.";
}

TEST_F(EditorToolsTest, ExportersStripAuthoringComponentsAndKeepTheRenderSettings) {
  const auto root = GameObject::Create();
  const auto child = GameObject::Create();
  child->transform()->SetParent(root->transform());
  child->SetActive(false);
  const auto paint = child->AddComponent<Paintable>();
  const auto creator = child->AddComponent<WindWaveMeshCreator>();
  const auto path = GameObject::Create();
  creator->sourcePath = creator->targetPath = path->AddComponent<CurvePath>();
  RenderSettings::Get().fogDensity = 0.75f;

  GrassExportor().Export(*root).Print();
  WindWaveExportor().Export(*root);
  RenderSettingsExportor().Export(*root);
  EXPECT_FALSE(paint || creator || path);
  EXPECT_TRUE(child && root->GetComponent<RenderSettingsAsset>());
  EXPECT_EQ(RenderSettings::Get().fogDensity, 0.75f);
  EXPECT_TRUE(log.Contains("耗时      0s: 处理草"));
}

}  // namespace
}  // namespace kr
