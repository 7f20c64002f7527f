#include "platform/engine/assets/asset_source.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/list.h"
#include "base/members.h"
#include "base/service.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/assets/asset_store.h"
#include "platform/engine/assets/loaded_asset.h"
#include "platform/engine/assets/plain_values.h"
#include "platform/engine/assets/prefab_reader.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/serialization_hooks.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constexpr std::string_view kTextExtensions[] = {".txt", ".bytes", ".json", ".xml", ".csv"};

/// Values hold values and refer to assets that hold more; this keeps the stack out of reach.
class NestingGuard {
 public:
  NestingGuard() {
    if (depth() == kDeepest) throw InvalidDataException("Its values are nested too deeply.");
    ++depth();
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  ~NestingGuard() { --depth(); }

 private:
  static constexpr int kDeepest = 100;
  struct Nesting {
    int depth = 0;
  };

  static int& depth() { return Service<Nesting>().depth; }
};

/// The file name without folders, split before its last point.
std::pair<std::string_view, std::string_view> SplitFileName(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('/') + 1);
  const size_t point = std::min(name.rfind('.'), name.size());
  return {name.substr(0, point), name.substr(point)};
}

Ref<Object> MakeBlank(const Type& type) {
  const Ref<Object> blank = type.IsA(TypeOf<Component>()) ? nullptr : type.CreateInstance();
  if (!blank) throw InvalidDataException(fmt::format("A {} cannot be stored.", type.fullName()));
  return blank;
}

}  // namespace

AssetSource::AssetSource(AssetStore& store, LoadedAsset& result, std::string_view path,
                         std::string_view bytes)
    : store_(store), result_(result), path_(path), bytes_(bytes) {}

Json AssetSource::json() {
  if (!document_) document_.emplace(bytes_);
  return document_->root();
}

const Type& AssetSource::TypeOfRecord(const Json& record, const Type& declared) {
  const Json name = record.isObject() ? record["$type"] : Json();
  if (name.isNull()) return declared;
  const Type* type = Type::Find(name.AsText());
  if (!type || !type->IsA(declared)) {
    throw InvalidDataException(fmt::format("{} is no known {}.", name.AsText(), declared.name()));
  }
  return *type;
}

void AssetSource::Load() {
  const auto [stem, extension] = SplitFileName(path_);
  if (const AssetLoader::FileLoader loader = AssetLoader::ForExtension(extension)) {
    result_.main = loader(*this);
  } else if (extension == ".prefab") {
    PrefabReader(*this).Read(result_.main);
  } else if (std::count(std::begin(kTextExtensions), std::end(kTextExtensions), extension)) {
    result_.main = New<TextAsset>(bytes_);
  } else {
    ReadRootRecord();
  }
  if (!result_.main) throw InvalidDataException("It holds no asset.");
  if (result_.main->name().empty()) result_.main->setName(stem);
}

void AssetSource::ReadRootRecord() {
  if (json()["$type"].isNull()) throw InvalidDataException("Its record has no \"$type\".");
  const Type& type = TypeOfRecord(json(), TypeOf<EngineObject>());
  if (const AssetLoader::ValueLoader loader = AssetLoader::ForType(type)) {
    result_.main = Cast<EngineObject>(loader(json(), *this));
  } else {
    result_.main = Cast<EngineObject>(MakeBlank(type));
    ReadFields(*result_.main, json());
  }
  if (result_.main) TakeName(*result_.main, json());
}

void AssetSource::TakeName(EngineObject& asset, const Json& record) {
  if (record.isObject() && record["name"].isText()) asset.setName(record["name"].AsText());
}

void AssetSource::AddPart(Ref<EngineObject> part) {
  if (part) result_.parts.push_back(std::move(part));
}

Ref<Object> AssetSource::ReadValue(const Json& json, const Type& type) {
  const NestingGuard guard;
  if (json.isNull()) return type.isValueType() ? type.CreateInstance() : nullptr;
  if (IsPlainValue(type)) return ReadPlainValue(json, type);
  if (type.isArray()) return ReadArray(json, type);
  if (json.isText() && (type.isInterface() || type.IsA(TypeOf<EngineObject>()))) {
    return Resolve(json.AsText(), type);
  }

  const Ref<Object> value = ReadRecord(json, TypeOfRecord(json, type));
  if (const Ref<EngineObject> part = Cast<EngineObject>(value)) {
    TakeName(*part, json);
    AddPart(part);
  }
  return value;
}

Ref<Object> AssetSource::ReadRecord(const Json& json, const Type& type) {
  if (const AssetLoader::ValueLoader loader = AssetLoader::ForType(type)) {
    return loader(json, *this);
  }
  const Ref<Object> value = MakeBlank(type);
  if (const Ref<UntypedList> list = Cast<UntypedList>(value)) {
    for (const Json& item : json.items()) {
      list->AddUntyped(ReadValue(item, list->elementType()).get());
    }
  } else if (json.isArray()) {
    ReadFieldsInOrder(*value, json);
  } else {
    ReadFields(*value, json);
  }
  return value;
}

Ref<Object> AssetSource::ReadArray(const Json& json, const Type& type) {
  const std::vector<Json> items = json.items();
  const Ref<ArrayObject> array = New<ArrayObject>(*type.elementType(), std::ssize(items));
  for (int i = 0; i < array->length(); ++i) {
    array->SetValue(i, ReadValue(items[i], array->elementType()).get());
  }
  return array;
}

void AssetSource::ReadFields(Object& target, const Json& record) {
  const Type& type = target.GetType();
  for (const auto& [key, value] : record.members()) {
    const FieldInfo* field = type.members().FindField(key);
    if (field && !field->isStatic()) {
      field->SetValue(&target, ReadValue(value, field->fieldType()).get());
    } else if (key != "$type" && key != "name") {
      // Downloaded content may be newer than the host, so this is no reason to fail.
      Log::Warning("{}: {} has no field {}", path_, type.fullName(), key);
    }
  }
  if (auto* hooks = Cast<ISerializationHooks>(&target)) hooks->OnAfterDeserialize();
}

void AssetSource::ReadFieldsInOrder(Object& target, const Json& values) {
  const std::vector<Ref<FieldInfo>>& fields = target.GetType().members().fields();
  const std::vector<Json> items = values.items();
  if (items.size() > fields.size()) {
    throw InvalidDataException(
        fmt::format("A {} has only {} fields.", target.GetType().name(), fields.size()));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (fields[i]->isStatic()) continue;
    fields[i]->SetValue(&target, ReadValue(items[i], fields[i]->fieldType()).get());
  }
}

Ref<Object> AssetSource::Resolve(std::string_view reference, const Type& type) {
  const std::string_view file = reference.substr(0, reference.find('#'));
  const std::string_view member = reference.substr(std::min(file.size() + 1, reference.size()));
  const bool isOwn = file.empty() || file == path_;
  const Ref<LoadedAsset> asset = isOwn ? Ref<LoadedAsset>(&result_) : store_.LoadReferenced(file);

  const Ref<EngineObject> found = asset ? asset->Select(type, member) : nullptr;
  if (found && !isOwn) result_.referenced.emplace_back(asset);
  if (!found) Log::Warning("{}: there is no {} at {}", path_, type.name(), reference);
  return found;
}

}  // namespace kr
