/*
 * Describes GameObjectPool2 to scripts, from setting up and spawning to recycling, clearing and
 * inspecting the pool. AddGameObjectPoolRows registers this one type and is the function that
 * other code calls.
 */
#include "bindings/invokers/typed_invoker.h"
#include "framework/core/pool/game_object_pool2.h"
#include "framework/core/resources/async_resource_request.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

void Describe(Wrap<GameObjectPool2>& w) {
  using Pool = GameObjectPool2;
  w.Constructor<>();
  w.Method<&Pool::SetUIPoolContainer>("SetUIPoolContainer(container)", 139233645);
  w.Method<&Pool::Initialize>("Initialize(checkInternal, deathTime, instantiateLimit)", 3510012907);
  w.Method<&Pool::Dispose>("Dispose");
  w.Method<&Pool::Allocate>("Allocate(templateOrPath, cacheKey, count)", 121870765);
  w.Method<&Pool::Spawn>("Spawn(path, preAllocateCount, autoActive, parent)", 3547222149);
  w.Method<&Pool::SpawnEmptyGO>("SpawnEmptyGO(cacheKey, preAllocateCount, parent)", 2509118744);
  w.Method<&Pool::Recycle>("Recycle(gameObject, moveToPoolParent)", 2848851104);
  // The empty list in Overload<> selects the Clear that takes no arguments. The next row selects
  // the one that takes a cache name, and neither could be bound by the bare name.
  w.Method<Overload<>(&Pool::Clear)>("Clear");
  w.Method<Overload<const String&>(&Pool::Clear)>("Clear(cacheName)", 3249984311);
  w.Method<&Pool::LogUsingObject>("LogUsingObject", 2042401509);
  // Unlike Spawn, this form takes neither a count to allocate in advance nor a parent.
  w.Method<&Pool::SpawnAsync>("SpawnAsync(path, autoActive)", 3614055867);
  // The five properties from here on have a getter and no setter, so scripts can look at them but
  // not replace them.
  w.Property<&Pool::emptyGOTemplate>("emptyGOTemplate", 1737060368);
  w.Property<&Pool::uiPoolParent>("uiPoolParent", 252180515);
  w.Property<&Pool::poolParent>("poolParent", 1987035102);
  w.Property<&Pool::instance>("instance", 4128279895);
  w.Property<&Pool::spawnCount>("spawnCount", 881582733);
}

}  // namespace

void AddGameObjectPoolRows(Rows& rows) {
  rows.Add<GameObjectPool2>(Describe);
}

}  // namespace kr
