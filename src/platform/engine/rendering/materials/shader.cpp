/*
 * Finds shaders by name and compiles their passes on demand. Parsed and embedded shaders meet in
 * one index, which `Find` searches; global properties, keywords and the level-of-detail limit live
 * in a second shared state. `Compiled` is the way to a drawable pass: it checks the limits, turns
 * the material's and the global keywords into a bit mask, and keeps one result per pass and mask.
 * `isSupported` and the warm-up go through it as well, so what they compile is there for later
 * draws.
 */
#include "platform/engine/rendering/materials/shader.h"

#include <algorithm>

#include "base/checks.h"
#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/rendering/loading/asset_readers.h"
#include "platform/engine/rendering/materials/compiled_pass.h"
#include "platform/engine/rendering/shaders/builtin_shaders.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

const AssetLoader kFileLoader(".shader", &ReadShaderFile);
const AssetLoader kRecordLoader(&TypeOf<Shader>, &ReadShader);

// An embedded shader is held strongly once it has been parsed; one read through `Parse` is held
// weakly, so the index does not keep it alive. The embedded text is only a view and must outlive
// the index.
struct ShaderIndex {
  struct Entry {
    std::string_view embeddedText;
    Ref<Shader> embedded;
    WeakRef<Shader> parsed;
  };

  ShaderIndex() { Add(BuiltinShaders()); }

  void Add(std::span<const EmbeddedFile> files) {
    for (const EmbeddedFile& file : files) {
      // Adding a name again changes only its text; a shader already built from it stays in use.
      entries[std::string(ShaderDefinition::NameIn(file.text))].embeddedText = file.text;
    }
  }

  std::map<std::string, Entry, std::less<>> entries;
};

struct GlobalState {
  PropertySheet properties;
  KeywordSet keywords;
  int maximumLod = -1;
  String renderPipeline = "";
};

// The limit itself is allowed: with a limit of 200, a level of 200 passes and 300 does not.
bool IsWithin(int lod, int limit) {
  return limit < 0 || lod <= limit;
}

}  // namespace

Shader::Shader(ShaderDefinition definition) : definition_(std::move(definition)) {
  setName(definition_.name);
}

// Defined here because destroying the variants needs the complete CompiledPass, which the header
// only declares.
Shader::~Shader() = default;

Ref<Shader> Shader::Parse(std::string_view text) {
  Ref<Shader> shader = New<Shader>(ShaderDefinition::Parse(text));
  // A later shader of the same name takes this place; the earlier one lives on for its holders,
  // but `Find` no longer gives it.
  Service<ShaderIndex>().entries[shader->definition_.name].parsed = shader;
  return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
  auto& entries = Service<ShaderIndex>().entries;
  const auto found = entries.find(name);
  if (found == entries.end()) return nullptr;

  auto& [embeddedText, embedded, parsed] = found->second;
  // A living parsed shader hides the embedded one of its name. When its last holder lets go, the
  // embedded one is found again.
  if (Ref<Shader> shader = parsed.Lock()) return shader;
  if (!embedded && !embeddedText.empty()) {
    embedded = New<Shader>(ShaderDefinition::Parse(embeddedText));
  }
  return embedded;
}

void Shader::AddLibrary(std::span<const EmbeddedFile> files) {
  Service<ShaderIndex>().Add(files);
}

PropertySheet& Shader::globals() {
  return Service<GlobalState>().properties;
}

KeywordSet& Shader::globalKeywords() {
  return Service<GlobalState>().keywords;
}

void Shader::WarmupAllShaders() {
  // Collects strong references before compiling anything, so the index is not being iterated if a
  // logged error leads to changes in it. Embedded shaders that `Find` has not yet built are left
  // out.
  std::vector<Ref<Shader>> loaded;
  for (auto& [name, entry] : Service<ShaderIndex>().entries) {
    if (Ref<Shader> shader = entry.parsed.Lock()) loaded.push_back(shader);
    if (entry.embedded) loaded.push_back(entry.embedded);
  }
  for (const Ref<Shader>& shader : loaded) {
    // Checked before each pass, as the shader may be destroyed while an earlier one compiles.
    for (int pass = 0; IsAlive(shader.get()) && pass < shader->passCount(); ++pass) {
      shader->Compiled(pass, KeywordSet());
    }
  }
}

int Shader::globalMaximumLOD() {
  return Service<GlobalState>().maximumLod;
}

void Shader::setGlobalMaximumLOD(int lod) {
  Service<GlobalState>().maximumLod = lod;
}

String Shader::globalRenderPipeline() {
  return Service<GlobalState>().renderPipeline;
}

void Shader::setGlobalRenderPipeline(const String& name) {
  Service<GlobalState>().renderPipeline = name.value();
}

// May compile every pass on the first call. The empty set still lets the global keywords in, so
// the answer holds for those that are on now.
bool Shader::isSupported() {
  if (!IsWithinLod()) return false;
  for (int pass = 0; pass < passCount(); ++pass) {
    if (!Compiled(pass, KeywordSet())) return false;
  }
  return true;
}

bool Shader::IsWithinLod() const {
  return IsWithin(definition_.lod, maximumLod_) && IsWithin(definition_.lod, globalMaximumLOD());
}

int Shader::FindPropertyIndex(PropertyId property) const {
  const auto& declared = definition_.properties;
  const auto found = std::ranges::find(declared, property, &DeclaredProperty::id);
  return found == declared.end() ? -1 : static_cast<int>(found - declared.begin());
}

float Shader::GetPropertyDefaultFloatValue(int index) const {
  return definition_.defaults.GetFloat(PropertyAt(index));
}

Vector4 Shader::GetPropertyDefaultVectorValue(int index) const {
  return definition_.defaults.GetVector(PropertyAt(index));
}

std::vector<String> Shader::keywords() const {
  std::vector<String> names;
  for (PropertyId keyword : definition_.keywords) names.push_back(String(keyword.name()));
  return names;
}

int Shader::GetPropertyDefaultIntValue(int index) const {
  return definition_.defaults.GetInt(PropertyAt(index));
}

ShaderPropertyFlags Shader::GetPropertyFlags(int index) const {
  return static_cast<ShaderPropertyFlags>(Declared(index).flags);
}

Vector2 Shader::GetPropertyRangeLimits(int index) const {
  const DeclaredProperty& property = Declared(index);
  if (property.type != ShaderPropertyType::Range) {
    throw ArgumentException("The property " + property.id.name() + " is not a range.");
  }
  return property.range;
}

TextureDimension Shader::GetPropertyTextureDimension(int index) const {
  return DeclaredTexture(index).dimension;
}

std::string Shader::GetPropertyTextureDefaultName(int index) const {
  return DeclaredTexture(index).textureDefault;
}

const DeclaredProperty& Shader::Declared(int index) const {
  const auto& declared = definition_.properties;
  return declared[CheckIndex(index, declared.size())];
}

const DeclaredProperty& Shader::DeclaredTexture(int index) const {
  const DeclaredProperty& property = Declared(index);
  if (property.type != ShaderPropertyType::Texture) {
    throw ArgumentException("The property " + property.id.name() + " is not a texture.");
  }
  return property;
}

int Shader::FindPass(PropertyId tag) const {
  for (int pass = 0; pass < passCount(); ++pass) {
    if (definition_.passes[pass].tag == tag) return pass;
  }
  return -1;
}

CompiledPass* Shader::Compiled(int pass, const KeywordSet& keywords) {
  CheckIndex(pass, definition_.passes.size());
  // Comes before the cache, so a changed limit or a pass turned off takes effect even for variants
  // already compiled.
  if (!IsWithinLod() || !keywords.IsPassEnabled(definition_.passes[pass].tag)) return nullptr;
  // Bit i stands for the i-th declared keyword: with the first and third of three on, the mask is
  // 1 + 4 = 5. Keywords that the shader does not declare add no bit and so cause no extra variant.
  uint64_t bits = 0;
  for (size_t i = 0; i < definition_.keywords.size(); ++i) {
    const PropertyId keyword = definition_.keywords[i];
    if (keywords.Contains(keyword) || IsKeywordEnabled(keyword)) bits |= uint64_t{1} << i;
  }
  for (const Variant& variant : variants_) {
    // A null found here is a remembered failure, which is why an error is logged once and not on
    // each draw.
    if (variant.pass == pass && variant.keywords == bits) return variant.compiled.get();
  }

  CheckIndex(pass, definition_.passes.size());
  const Ref<Shader> keepAlive = this;  // Against whoever hears the error.
  std::unique_ptr<CompiledPass> compiled;
  try {
    compiled = std::make_unique<CompiledPass>(definition_, pass, bits);
  } catch (const InvalidDataException& error) {
    Log::Error("Pass {} of shader '{}' does not compile: {}", pass, definition_.name, error.what());
  }
  // The vector may move its variants as it grows, but each pass stays in place on the heap, so
  // pointers given out earlier remain valid until the variants are cleared.
  return variants_.emplace_back(Variant{pass, bits, std::move(compiled)}).compiled.get();
}

void Shader::DropReferences() {
  variants_.clear();
  // The empty definition has no passes, so loops up to `passCount` end at once.
  definition_ = ShaderDefinition();
  Super::DropReferences();
}

}  // namespace kr
