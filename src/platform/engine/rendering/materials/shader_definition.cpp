/*
 * Turns the text of a shader into a ShaderDefinition in one run over its lines. Parser keeps the
 * unread part of the current line in rest_, and the readers take words off its front, so the order
 * of their calls is the grammar of a directive. Code lines go to the string that code_ points at,
 * while state directives change the latest pass. A state given as a property in brackets is kept
 * as a setter, which ShaderPass::StateFor runs later with the values of a material. A mistake
 * throws through Fail, so no half-read definition gets out.
 */
#include "platform/engine/rendering/materials/shader_definition.h"

#include <algorithm>
#include <charconv>

#include "base/exception.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr size_t kMaxKeywords = 64;
constexpr size_t kMaxProperties = 1024;

// For a text of blanks only, both searches find nothing: min keeps the prefix within the text, and
// npos + 1 wraps to 0, which gives an empty view.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Takes what stands before the first of the separators off the text, and the separator too.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
  const std::string_view taken = text.substr(0, text.find_first_of(separators));
  // Where no separator follows, as on a last line without a line break, size + 1 would reach past
  // the end. With min the text becomes empty instead, which ends the loop in Parse.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

/// A second pass might test for the depth of the first, and a mirrored mesh would be culled.
bool Batches(const ShaderDefinition& shader) {
  const ShaderPass& pass = shader.passes.front();
  // This is a plain search of the text, so a name that stands only in a comment rules batching out
  // too.
  const std::string code = shader.shared + pass.fragment;
  for (const char* perObject :
       {"kr_ObjectToWorld", "kr_Tint", "kr_Lightmap", "lightmapUv", "worldNormal"}) {
    if (code.find(perObject) != std::string::npos) return false;
  }
  return shader.passes.size() == 1 && pass.vertex.empty() && pass.variableStates.empty() &&
         pass.state.raster.cullMode == CullMode::Off;
}

/// Reads a shader line by line: a line that starts with '@' is a directive, and any other is code
/// for the section that the last `@shared`, `@vertex`, `@fragment` or `@kernel` opened.
class Parser {
 public:
  ShaderDefinition Parse(std::string_view text) {
    while (!text.empty()) {
      ++lineNumber_;
      const std::string_view line = TakeUntil(text, "\n");
      // Directives are read from the trimmed line, so they may be indented or end in a carriage
      // return. Code is appended from the untrimmed one.
      rest_ = Trimmed(line);
      if (rest_.starts_with('@')) {
        ReadDirective(Word());
        if (!rest_.empty()) Fail("there is more on the line than the directive takes");
      } else if (code_) {
        code_->append(line).push_back('\n');
      } else if (!rest_.empty() && !rest_.starts_with("//")) {
        Fail("code stands outside a section");
      }
    }
    // Has to come before Batches, which takes the first pass without asking whether there is one.
    if (shader_.name.empty() || shader_.passes.empty()) Fail("a shader needs a name and a pass");
    shader_.batches = Batches(shader_);
    return std::move(shader_);
  }

 private:
  using Setter = void (*)(RenderState&, int);

  void ReadDirective(std::string_view directive) {
    // Each directive closes the open section, so code after a `@cull` line fails until a section
    // is opened again. This also drops the pointer before `@pass` or `@kernel` adds to the passes,
    // which may move the strings that it points to.
    code_ = nullptr;
    if (directive == "@shader") {
      shader_.name = std::exchange(rest_, {});
    } else if (directive == "@queue") {
      shader_.queue = Number<int>(Word());
    } else if (directive == "@lod") {
      shader_.lod = Number<int>(Word());
    } else if (directive == "@tag") {
      // The name is taken in a statement of its own: an assignment evaluates its right side first,
      // so `tags[Word()] = Word()` would swap name and value.
      const std::string name(Word());
      shader_.tags[name] = Word();
    } else if (directive == "@property") {
      ReadProperty();
    } else if (directive == "@keywords") {
      while (!rest_.empty()) shader_.keywords.emplace_back(Word());
      if (shader_.keywords.size() > kMaxKeywords) Fail("there are too many keywords");
    } else if (directive == "@shared") {
      OpenSection(shader_.shared);
    } else if (directive == "@pass" || directive == "@kernel") {
      shader_.passes.push_back({.tag = Word()});
      if (directive == "@kernel") OpenSection(pass().fragment);
    } else if (directive == "@vertex") {
      OpenSection(pass().vertex);
    } else if (directive == "@fragment") {
      OpenSection(pass().fragment);
    } else {
      ReadStateDirective(directive);
    }
  }

  void ReadStateDirective(std::string_view directive) {
    if (directive == "@blend") {
      ReadBlend();
    } else if (directive == "@blendop") {
      ReadState<BlendOperation>([](RenderState& s, int v) { Put(s.blend.target.operation, v); });
    } else if (directive == "@colormask") {
      ReadState<ColorWriteMask>([](RenderState& s, int v) { Put(s.blend.target.writeMask, v); });
    } else if (directive == "@cull") {
      ReadState<CullMode>([](RenderState& s, int v) { Put(s.raster.cullMode, v); });
    } else if (directive == "@ztest") {
      ReadState<CompareFunction>([](RenderState& s, int v) { Put(s.depth.compareFunction, v); });
    } else if (directive == "@zwrite") {
      ReadState<bool>([](RenderState& s, int v) { s.depth.setWriteEnabled(v != 0); });
    } else if (directive == "@stencil") {
      ReadStencil();
    } else {
      Fail("there is no directive " + std::string(directive));
    }
  }

  // Reads an id, a default, what the default stands for, and then flags up to the end of the line.
  // For `@property _Sky white Cube normal main` the type is Texture, the dimension Cube and the
  // flags 8 | 128 = 136, and `_Sky_ST` gets a default too.
  void ReadProperty() {
    DeclaredProperty property{.id = Word()};
    const PropertyId id = property.id;
    if (rest_.empty()) Fail("a property needs a default");
    const std::string_view first = NextWord();
    if (first == "white" || first == "black" || first == "gray") {
      ReadTexture(property);
    } else {
      ReadNumbers(property);
    }
    while (!rest_.empty()) property.flags |= Flag(Word(), property.type);
    const bool hasTiling =
        (property.flags & static_cast<int>(ShaderPropertyFlags::NoScaleOffset)) == 0;
    if (property.type == ShaderPropertyType::Texture && hasTiling) {
      shader_.defaults.SetVector(id.name() + "_ST", {1, 1, 0, 0});
    }
    // A second declaration of an id replaces the first in its old place, so it neither changes the
    // order nor counts towards the limit.
    const auto known = std::ranges::find(shader_.properties, id, &DeclaredProperty::id);
    if (known == shader_.properties.end()) {
      shader_.properties.push_back(std::move(property));
    } else {
      *known = std::move(property);
    }
    if (shader_.properties.size() > kMaxProperties) Fail("there are too many properties");
  }

  void ReadTexture(DeclaredProperty& property) {
    property.type = ShaderPropertyType::Texture;
    property.textureDefault = Word();
    const std::string_view color = property.textureDefault;
    shader_.defaults.SetTexture(property.id, color == "white"   ? Texture2D::whiteTexture()
                                             : color == "black" ? Texture2D::blackTexture()
                                                                : Texture2D::grayTexture());
    // The shape is optional, so the word is only looked at first; any other word stays on the line
    // for the flags.
    const std::string_view shape = NextWord();
    if (shape == "3D" || shape == "Cube" || shape == "2D") {
      Word();
      property.dimension = shape == "3D"     ? TextureDimension::Volume
                           : shape == "Cube" ? TextureDimension::Cube
                                             : TextureDimension::Flat;
    }
  }

  /// One to four numbers, and then what they stand for: a float for one, a vector for more,
  /// unless the next word says `int`, `color` or `range` with its limits.
  void ReadNumbers(DeclaredProperty& property) {
    Vector4 numbers;
    int count = 0;
    // Stops at four numbers, so a fifth is left for the flags and fails there.
    while (count < 4 && !rest_.empty() && IsNumber(NextWord())) {
      numbers[count++] = Number<float>(Word());
    }
    if (count == 0) Fail("a property needs a default");
    property.type = count == 1 ? ShaderPropertyType::Float : ShaderPropertyType::Vector;
    const std::string_view kind = NextWord();
    if (kind == "int" || kind == "color" || kind == "range") Word();
    if (kind == "int") property.type = ShaderPropertyType::Int;
    if (kind == "color") property.type = ShaderPropertyType::Color;
    if (kind == "range") {
      property.type = ShaderPropertyType::Range;
      const float least = Number<float>(Word());
      property.range = {least, Number<float>(Word())};
    }
    const bool isSingle = property.type == ShaderPropertyType::Float ||
                          property.type == ShaderPropertyType::Int ||
                          property.type == ShaderPropertyType::Range;
    if (isSingle && count > 1) Fail("a single number was expected");
    // The default was read as a float, and the cast drops its fraction: `2.7 int` gives 2.
    if (property.type == ShaderPropertyType::Int) {
      shader_.defaults.SetInteger(property.id, static_cast<int>(numbers.x));
    } else if (isSingle) {
      shader_.defaults.SetFloat(property.id, numbers.x);
    } else {
      shader_.defaults.SetVector(property.id, numbers);
    }
  }

  int Flag(std::string_view word, ShaderPropertyType type) const {
    using F = ShaderPropertyFlags;
    const bool isTexture = type == ShaderPropertyType::Texture;
    F flag = word == "hidden"          ? F::HideInInspector
             : word == "perrenderer"   ? F::PerRendererData
             : word == "noscaleoffset" ? F::NoScaleOffset
             : word == "normal"        ? F::Normal
             : word == "hdr"           ? F::HDR
             : word == "gamma"         ? F::Gamma
             : word == "nonmodifiable" ? F::NonModifiableTextureData
             : word == "main"          ? (isTexture ? F::MainTexture : F::MainColor)
                                       : F::None;
    if (flag == F::None) Fail(std::string(word) + " is no flag of a property");
    return static_cast<int>(flag);
  }

  // The whole word has to be a number: reading `2D` stops after the 2, so it is none.
  static bool IsNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc() && end == word.end();
  }

  // With two factors, rest_ is set back to them and they are read again for alpha; with four, the
  // second pair is for alpha. With one or three, Word fails at the end of the line.
  void ReadBlend() {
    const std::string_view colorFactors = rest_;
    ReadState<BlendFactor>([](RenderState& s, int v) { Put(s.blend.target.sourceColor, v); });
    ReadState<BlendFactor>([](RenderState& s, int v) { Put(s.blend.target.destinationColor, v); });
    if (rest_.empty()) rest_ = colorFactors;
    ReadState<BlendFactor>([](RenderState& s, int v) { Put(s.blend.target.sourceAlpha, v); });
    ReadState<BlendFactor>([](RenderState& s, int v) { Put(s.blend.target.destinationAlpha, v); });
  }

  void ReadStencil() {
    pass().state.stencil.setEnabled(true);
    ReadState<int>([](RenderState& s, int v) { s.stencilReference = v; });
    ReadState<CompareFunction>([](RenderState& s, int v) { Put(s.stencil.compareFunction, v); });
    ReadState<StencilOperation>([](RenderState& s, int v) { Put(s.stencil.passOperation, v); });
    if (rest_.empty()) return;
    ReadState<int>([](RenderState& s, int v) { Put(s.stencil.readMask, v); });
    ReadState<int>([](RenderState& s, int v) { Put(s.stencil.writeMask, v); });
  }

  template <class T>
  static void Put(T& field, int value) {
    field = static_cast<T>(value);
  }

  /// Reads a constant, or the name of a property in square brackets.
  template <class T>
  void ReadState(Setter set) {
    const std::string_view word = Word();
    if (word.starts_with('[') && word.ends_with(']')) {
      // `[_Cull]` has 7 characters, and the 5 from index 1 are the property's name. The setter can
      // be stored for StateFor because a lambda without captures converts to a plain function
      // pointer.
      pass().variableStates.push_back({word.substr(1, word.size() - 2), set});
    } else if constexpr (std::is_enum_v<T>) {
      set(pass().state, EnumeratorNamed(word, TypeOf<T>()));
    } else {
      set(pass().state, word == "On" ? 1 : word == "Off" ? 0 : Number<int>(word));
    }
  }

  int EnumeratorNamed(std::string_view word, const Type& type) const {
    for (const Enumerator& enumerator : type.enumerators()) {
      if (enumerator.name == word) return static_cast<int>(enumerator.value);
    }
    Fail(std::string(word) + " is no value that this state can have");
  }

  template <class T>
  T Number(std::string_view word) const {
    T number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The word has to be used up entirely, so 1.5 fails as an int; a number outside the range of T
    // sets an error and fails too.
    if (error != std::errc() || end != word.end()) Fail(std::string(word) + " is no number");
    return number;
  }

  /// The word that `Word` would take, left on the line.
  std::string_view NextWord() const { return rest_.substr(0, rest_.find_first_of(kBlanks)); }

  std::string_view Word() {
    if (rest_.empty()) Fail("the line ends too early");
    const std::string_view word = TakeUntil(rest_, kBlanks);
    // Keeps rest_ either empty or starting with a word. NextWord relies on that: after two blanks
    // in a row it would otherwise see an empty word.
    rest_ = Trimmed(rest_);
    return word;
  }

  /// The compiler's messages then count lines as the file does.
  void OpenSection(std::string& code) {
    code_ = &code;
    code += "#line " + std::to_string(lineNumber_ + 1) + "\n";
  }

  ShaderPass& pass() {
    if (shader_.passes.empty()) Fail("this belongs inside a pass");
    return shader_.passes.back();
  }

  [[noreturn]] void Fail(const std::string& reason) const {
    throw InvalidDataException("Shader '" + shader_.name + "', line " +
                               std::to_string(lineNumber_) + ": " + reason + ".");
  }

  ShaderDefinition shader_;
  std::string_view rest_;
  std::string* code_ = nullptr;
  int lineNumber_ = 0;
};

}  // namespace

// Works on a copy, so the pass stays as it was parsed. The variable states come after the
// constants and in the order of the text, so the last one wins for a field. A property that the
// material lacks reads as 0, and its setter gets that 0.
RenderState ShaderPass::StateFor(const ShaderProperties& material) const {
  RenderState result = state;
  for (const auto& [property, set] : variableStates) set(result, material.GetInt(property));
  return result;
}

ShaderDefinition ShaderDefinition::Parse(std::string_view text) {
  return Parser().Parse(text);
}

// The text has to begin with `@shader` itself; after a blank or another first line the result is
// empty. The name is a view into the caller's text and must not outlive it.
std::string_view ShaderDefinition::NameIn(std::string_view text) {
  std::string_view line = TakeUntil(text, "\n");
  return TakeUntil(line, kBlanks) == "@shader" ? Trimmed(line) : std::string_view();
}

}  // namespace kr
