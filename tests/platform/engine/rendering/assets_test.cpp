/*
 * Packs small asset files into a bundle under the built-in resources' file name, then loads them
 * by name or draws a frame, and checks what comes of them. Each test ships its files first,
 * because the loads and the drawing that follow read from that package. Sound assets are judged by
 * the pixels and records they give, and damaged ones by a null result and a logged failure. The
 * last test also compares the memory that two mesh loads allocate.
 */
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/passes/render_objects_feature.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/volumes/volume.h"
#include "support/allocation_meter.h"

namespace kr {
namespace {

class RenderingAssetsTest : public RenderTest {
 protected:
  void Ship(const std::map<std::string, std::string>& files) {
    package.Write(std::string(BuiltInResources::kFileName),
                  BundleFile::Pack({files.begin(), files.end()}));
  }

  // The picture's bytes travel in a std::string as raw binary. Building it from iterators keeps
  // any zero bytes, where a C string would end at the first.
  static std::string PngOf(Color color) {
    PixelImage image(PixelFormat::RGBA8, 1, 1);
    image.Set(0, color);
    const std::vector<uint8_t> png = image.EncodePng();
    return {png.begin(), png.end()};
  }
};

TEST_F(RenderingAssetsTest, ATemplateBringsItsMeshMaterialShaderTextureAndSprite) {
  // The prefab names its files, so one load has to follow prefab to material to shader and
  // texture. The shader swaps red and blue: yellow's blue, near 0, becomes red and gains 0.5 from
  // _Add, while its full red becomes blue, which gives (0.5, 1, 1).
  Ship({{"yellow.tex", PngOf(Color::yellow())},
        {"swap.shader",
         "@shader Swap\n@pass DefaultUnlit\n@fragment\nuniform sampler2D _Map;\n"
         "uniform vec4 _Add;\nvoid main() { kr_Output = texture(_Map, uv).bgra + _Add; }"},
        {"swap.mat",
         R"({"shader": "swap.shader", "properties": {"_Map": "yellow.tex", "_Add": [0.5]}})"},
        {"thing.prefab", R"({"components": [
            {"$type": "Engine.MeshRenderer", "materials": ["swap.mat"]},
            {"$type": "Engine.MeshFilter",
             "mesh": {"vertices": [[0, 0, 0], [0, 3, 0], [3, 0, 0]], "triangles": [0, 1, 2]}}],
          "children": [{"components": [
            {"$type": "Engine.Transform", "localPosition": [-2, -2, 0], "localScale": [99, 99, 1]},
            {"$type": "Engine.SpriteRenderer", "sprite": "yellow.tex"}]}]})"}});
  EngineObject::Instantiate(BuiltInResources::Load<GameObject>("thing"));
  Step();

  // The point (1, 1) lies inside the triangle, as 1 + 1 is less than 3, and (-2, -2) is where the
  // child's sprite stands.
  EXPECT_THAT(At(1, 1), LooksLike({0.5f, 1, 1}));
  EXPECT_THAT(At(-2, -2), LooksLike(Color::yellow()));
  // The shader is found by the name in its @shader line, not by its file name, swap.
  EXPECT_NE(Shader::Find("Swap"), nullptr);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(RenderingAssetsTest, ThePackageGivesQualityLevelsSortingLayersAndProfiles) {
  // The override material redraws objects in green after the transparent ones, so the red quad
  // below proves that the shipped pipeline was used. A layer mask of -1 has all its bits set and
  // leaves no layer out.
  Ship({{"GraphicsSettings.asset", R"({"$type": "Engine.Rendering.GraphicsSettings",
          "qualityLevel": 0, "sortingLayers": ["Terrain", "Default"],
          "pipelines": [{"m_RendererDataList": [{"m_RendererFeatures": [
            {"$type": "Engine.Rendering.RenderObjectsFeature", "settings": {
              "event": "AfterTransparents", "layerMask": -1,
              "overrideMaterial": {"shader": "Unlit", "properties": {"_Color": [0, 1, 0, 1]}}}}]}]}]})"},
        {"mood.asset", R"({"$type": "Engine.Rendering.VolumeProfile",
          "components": [{"$type": "Engine.Rendering.Vignette", "active": false}]})"}});
  AddQuad(Solid(Color::red()));
  Step();

  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));
  // A layer's value counts from Default, not from the top of the list: Terrain stands one place
  // before it, hence -1.
  EXPECT_EQ(SortingLayer::ValueOf(SortingLayer::NameToId("Terrain")), -1);
  EXPECT_EQ(BuiltInResources::Load<VolumeProfile>("mood")->components[0]->name(), "Vignette");
}

TEST_F(RenderingAssetsTest, DamagedAssetsAreRefused) {
  // Each file breaks one rule. Forty bytes hold a PNG's 8-byte signature, its 25-byte header chunk
  // and 7 bytes more, so the size is readable but the pixels are not. A side of 65536 makes 2^32
  // pixels, one more than 32 bits can count. The first mesh names vertices 1 and 2 but has only
  // vertex 0, and the second has two indices where a triangle needs three.
  const std::map<std::string, std::string> files = {
      {"cut.tex", PngOf(Color::red()).substr(0, 40)},
      {"huge.tex", R"({"width": 65536, "height": 65536})"},
      {"beyond.asset",
       R"({"$type": "Engine.Mesh", "vertices": [[0, 0, 0]], "triangles": [0, 1, 2]})"},
      {"ragged.asset",
       R"({"$type": "Engine.Mesh", "vertices": [[0, 0, 0], [0, 1, 0]], "subMeshes": [[0, 1]]})"},
      {"prose.shader", "Not a shader."}};
  Ship(files);
  for (const auto& [name, bytes] : files) {
    EXPECT_EQ(BuiltInResources::Load(name.substr(0, name.find('.'))), nullptr) << name;
  }
  // One failure for each file: a refusal is neither silent nor reported twice.
  EXPECT_EQ(log.Failures().size(), files.size());
}

TEST_F(RenderingAssetsTest, AMeshRecordKeepsEachSubMeshAndReadsManyOfThemInLinearWork) {
  // The first sub-mesh is empty, so the loop can put a comma before each one it adds, and the
  // total is exactly count.
  const auto manyOf = [](int count) {
    std::string many = R"({"$type": "Engine.Mesh", "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]],
                           "subMeshes": [[])";
    for (int i = 1; i < count; ++i) many += ", [2, 1, 0]";
    return many + "]}";
  };
  Ship({{"three.asset", R"({"$type": "Engine.Mesh",
           "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0], [1, 1, 0]],
           "subMeshes": [[0, 1, 2, 2, 1, 3], [], [3, 2, 1]]})"},
        {"quarter.asset", manyOf(16384)},
        {"many.asset", manyOf(65536)}});

  const auto three = BuiltInResources::Load<Mesh>("three");
  ASSERT_NE(three, nullptr);
  ASSERT_EQ(three->subMeshCount(), 3);
  EXPECT_EQ(three->GetIndices(0), (std::vector{0, 1, 2, 2, 1, 3}));
  // An empty sub-mesh keeps its place, or the third would move down to index 1.
  EXPECT_EQ(three->GetIndices(1), std::vector<int>());
  EXPECT_EQ(three->GetIndices(2), (std::vector{3, 2, 1}));
  // The vertex range comes from the indices: 3, 2, 1 start at vertex 1 and span three vertices.
  EXPECT_EQ(three->GetSubMesh(2).firstVertex, 1);
  EXPECT_EQ(three->GetSubMesh(2).vertexCount, 3);

  // Set one sub-mesh at a time, these took many seconds, for each sub-mesh repacked all before
  // it: four times the sub-meshes cost sixteen times the bytes. Counted, not timed, so that a busy
  // machine cannot decide it.
  const auto bytesToLoad = [](const char* name) {
    const AllocationMeter meter;
    EXPECT_NE(BuiltInResources::Load<Mesh>(name), nullptr);
    return meter.bytes();
  };
  const size_t quarter = bytesToLoad("quarter");
  // Linear work costs about four times as much here, so a limit of five leaves some slack and
  // still fails quadratic work.
  EXPECT_LT(bytesToLoad("many"), 5 * quarter);
  const auto loaded = BuiltInResources::Load<Mesh>("many");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->subMeshCount(), 65536);
  EXPECT_EQ(loaded->GetIndices(65535), (std::vector{2, 1, 0}));
}

}  // namespace
}  // namespace kr
