#pragma once

#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/rendering/render_test.h"
#include "rendering/rendering_extensions.h"

namespace kr {

/// A scene to which features and authored content can be added. Nothing in it may fail unasked.
class FeatureTest : public RenderTest {
 protected:
  FeatureTest() { InstallRenderingExtensions(); }
  ~FeatureTest() override { EXPECT_THAT(log.Failures(), testing::IsEmpty()); }

  /// Adds it to the current renderer, once `author` has set its fields.
  template <class Feature>
  static Ref<Feature> AddFeature(FunctionRef<void(Feature&)> author) {
    const Ref<Feature> feature = New<Feature>();
    author(*feature);
    Pipeline().defaultRenderer()->AddFeature(feature);
    return feature;
  }

  static PipelineAsset& Pipeline() { return *QualitySettings::activePipeline(); }

  /// Makes it the package's only built-in resource.
  void Ship(const std::string& file, const std::string& text) {
    package.Write(std::string(BuiltInResources::kFileName), BundleFile::Pack({{file, text}}));
  }

  /// A material with one pass of that tag, whose colour is the GLSL expression.
  static Ref<Material> Shading(std::string_view tag, std::string_view uniforms,
                               std::string_view color) {
    return Custom(fmt::format("@pass {}\n@fragment\n{}\nvoid main() {{ kr_Output = {}; }}", tag,
                              uniforms, color));
  }

  /// Covers the screen, after the opaque renderers and their features, with a global texture.
  static void ShowGlobal(const std::string& name) {
    const Ref<Material> material = Shading("DefaultUnlit", "uniform sampler2D " + name + ";",
                                           "texture(" + name + ", ScreenUv())");
    material->setRenderQueue(3000);
    AddQuad(material, {0, 0, -5}, {8, 8});
  }

  static Ref<Texture> Global(PropertyId name) { return Shader::globals().GetTexture(name); }

  void ExpectOneFailure(const std::string& text) {
    EXPECT_THAT(log.Failures(), testing::ElementsAre(testing::HasSubstr(text)));
    log.Clear();
  }
};

}  // namespace kr
