#include <algorithm>

#include "bindings/library/list_family.h"
#include "platform/engine/jobs/unmanaged_array.h"
#include "platform/engine/particles/particle_system.h"

namespace kr {
namespace {

/// What a script holds of one module: only its system, so every copy acts on the same settings.
template <FixedName Name, auto Settings>
struct ModuleView {
  static constexpr TypeDecl kType = DeclareBoxedStruct(Name, Module::Engine);

  static ModuleView Of(const Ref<ParticleSystem>& owner) { return {owner}; }

  auto& settings() const {
    system->RequireAlive();
    return *system.*Settings;
  }

  Ref<ParticleSystem> system;
};

using MainModule = ModuleView<"Engine.ParticleSystem+MainModule", &ParticleSystem::main>;
using EmissionModule =
    ModuleView<"Engine.ParticleSystem+EmissionModule", &ParticleSystem::emission>;
using ShapeModule = ModuleView<"Engine.ParticleSystem+ShapeModule", &ParticleSystem::shape>;
using VelocityOverLifetimeModule = ModuleView<"Engine.ParticleSystem+VelocityOverLifetimeModule",
                                              &ParticleSystem::velocityOverLifetime>;
using LimitVelocityOverLifetimeModule =
    ModuleView<"Engine.ParticleSystem+LimitVelocityOverLifetimeModule",
               &ParticleSystem::limitVelocityOverLifetime>;
using InheritVelocityModule =
    ModuleView<"Engine.ParticleSystem+InheritVelocityModule", &ParticleSystem::inheritVelocity>;
using ForceOverLifetimeModule =
    ModuleView<"Engine.ParticleSystem+ForceOverLifetimeModule", &ParticleSystem::forceOverLifetime>;
using ColorOverLifetimeModule =
    ModuleView<"Engine.ParticleSystem+ColorOverLifetimeModule", &ParticleSystem::colorOverLifetime>;
using ColorBySpeedModule =
    ModuleView<"Engine.ParticleSystem+ColorBySpeedModule", &ParticleSystem::colorBySpeed>;
using SizeOverLifetimeModule =
    ModuleView<"Engine.ParticleSystem+SizeOverLifetimeModule", &ParticleSystem::sizeOverLifetime>;
using SizeBySpeedModule =
    ModuleView<"Engine.ParticleSystem+SizeBySpeedModule", &ParticleSystem::sizeBySpeed>;
using RotationOverLifetimeModule = ModuleView<"Engine.ParticleSystem+RotationOverLifetimeModule",
                                              &ParticleSystem::rotationOverLifetime>;
using RotationBySpeedModule =
    ModuleView<"Engine.ParticleSystem+RotationBySpeedModule", &ParticleSystem::rotationBySpeed>;
using ExternalForcesModule =
    ModuleView<"Engine.ParticleSystem+ExternalForcesModule", &ParticleSystem::externalForces>;
using NoiseModule = ModuleView<"Engine.ParticleSystem+NoiseModule", &ParticleSystem::noise>;
using CollisionModule =
    ModuleView<"Engine.ParticleSystem+CollisionModule", &ParticleSystem::collision>;
using TriggerModule = ModuleView<"Engine.ParticleSystem+TriggerModule", &ParticleSystem::trigger>;
using SubEmittersModule =
    ModuleView<"Engine.ParticleSystem+SubEmittersModule", &ParticleSystem::subEmitters>;
using TextureSheetAnimationModule = ModuleView<"Engine.ParticleSystem+TextureSheetAnimationModule",
                                               &ParticleSystem::textureSheetAnimation>;
using LightsModule = ModuleView<"Engine.ParticleSystem+LightsModule", &ParticleSystem::lights>;
using TrailModule = ModuleView<"Engine.ParticleSystem+TrailModule", &ParticleSystem::trail>;
using CustomDataModule =
    ModuleView<"Engine.ParticleSystem+CustomDataModule", &ParticleSystem::customData>;

/// Turns the settings' own list of their values into properties of the view, and a curve's scale
/// into a property of its own.
template <class View>
struct PropertyTable {
  template <auto Member>
  void Field(std::string_view name) {
    w.AutoProperty(
        name, [](const View& self) -> auto& { return self.settings().*Member; });
  }

  template <auto Member>
  void Scale(std::string_view name) {
    w.Property(
        name, [](const View& self) { return (self.settings().*Member).scale(); },
        [](const View& self, float scale) { (self.settings().*Member).setScale(scale); });
  }

  Wrap<View>& w;
};

template <class View>
using SettingsOf = std::remove_reference_t<decltype(View().settings())>;

template <class View>
void DescribeProperties(Wrap<View>& w) {
  PropertyTable<View> table{w};
  SettingsOf<View>::Properties(table);
  if constexpr (requires { SettingsOf<View>::Scales(table); }) SettingsOf<View>::Scales(table);
}

/// The most items that a script may make a settings list hold by setting its count.
constexpr int kMostItems = 1 << 12;

struct ListNames {
  std::string_view count, get, set, add, remove;
  bool resizable = false;
};

template <auto Member, class View>
auto& ItemsOf(const View& self) {
  using Items = typename std::remove_reference_t<decltype(View().settings().*Member)>::Pointee;
  Ref<Items>& items = self.settings().*Member;
  if (!items) items = New<Items>();
  return *items;
}

template <auto Member, class View>
void DescribeItems(Wrap<View>& w, const ListNames& names) {
  static constexpr auto kItems = [](const View& self) -> auto& {
    return ItemsOf<Member>(self);
  };
  using Item = decltype(kItems(View()).Get(0));
  w.Method(Named<1>("(index)").For(names.get),
           [](const View& self, int index) { return kItems(self).Get(index); });
  w.Method(Named<2>("(index, item)").For(names.set),
           [](const View& self, int index, Item item) { kItems(self).Set(index, item); });
  w.Method(Named<1>("(item)").For(names.add),
           [](const View& self, Item item) { kItems(self).Add(item); });
  w.Method(Named<1>("(index)").For(names.remove),
           [](const View& self, int index) { kItems(self).RemoveAt(index); });
  if (!names.resizable) {
    w.Property(names.count, [](const View& self) { return kItems(self).count(); });
    return;
  }
  // A longer list takes default items, up to a bound; a negative count empties it.
  w.Property(
      names.count, [](const View& self) { return kItems(self).count(); },
      [](const View& self, int count) {
        auto& items = kItems(self);
        const int wanted = std::clamp(count, 0, kMostItems);
        if (items.count() > wanted) items.RemoveRange(wanted, items.count() - wanted);
        while (items.count() < wanted) items.Add({});
      });
}

void Describe(Wrap<EmissionModule>& w) {
  DescribeProperties(w);
  DescribeItems<&particles::Emission::bursts>(
      w, {"burstCount", "GetBurst", "SetBurst", "AddBurst", "RemoveBurst", true});
}

void Describe(Wrap<ExternalForcesModule>& w) {
  using Field = const Ref<ParticleForceField>&;
  static constexpr auto kItems =
      ItemsOf<&particles::ExternalForces::influences, ExternalForcesModule>;
  DescribeProperties(w);
  DescribeItems<&particles::ExternalForces::influences>(
      w, {"influenceCount", "GetInfluence", "SetInfluence", "AddInfluence", "RemoveInfluence"});
  w.Method("RemoveInfluence(field)",
           [](const ExternalForcesModule& self, Field field) { kItems(self).Remove(field); });
  w.Method("RemoveAllInfluences", [](const ExternalForcesModule& self) { kItems(self).Clear(); });
  w.Method("IsAffectedBy(field)", [](const ExternalForcesModule& self, Field field) {
    return kItems(self).Contains(field);
  });
}

void Describe(Wrap<CollisionModule>& w) {
  DescribeProperties(w);
  DescribeItems<&particles::Collision::planes>(
      w, {"planeCount", "GetPlane", "SetPlane", "AddPlane", "RemovePlane"});
}

void Describe(Wrap<TriggerModule>& w) {
  DescribeProperties(w);
  DescribeItems<&particles::Trigger::colliders>(
      w, {"colliderCount", "GetCollider", "SetCollider", "AddCollider", "RemoveCollider"});
}

/// The sub-emitters' lists, in step, after a check of the index.
particles::SubEmitters& SubEmittersAt(const SubEmittersModule& self, int index) {
  particles::SubEmitters& emitters = self.settings();
  emitters.Align();
  CheckIndex(index, emitters.systems->count());
  return emitters;
}

void Describe(Wrap<SubEmittersModule>& w) {
  using Self = const SubEmittersModule&;
  using System = const Ref<ParticleSystem>&;
  using Type = ParticleSubEmitterType;
  DescribeProperties(w);
  w.Property("subEmittersCount", [](Self self) {
    self.settings().Align();
    return self.settings().systems->count();
  });
  w.Method("GetSubEmitter(index)",
           [](Self self, int index) { return SubEmittersAt(self, index).systems->Get(index); });
  w.Method("SetSubEmitter(index, system)", [](Self self, int index, System system) {
    SubEmittersAt(self, index).systems->Set(index, system);
  });
  static constexpr auto kAdd = [](Self self, System system, Type type, int inherited) {
    particles::SubEmitters& emitters = self.settings();
    emitters.Align();
    emitters.systems->Add(system);
    emitters.types->Add(static_cast<int>(type));
    emitters.inherited->Add(inherited);
    emitters.probabilities->Add(1);
  };
  w.Method("AddSubEmitter(system)",
           [](Self self, System system) { kAdd(self, system, Type::Birth, 0); });
  w.Method("AddSubEmitter(system, type, properties)", kAdd);
  w.Method("RemoveSubEmitter(index)", [](Self self, int index) {
    particles::SubEmitters& emitters = SubEmittersAt(self, index);
    emitters.systems->RemoveAt(index);
    emitters.types->RemoveAt(index);
    emitters.inherited->RemoveAt(index);
    emitters.probabilities->RemoveAt(index);
  });
  w.Method("GetSubEmitterType(index)", [](Self self, int index) {
    return static_cast<Type>(SubEmittersAt(self, index).types->Get(index));
  });
  w.Method("SetSubEmitterType(index, type)", [](Self self, int index, Type type) {
    SubEmittersAt(self, index).types->Set(index, static_cast<int>(type));
  });
  w.Method("GetSubEmitterProperties(index)",
           [](Self self, int index) { return SubEmittersAt(self, index).inherited->Get(index); });
  w.Method("SetSubEmitterProperties(index, inherited)", [](Self self, int index, int inherited) {
    SubEmittersAt(self, index).inherited->Set(index, inherited);
  });
  w.Method("GetSubEmitterEmitProbability(index)", [](Self self, int index) {
    return SubEmittersAt(self, index).probabilities->Get(index);
  });
  // A chance outside 0 to 1, or not a number, is held to those bounds.
  w.Method("SetSubEmitterEmitProbability(index, probability)",
           [](Self self, int index, float probability) {
             const float held = probability > 0 ? std::min(probability, 1.0f) : 0;
             SubEmittersAt(self, index).probabilities->Set(index, held);
           });
}

void Describe(Wrap<TextureSheetAnimationModule>& w) {
  DescribeProperties(w);
  DescribeItems<&particles::TextureSheetAnimation::sprites>(
      w, {"spriteCount", "GetSprite", "SetSprite", "AddSprite", "RemoveSprite"});
}

void Describe(Wrap<CustomDataModule>& w) {
  DescribeProperties(w);
  DescribeItems<&particles::CustomData::numbers>(
      w, {"numberCount", "GetNumber", "SetNumber", "AddNumber", "RemoveNumber"});
  DescribeItems<&particles::CustomData::colors>(
      w, {"colorCount", "GetColor", "SetColor", "AddColor", "RemoveColor"});
}

void Describe(Wrap<ParticleSystem::PlaybackState>& w) {
  using State = ParticleSystem::PlaybackState;
  w.HiddenFields<&State::elapsed, &State::owedParticles>();
}

/// The three ways to copy particles out of and into one kind of buffer.
template <class Buffer>
void DescribeTransfers(Wrap<ParticleSystem>& w) {
  static constexpr auto kFirst = [](const Buffer& buffer, int count) {
    CheckRange(0, count, buffer.span().size());
    return buffer.span().first(count);
  };
  using Self = ParticleSystem&;
  w.Method("GetParticles(into)",
           [](Self self, const Buffer& into) { return self.GetParticles(into.span()); });
  w.Method("GetParticles(into, count)", [](Self self, const Buffer& into, int count) {
    return self.GetParticles(kFirst(into, count));
  });
  w.Method("GetParticles(into, count, offset)",
           [](Self self, const Buffer& into, int count, int offset) {
             return self.GetParticles(kFirst(into, count), offset);
           });
  w.Method("SetParticles(from)",
           [](Self self, const Buffer& from) { self.SetParticles(from.span()); });
  w.Method("SetParticles(from, count)", [](Self self, const Buffer& from, int count) {
    self.SetParticles(kFirst(from, count));
  });
  w.Method("SetParticles(from, count, offset)",
           [](Self self, const Buffer& from, int count, int offset) {
             self.SetParticles(kFirst(from, count), offset);
           });
}

void Describe(Wrap<ParticleSystem>& w) {
  w.Constructor<>();
  w.Method("Play", [](ParticleSystem& self) { self.Play(); });
  w.Method<&ParticleSystem::Play>("Play(withChildren)");
  w.Method("Pause", [](ParticleSystem& self) { self.Pause(); });
  w.Method<&ParticleSystem::Pause>("Pause(withChildren)");
  w.Method("Stop", [](ParticleSystem& self) { self.Stop(); });
  w.Method<Overload<bool>(&ParticleSystem::Stop)>("Stop(withChildren)");
  w.Method<Overload<bool, ParticleStopBehavior>(&ParticleSystem::Stop)>(
      "Stop(withChildren, behavior)");
  w.Method("Clear", [](ParticleSystem& self) { self.Clear(); });
  w.Method<&ParticleSystem::Clear>("Clear(withChildren)");
  w.Method("IsAlive", [](ParticleSystem& self) { return self.IsAlive(); });
  w.Method<&ParticleSystem::IsAlive>("IsAlive(withChildren)");
  w.Method("Simulate(seconds)",
           [](ParticleSystem& self, float seconds) { self.Simulate(seconds); });
  w.Method("Simulate(seconds, withChildren)",
           [](ParticleSystem& self, float seconds, bool withChildren) {
             self.Simulate(seconds, withChildren);
           });
  w.Method("Simulate(seconds, withChildren, restart)",
           [](ParticleSystem& self, float seconds, bool withChildren, bool restart) {
             self.Simulate(seconds, withChildren, restart);
           });
  w.Method<&ParticleSystem::Simulate>("Simulate(seconds, withChildren, restart, fixedSteps)");
  w.Method<Overload<int>(&ParticleSystem::Emit)>("Emit(count)");
  w.Method<Overload<const EmitParameters&, int>(&ParticleSystem::Emit)>("Emit(parameters, count)");
  w.Method("Emit(position, velocity, size, lifetime, color)",
           [](ParticleSystem& self, Vector3 position, Vector3 velocity, float size, float lifetime,
              Color32 color) {
             EmitParameters one;
             one.position = position;
             one.velocity = velocity;
             one.startSize = size;
             one.startLifetime = lifetime;
             one.startColor = color;
             self.Emit(one, 1);
           });
  w.Method<&ParticleSystem::GetCustomParticleData>("GetCustomParticleData(into, stream)");
  w.Method<&ParticleSystem::SetCustomParticleData>("SetCustomParticleData(from, stream)");
  w.Method<Overload<int>(&ParticleSystem::TriggerSubEmitter)>("TriggerSubEmitter(index)");
  w.Method("TriggerSubEmitter(index, particle)",
           [](ParticleSystem& self, int index, const Particle& particle) {
             self.TriggerSubEmitter(index, std::span(&particle, 1));
           });
  w.Method("TriggerSubEmitter(index, particles)",
           [](ParticleSystem& self, int index, const ListRef<Particle>& particles) {
             self.TriggerSubEmitter(index, particles->span());
           });
  w.Method("GetPlaybackState", [](ParticleSystem& self) { return self.playbackState; });
  w.Method("SetPlaybackState(state)",
           [](ParticleSystem& self, ParticleSystem::PlaybackState state) {
             self.playbackState = state;
           });
  w.Method("GetTrails", [](ParticleSystem& self) { return self.trails; });
  w.Method("SetTrails(trails)", [](ParticleSystem& self, const ParticleSystem::Trails& trails) {
    self.trails = trails;
  });
  DescribeTransfers<Array<Particle>>(w);
  DescribeTransfers<UnmanagedArray<Particle>>(w);
  w.Property<&ParticleSystem::isPlaying>("isPlaying");
  w.Property<&ParticleSystem::isPaused>("isPaused");
  w.Property<&ParticleSystem::isStopped>("isStopped");
  w.Property<&ParticleSystem::isEmitting>("isEmitting");
  w.Property<&ParticleSystem::time, &ParticleSystem::setTime>("time");
  w.Property<&ParticleSystem::totalTime>("totalTime");
  w.AutoProperty<&ParticleSystem::randomSeed>("randomSeed");
  w.AutoProperty<&ParticleSystem::useAutoRandomSeed>("useAutoRandomSeed");
  w.Property("hasSubEmitters", [](ParticleSystem& self) {
    return self.subEmitters.systems && self.subEmitters.systems->count() > 0;
  });
  w.Property<&ParticleSystem::particleCount>("particleCount");
  w.AutoProperty<&ParticleSystem::playbackState>("playbackState");
  w.AutoProperty<&ParticleSystem::trails>("trails");
  w.Property<&MainModule::Of>("main");
  w.Property<&EmissionModule::Of>("emission");
  w.Property<&ShapeModule::Of>("shape");
  w.Property<&VelocityOverLifetimeModule::Of>("velocityOverLifetime");
  w.Property<&LimitVelocityOverLifetimeModule::Of>("limitVelocityOverLifetime");
  w.Property<&InheritVelocityModule::Of>("inheritVelocity");
  w.Property<&ForceOverLifetimeModule::Of>("forceOverLifetime");
  w.Property<&ColorOverLifetimeModule::Of>("colorOverLifetime");
  w.Property<&ColorBySpeedModule::Of>("colorBySpeed");
  w.Property<&SizeOverLifetimeModule::Of>("sizeOverLifetime");
  w.Property<&SizeBySpeedModule::Of>("sizeBySpeed");
  w.Property<&RotationOverLifetimeModule::Of>("rotationOverLifetime");
  w.Property<&RotationBySpeedModule::Of>("rotationBySpeed");
  w.Property<&ExternalForcesModule::Of>("externalForces");
  w.Property<&NoiseModule::Of>("noise");
  w.Property<&CollisionModule::Of>("collision");
  w.Property<&TriggerModule::Of>("trigger");
  w.Property<&SubEmittersModule::Of>("subEmitters");
  w.Property<&TextureSheetAnimationModule::Of>("textureSheetAnimation");
  w.Property<&LightsModule::Of>("lights");
  w.Property<&TrailModule::Of>("trail");
  w.Property<&CustomDataModule::Of>("customData");
}

}  // namespace

void AddParticleSystemRows(Rows& rows) {
  rows.Add<ParticleSystem>(Describe);
  rows.Add<ParticleSystem::PlaybackState>(Describe);
  rows.Add<ParticleSystem::Trails>();
  rows.Add<MainModule>(DescribeProperties);
  rows.Add<EmissionModule>(Describe);
  rows.Add<ShapeModule>(DescribeProperties);
  rows.Add<VelocityOverLifetimeModule>(DescribeProperties);
  rows.Add<LimitVelocityOverLifetimeModule>(DescribeProperties);
  rows.Add<InheritVelocityModule>(DescribeProperties);
  rows.Add<ForceOverLifetimeModule>(DescribeProperties);
  rows.Add<ColorOverLifetimeModule>(DescribeProperties);
  rows.Add<ColorBySpeedModule>(DescribeProperties);
  rows.Add<SizeOverLifetimeModule>(DescribeProperties);
  rows.Add<SizeBySpeedModule>(DescribeProperties);
  rows.Add<RotationOverLifetimeModule>(DescribeProperties);
  rows.Add<RotationBySpeedModule>(DescribeProperties);
  rows.Add<ExternalForcesModule>(Describe);
  rows.Add<NoiseModule>(DescribeProperties);
  rows.Add<CollisionModule>(Describe);
  rows.Add<TriggerModule>(Describe);
  rows.Add<SubEmittersModule>(Describe);
  rows.Add<TextureSheetAnimationModule>(Describe);
  rows.Add<LightsModule>(DescribeProperties);
  rows.Add<TrailModule>(DescribeProperties);
  rows.Add<CustomDataModule>(Describe);

  AddList<Ref<ParticleSystem>>(rows);
}

}  // namespace kr
