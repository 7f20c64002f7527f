/*
 * Checks how values, keywords and render state reach a shader, and what materials, shaders and
 * variant collections report about themselves. Tests that draw build a material from shader text
 * with Custom or from a plain colour with Solid, put it on quads, run a frame with Step and read
 * pixels; others query the objects without a frame. Directives starting with @ declare properties,
 * keywords and passes ahead of the GLSL code. Global values, global keywords and the global
 * level-of-detail limit are static on Shader, so they act on materials a test has not touched
 * directly.
 */
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/materials/shader_variant_collection.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/rendering/textures/texture_3d.h"

namespace kr {
namespace {

using MaterialTest = RenderTest;

TEST_F(MaterialTest, ABlockBeatsTheMaterialWhichBeatsDefaultsWhichBeatGlobals) {
  const Ref<Material> material = Custom(R"(@property _Red 0.25
      @property _Green 0.25
      @pass DefaultUnlit
      @fragment
      uniform float _Red, _Green, _Blue;
      void main() { kr_Output = vec4(_Red, _Green, _Blue, 1.0); })");
  // The declared default of 0.25 beats this global 1, while _Blue is not declared as a property
  // and so takes the global 0.5.
  Shader::globals().SetFloat("_Red", 1);
  Shader::globals().SetFloat("_Blue", 0.5f);
  material->SetFloat("_Green", 0.75f);
  const auto block = New<MaterialPropertyBlock>();
  block->SetFloat("_Green", 0);
  // Both quads share the material and just this one has the block, so its green is the block's 0
  // and the other's is the material's 0.75.
  AddQuad(material, {-2, 0})->SetPropertyBlock(block);
  AddQuad(material, {2, 0});
  Step();

  EXPECT_THAT(At(-2, 0), LooksLike({0.25f, 0, 0.5f}));
  EXPECT_THAT(At(2, 0), LooksLike({0.25f, 0.75f, 0.5f}));
}

TEST_F(MaterialTest, KeywordsAndPropertiesChooseCodeAndState) {
  camera->backgroundColor = Color::blue();
  const Ref<Material> material = Custom(R"(@keywords _RED _GREEN
      @pass DefaultUnlit
      @blend One [_Keep]
      @fragment
      void main() {
        kr_Output = vec4(0.0);
      #ifdef _RED
        kr_Output.r = 1.0;
      #endif
      #ifdef _GREEN
        kr_Output.g = 1.0;
      #endif
      })");
  AddQuad(material, {-2, 0});
  // Asking for material() gives the quad a copy of its own, so the keyword and blend factor set
  // below stay off the left quad.
  const Ref<Material> own = AddQuad(material, {2, 0})->material();
  own->EnableKeyword("_RED");
  // The pass reads its destination factor from this property. On the right, red and green from the
  // keywords plus the blue background kept in full make white. On the left the unset factor counts
  // as zero, so plain green replaces the background.
  own->SetInt("_Keep", static_cast<int>(BlendFactor::One));
  Shader::EnableKeyword("_GREEN");
  Step();

  EXPECT_THAT(At(-2, 0), LooksLike(Color::green()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::white()));
}

TEST_F(MaterialTest, TexturesOfEveryShapeAreSampled) {
  // Texel 2 of 3 has its centre at 2.5 / 3, hence the _Flat_TexelSize.xy * 2.5 in the shader.
  // Depth 0.75 is likewise the centre of the second of two slices, and the direction (0, -1, 0)
  // hits the negative y face.
  const auto alpha = New<Texture2D>(3, 1, PixelFormat::Alpha8);
  alpha->SetPixel(2, 0, {0, 0, 0, 0.5f});
  const auto volume = New<Texture3D>(1, 1, 2, PixelFormat::RHalf);
  volume->SetPixel(0, 0, 1, {0.25f});
  const auto cube = New<CubeMap>(1, PixelFormat::RGB8);
  cube->SetPixel(CubeFace::NegativeY, 0, 0, Color::blue());
  const Ref<Material> material = Custom(R"(@pass DefaultUnlit
      @fragment
      uniform sampler2D _Flat;
      uniform vec4 _Flat_TexelSize;
      uniform sampler3D _Volume;
      uniform samplerCube _Cube;
      void main() {
        kr_Output = vec4(texture(_Flat, _Flat_TexelSize.xy * 2.5).a, texture(_Volume, vec3(0.75)).r,
                         texture(_Cube, vec3(0.0, -1.0, 0.0)).b, 1.0);
      })");
  material->SetTexture("_Flat", alpha);
  material->SetTexture("_Volume", volume);
  material->SetTexture("_Cube", cube);
  AddQuad(material);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike({0.5f, 0.25f, 1}));

  alpha->SetPixel(2, 0, Color::white());
  // The texture has been drawn by now, so the changed pixel is handed over before the next frame
  // is expected to show it.
  alpha->Apply();
  Step();
  EXPECT_THAT(At(0, 0), LooksLike({1, 0.25f, 1}));
}

TEST_F(MaterialTest, ACopyTakesPropertiesKeywordsAndQueueAndThenGoesItsOwnWay) {
  const Ref<Material> source = Solid(Color::red());
  source->EnableKeyword("_ON");
  source->setRenderQueue(2450);
  const Ref<Material> assigned = Translucent(Color::blue());
  // Starts translucent and blue, so a colour or queue that was not copied would show.
  assigned->CopyPropertiesFrom(source);

  for (const auto& copy : {assigned, New<Material>(source), EngineObject::Instantiate(source)}) {
    EXPECT_EQ(copy->color(), Color::red());
    EXPECT_TRUE(copy->IsKeywordEnabled("_ON"));
    EXPECT_EQ(copy->renderQueue(), 2450);
    // A copy that still shared its values would turn the source green as well.
    copy->setColor(Color::green());
  }
  EXPECT_EQ(source->color(), Color::red());
}

TEST_F(MaterialTest, ABlendOfTwoMaterialsIsDrawnWithTheTexturesItHad) {
  const Ref<Material> start = Solid(Color::red());
  const Ref<Material> end = Solid(Color::blue());
  start->SetFloatArray("_Weights", std::array{0.f, 4.f});
  end->SetFloatArray("_Weights", std::array{2.f, 8.f});
  start->SetFloatArray("_Odd", std::array{1.f});
  end->SetFloatArray("_Odd", std::array{1.f, 2.f});
  const Ref<Material> blend = AddQuad(Solid(Color::white()))->sharedMaterial();
  const auto picture = Texture2D::whiteTexture();
  blend->setMainTexture(picture);
  // A quarter of the way: red 0.75 and blue 0.25, weights 0 + 2 / 4 = 0.5 and 4 + 4 / 4 = 5. Lerp
  // overwrites the blend's white colour but leaves its own texture alone.
  blend->Lerp(start, end, 0.25f);
  Step();

  EXPECT_THAT(At(0, 0), LooksLike({0.75f, 0, 0.25f}));
  EXPECT_THAT(blend->GetFloatArray("_Weights"), testing::ElementsAre(0.5f, 5));
  EXPECT_FALSE(blend->HasProperty("_Odd")) << "arrays of other lengths do not blend";
  EXPECT_EQ(blend->mainTexture(), picture);
  EXPECT_THROW(blend->Lerp(start, nullptr, 0), ArgumentNullException);
}

TEST_F(MaterialTest, KeywordsSetByNameChooseCodeAndArraysReadBack) {
  const Ref<Material> material = Custom(R"(@keywords _RED _GREEN
      @pass DefaultUnlit
      @fragment
      void main() {
        kr_Output = vec4(0.0, 0.0, 0.0, 1.0);
      #ifdef _RED
        kr_Output.r = 1.0;
      #endif
      #ifdef _GREEN
        kr_Output.g = 1.0;
      #endif
      })");
  AddQuad(material);
  const String both[] = {"_RED", "_GREEN"};
  material->setShaderKeywords(both);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::yellow()));
  const String green[] = {"_GREEN"};
  // Replaces the whole set, so _RED goes off without being disabled by name.
  material->setShaderKeywords(green);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));
  ASSERT_EQ(material->shaderKeywords().size(), 1u);
  EXPECT_EQ(material->shaderKeywords()[0].text(), "_GREEN");
  EXPECT_EQ(material->GetPassName(0), "DefaultUnlit");
  // An index past the last pass gives an empty name and does not throw, unlike a property index
  // out of range.
  EXPECT_EQ(material->GetPassName(1), "");

  const Vector4 vectors[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  material->SetVectorArray("_Vectors", vectors);
  material->SetMatrix("_Matrix", Matrix4x4::Translate({1, 2, 3}));
  material->setMainTextureScale({2, 3});
  EXPECT_THAT(material->GetVectorArray("_Vectors"), testing::ElementsAreArray(vectors));
  EXPECT_THAT(material->GetMatrixArray("_Matrix"),
              testing::ElementsAre(Matrix4x4::Translate({1, 2, 3})));
  EXPECT_THAT(material->GetFloatArray("_Unset"), testing::IsEmpty());
  // Tiling is kept as a vector of scale and then offset, under the texture's name with _ST added.
  EXPECT_EQ(material->GetVector("_MainTex_ST"), Vector4(2, 3, 0, 0));
}

TEST_F(MaterialTest, AShaderListsWhatItDeclaresAndAMaterialItsTextures) {
  const Ref<Material> material = Custom(R"(@property _Strength 0.5
      @property _Mask black
      @property _Tint 1 0.5 0 1
      @keywords _FAST
      @pass DefaultUnlit)");
  const Ref<Shader> shader = material->shader();
  // Indexes follow the order of declaration, so _Strength is 0, _Mask 1 and _Tint 2; asking for
  // the name at 3 throws, while looking up an unknown name gives -1.
  ASSERT_EQ(shader->GetPropertyCount(), 3);
  EXPECT_EQ(shader->GetPropertyName(1), "_Mask");
  EXPECT_EQ(shader->GetPropertyNameId(2), Shader::PropertyToId("_Tint"));
  EXPECT_EQ(shader->FindPropertyIndex("_Tint"), 2);
  EXPECT_EQ(shader->FindPropertyIndex("_Missing"), -1);
  EXPECT_EQ(shader->GetPropertyDefaultFloatValue(0), 0.5f);
  EXPECT_EQ(shader->GetPropertyDefaultVectorValue(2), Vector4(1, 0.5f, 0, 1));
  EXPECT_THROW(shader->GetPropertyName(3), IndexOutOfRangeException);
  ASSERT_EQ(shader->keywords().size(), 1u);
  EXPECT_EQ(shader->keywords()[0].text(), "_FAST");

  // Not declared by the shader, yet it is listed next to _Mask, which comes from the shader's
  // defaults.
  material->SetTexture("_Detail", Texture2D::grayTexture());
  std::vector<std::string> names;
  for (const String& name : material->GetTexturePropertyNames()) names.push_back(name.text());
  EXPECT_THAT(names, testing::UnorderedElementsAre("_Detail", "_Mask"));
}

TEST_F(MaterialTest, AShaderDeclaresTheTypeFlagsAndLimitsOfEachProperty) {
  const Ref<Shader> shader = Custom(R"(@property _Amount 0.5 range 0 2
      @property _Count 3 int
      @property _Tint 1 0 0 1 color main
      @property _Offset 1 2
      @property _Volume gray 3D noscaleoffset
      @property _Mask black hidden perrenderer
      @pass DefaultUnlit)")
                                 ->shader();
  using T = ShaderPropertyType;
  using F = ShaderPropertyFlags;
  // The type follows from the default and the words after it: a number with a range, a number
  // marked int, four numbers marked color, bare numbers as a vector, or a texture name. Flags
  // combine, as on _Mask.
  const std::tuple<int, T, F> expected[] = {
      {0, T::Range, F::None},
      {1, T::Int, F::None},
      {2, T::Color, F::MainColor},
      {3, T::Vector, F::None},
      {4, T::Texture, F::NoScaleOffset},
      {5, T::Texture, F(int(F::HideInInspector) | int(F::PerRendererData))}};
  for (const auto& [index, type, flags] : expected) {
    EXPECT_EQ(shader->GetPropertyType(index), type) << index;
    EXPECT_EQ(shader->GetPropertyFlags(index), flags) << index;
  }
  EXPECT_EQ(shader->GetPropertyRangeLimits(0), Vector2(0, 2));
  EXPECT_EQ(shader->GetPropertyDefaultIntValue(1), 3);
  EXPECT_EQ(shader->GetPropertyTextureDimension(4), TextureDimension::Volume);
  EXPECT_EQ(shader->GetPropertyTextureDefaultName(5), "black");
  // Limits belong to ranges and a dimension to textures, so asking a property of another type
  // throws instead of giving a made-up value.
  EXPECT_THROW(shader->GetPropertyRangeLimits(1), ArgumentException);
  EXPECT_THROW(shader->GetPropertyTextureDimension(0), ArgumentException);
  // With noscaleoffset there is no tiling vector _Volume_ST; _Mask lacks that word and gets its
  // _ST default.
  EXPECT_FALSE(shader->definition().defaults.HasProperty("_Volume_ST"));
  EXPECT_TRUE(shader->definition().defaults.HasProperty("_Mask_ST"));
}

TEST_F(MaterialTest, APropertyKeepsTheTypeItWasSetAsWhichListsAndTestsGoBy) {
  const Ref<Material> material = Custom(R"(@property _Amount 0.5
      @property _Count 3 int
      @property _Mask black
      @pass DefaultUnlit)");
  const auto buffer = New<GraphicsBuffer>(4, 4);
  material->SetInteger("_Steps", 1 << 20);
  material->SetMatrix("_Frame", Matrix4x4::identity());
  const Color colors[] = {Color::red(), Color::blue()};
  material->SetColorArray("_Colors", colors);
  material->SetBuffer("_Data", buffer);
  // Four elements of four bytes are 16 in total, so this binds the whole buffer. Below, size 20
  // runs past its end, and offset 4 is refused even though 4 + 4 would fit.
  material->SetConstantBuffer("_Constants", buffer, 0, 16);

  using P = MaterialPropertyType;
  const std::pair<const char*, P> kinds[] = {
      {"_Amount", P::Float},       {"_Count", P::Int},
      {"_Steps", P::Int},          {"_Mask", P::Texture},
      {"_Frame", P::Matrix},       {"_Colors", P::Vector},
      {"_Data", P::ComputeBuffer}, {"_Constants", P::ConstantBuffer}};
  for (const auto& [name, type] : kinds) {
    EXPECT_TRUE(material->HasPropertyOf(name, type)) << name;
    EXPECT_THAT(material->GetPropertyNames(type), testing::Contains(String(name))) << name;
  }
  EXPECT_TRUE(material->HasPropertyOf("_Steps", P::Float)) << "integers read as floats";
  EXPECT_FALSE(material->HasPropertyOf("_Frame", P::Vector));
  EXPECT_THAT(material->GetPropertyNames(P::Vector), testing::ElementsAre(String("_Colors")))
      << "a texture's tiling is not listed";
  EXPECT_EQ(material->GetInteger("_Steps"), 1 << 20);
  EXPECT_THAT(material->GetColorArray("_Colors"), testing::ElementsAreArray(colors));
  EXPECT_THROW(material->SetConstantBuffer("_Constants", buffer, 4, 4), ArgumentException);
  EXPECT_THROW(material->SetConstantBuffer("_Constants", buffer, 0, 20), ArgumentException);
}

TEST_F(MaterialTest, APassThatIsOffAndAShaderBeyondTheLevelOfDetailDrawNothing) {
  camera->backgroundColor = Color::blue();
  const Ref<Material> off = Solid(Color::red());
  off->SetShaderPassEnabled("DefaultUnlit", false);
  AddQuad(off, {-2, 0});
  const Ref<Material> detailed = Custom(
      "@lod 300\n@pass DefaultUnlit\n@fragment\n"
      "void main() { kr_Output = vec4(0, 1, 0, 1); }");
  AddQuad(detailed, {2, 0});
  Step();
  EXPECT_THAT(At(-2, 0), LooksLike(Color::blue()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::green()));

  off->SetShaderPassEnabled("DefaultUnlit", true);
  // Below the shader's 300, so its quad disappears, while the red one, whose pass is switched on
  // again, is drawn.
  Shader::setGlobalMaximumLOD(200);
  Step();
  EXPECT_THAT(At(-2, 0), LooksLike(Color::red()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::blue()));
  EXPECT_FALSE(detailed->shader()->isSupported());

  // Lifts the global limit, so that the shader's own limit acts alone. That limit is inclusive:
  // 299 shuts out a level of 300, and 300 lets it in.
  Shader::setGlobalMaximumLOD(-1);
  detailed->shader()->setMaximumLOD(299);
  Step();
  EXPECT_THAT(At(2, 0), LooksLike(Color::blue()));
  detailed->shader()->setMaximumLOD(300);
  EXPECT_TRUE(detailed->shader()->isSupported());
}

TEST_F(MaterialTest, AVariantCollectionWarmsUpAllAtOnceOrAFewAtATime) {
  const auto collection = New<ShaderVariantCollection>();
  const Ref<Shader> unlit = Shader::Find("Unlit");
  const auto keywords = Array<String>::Of(std::vector<String>{"_A"});
  ASSERT_TRUE(collection->Add({unlit, 0, keywords}));
  ASSERT_TRUE(collection->Add({unlit, 0, nullptr}));
  ASSERT_TRUE(collection->Add({Shader::Find("Sprite"), 0, nullptr}));
  EXPECT_FALSE(collection->Add({unlit, 0, keywords}));
  EXPECT_EQ(collection->shaderCount(), 2);

  // False as long as something is left: two of the three variants are warm now. The next call asks
  // for more than remain and just finishes.
  EXPECT_FALSE(collection->WarmUpProgressively(2));
  EXPECT_EQ(collection->warmedUpVariantCount(), 2);
  EXPECT_TRUE(collection->WarmUpProgressively(5));
  EXPECT_TRUE(collection->isWarmedUp());
  collection->Remove({unlit, 0, nullptr});
  EXPECT_EQ(collection->warmedUpVariantCount(), 0) << "a change starts the warm-up afresh";
  EXPECT_THROW(collection->WarmUpProgressively(-1), ArgumentException);
  collection->WarmUp();
  EXPECT_EQ(collection->warmedUpVariantCount(), 2);
}

TEST_F(MaterialTest, AShaderThatDoesNotCompileSaysSoOnceAndDrawsNothing) {
  AddQuad(Custom("@pass DefaultUnlit\n@fragment\nvoid main() { kr_Output = nonsense; }"));
  // Lies behind the broken quad, so green in the middle means that the front one drew nothing.
  AddQuad(Solid(Color::green()), {0, 0, 1});
  // Three frames with one expected message, as the failure must not be logged again for each
  // frame.
  Step(3);
  EXPECT_THAT(log.Failures(), testing::ElementsAre(testing::HasSubstr(":4(")));
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));
}

TEST_F(MaterialTest, MalformedShaderTextIsRefused) {
  // Mistakes in the directives throw when the material is made, before a draw, unlike the GLSL
  // error above. Examples are text without a pass, five numbers where a vector holds four, a range
  // without its upper limit, and a directive that is not known.
  for (const char* body :
       {"", "void main() {}", "@pass", "@vertex", "@pass A\n@blend One", "@pass A\n@cull Sideways",
        "@pass A\n@queue soon", "@pass A B", "@property _X 1 2 3 4 5\n@pass A", "@pass A\n@unknown",
        "@property _X 1 2 int\n@pass A", "@property _X 1 range 0\n@pass A",
        "@property _X white sharp\n@pass A", "@property _X\n@pass A"}) {
    EXPECT_THROW(Custom(body), InvalidDataException) << body;
  }
}

}  // namespace
}  // namespace kr
