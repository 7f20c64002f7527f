/*
 * Describes the particle value types, the force field and the particle renderer to the binding
 * layer, so that scripts can reach them by name. Each Describe overload fills a Wrap with pairs of
 * a script name and the C++ member or lambda behind it. Members are bound directly where both
 * sides have the same shape; lambdas stand in where a default argument, a number conversion or
 * split storage lies between them. AddParticleValueRows is the way in: it hands the overloads to
 * Rows, together with two list types.
 */
#include "platform/engine/particles/particle_values.h"

#include "base/arithmetic.h"
#include "bindings/library/list_family.h"
#include "platform/engine/particles/particle_force_field.h"
#include "platform/engine/particles/particle_renderer.h"
#include "platform/engine/rendering/components/camera.h"

namespace kr {
namespace {

using CurveRef = const Ref<AnimationCurve>&;
using GradientRef = const Ref<Gradient>&;

// The names constant and curve are second names for constantMax and curveMax, so a write through
// either name shows in both. Writing them leaves mode as it was.
void Describe(Wrap<MinMaxCurve>& w) {
  w.Constructor<float>("(value)");
  w.Constructor<float, float>("(min, max)");
  w.Constructor<float, CurveRef>("(scale, curve)");
  w.Constructor<float, CurveRef, CurveRef>("(scale, min, max)");
  // A member pointer carries no default arguments, so the short form needs a lambda that calls
  // Evaluate with time alone and lets C++ supply between. The full form below can bind the member
  // itself.
  w.Method("Evaluate(time)",
           [](const MinMaxCurve& self, float time) { return self.Evaluate(time); });
  w.Method<&MinMaxCurve::Evaluate>("Evaluate(time, between)");
  // op_Implicit is the .NET name for an implicit conversion, which lets a script write a bare
  // number where a curve is expected.
  w.Operator("op_Implicit(constant)", [](float constant) { return MinMaxCurve(constant); });
  w.Property<&MinMaxCurve::scale, &MinMaxCurve::setScale>("scale");
  w.AutoProperty<&MinMaxCurve::mode>("mode");
  w.AutoProperty<&MinMaxCurve::multiplier>("multiplier");
  w.AutoProperty<&MinMaxCurve::constantMax>("constant");
  w.AutoProperty<&MinMaxCurve::constantMin>("constantMin");
  w.AutoProperty<&MinMaxCurve::constantMax>("constantMax");
  w.AutoProperty<&MinMaxCurve::curveMax>("curve");
  w.AutoProperty<&MinMaxCurve::curveMin>("curveMin");
  w.AutoProperty<&MinMaxCurve::curveMax>("curveMax");
}

// Follows the layout of the curve above: color and gradient are second names for colorMax and
// gradientMax. After colorMax is set to red, color reads red too.
void Describe(Wrap<MinMaxGradient>& w) {
  w.Constructor<Color>("(color)");
  w.Constructor<Color, Color>("(min, max)");
  w.Constructor<GradientRef>("(gradient)");
  w.Constructor<GradientRef, GradientRef>("(min, max)");
  w.Method("Evaluate(time)",
           [](const MinMaxGradient& self, float time) { return self.Evaluate(time); });
  w.Method<&MinMaxGradient::Evaluate>("Evaluate(time, between)");
  w.Operator("op_Implicit(color)", [](Color color) { return MinMaxGradient(color); });
  // A second op_Implicit can stand beside the first because the two differ in the type they
  // convert from, a color or a gradient.
  w.Operator("op_Implicit(gradient)",
             [](GradientRef gradient) { return MinMaxGradient(gradient); });
  w.AutoProperty<&MinMaxGradient::mode>("mode");
  w.AutoProperty<&MinMaxGradient::colorMax>("color");
  w.AutoProperty<&MinMaxGradient::colorMin>("colorMin");
  w.AutoProperty<&MinMaxGradient::colorMax>("colorMax");
  w.AutoProperty<&MinMaxGradient::gradientMax>("gradient");
  w.AutoProperty<&MinMaxGradient::gradientMin>("gradientMin");
  w.AutoProperty<&MinMaxGradient::gradientMax>("gradientMax");
}

void Describe(Wrap<Burst>& w) {
  w.Constructor<float, MinMaxCurve>("(time, count)");
  w.Constructor<float, MinMaxCurve, int, float>("(time, count, cycleCount, repeatInterval)");
  // The parentheses around count let the int convert to float, which braces would reject as
  // narrowing. The members not given here keep the defaults of Burst.
  w.Constructor("(time, count)", [](float time, int count) {
    return Burst{time, MinMaxCurve(count)};
  });
  // Whole bounds become a range of two constants: (0.5, 10, 20) gives a burst at time 0.5 with a
  // count from 10 to 20.
  w.Constructor("(time, min, max)", [](float time, int min, int max) {
    return Burst{time, MinMaxCurve(min, max)};
  });
  // The order inside the braces is that of Burst: time, count, repeatCount, repeatInterval. The
  // third value is the one that the direct constructor above labels cycleCount.
  w.Constructor("(time, min, max, repeatCount, repeatInterval)",
                [](float time, int min, int max, int repeatCount, float repeatInterval) {
                  return Burst{time, MinMaxCurve(min, max), repeatCount, repeatInterval};
                });
  w.AutoProperty<&Burst::time>("time");
  w.AutoProperty<&Burst::count>("count");
  // The bounds of the count, as whole numbers: setting one makes the count a range.
  w.Property(
      "minCount", [](const Burst& self) { return ToInt(self.count.constantMin); },
      [](Burst& self, int count) {
        // Builds a new curve from two constants instead of writing constantMin in place, so curves
        // or a multiplier held by the old count are dropped. With a count of 10 to 20, setting 15
        // gives 15 to 20.
        self.count = MinMaxCurve(static_cast<float>(count), self.count.constantMax);
      });
  w.Property(
      "maxCount", [](const Burst& self) { return ToInt(self.count.constantMax); },
      [](Burst& self, int count) {
        // The other bound is carried over as the float it is, not through ToInt: a count of 10.5
        // to 20 set to 40 becomes 10.5 to 40.
        self.count = MinMaxCurve(self.count.constantMin, static_cast<float>(count));
      });
  w.AutoProperty<&Burst::repeatCount>("repeatCount");
  w.AutoProperty<&Burst::repeatInterval>("repeatInterval");
  w.AutoProperty<&Burst::probability>("probability");
}

// Size, rotation and spin are each stored in two parts, a float for the common axis and a Vector2
// for the other two. Scripts see the float under its plain name and the whole vector under the 3D
// name.
void Describe(Wrap<Particle>& w) {
  w.AutoProperty<&Particle::position>("position");
  w.AutoProperty<&Particle::velocity>("velocity");
  w.AutoProperty<&Particle::rotation>("rotation");
  w.AutoProperty<&Particle::startSize>("startSize");
  w.AutoProperty<&Particle::startColor>("startColor");
  w.AutoProperty<&Particle::startLifetime>("startLifetime");
  w.AutoProperty<&Particle::remainingLifetime>("remainingLifetime");
  // These members get no script name here. The 3D properties below are how scripts read and write
  // them.
  w.HiddenFields<&Particle::startSizeYZ, &Particle::rotationXY>();
  w.AutoProperty<&Particle::angularVelocity>("angularVelocity");
  w.HiddenFields<&Particle::angularVelocityXY>();
  w.AutoProperty<&Particle::axisOfRotation>("axisOfRotation");
  w.AutoProperty<&Particle::randomSeed>("randomSeed");
  w.HiddenFields<&Particle::meshChoice, &Particle::animatedVelocity>();
  // The per-axis forms join the plain values, which are their x or z.
  w.Property(
      "startSize3D",
      [](const Particle& self) {
        // The plain size is the x axis, so size (1, 2, 3) is kept as startSize 1 and startSizeYZ
        // (2, 3). A script that then sets startSize to 5 reads back (5, 2, 3).
        return Vector3(self.startSize, self.startSizeYZ.x, self.startSizeYZ.y);
      },
      [](Particle& self, Vector3 size) {
        self.startSize = size.x;
        self.startSizeYZ = {size.y, size.z};
      });
  w.Property(
      "rotation3D",
      [](const Particle& self) {
        // Rotation keeps its z axis in the plain float, unlike size, which keeps x. The angles
        // (10, 20, 30) are held as rotationXY (10, 20) and rotation 30.
        return Vector3(self.rotationXY.x, self.rotationXY.y, self.rotation);
      },
      [](Particle& self, Vector3 rotation) {
        self.rotationXY = {rotation.x, rotation.y};
        self.rotation = rotation.z;
      });
  w.Property(
      "angularVelocity3D",
      [](const Particle& self) {
        return Vector3(self.angularVelocityXY.x, self.angularVelocityXY.y, self.angularVelocity);
      },
      [](Particle& self, Vector3 spin) {
        // Spin is split as rotation is, with z in the plain float. Getter and setter must agree on
        // this order, or a value read and written back would swap its axes.
        self.angularVelocityXY = {spin.x, spin.y};
        self.angularVelocity = spin.z;
      });
  w.Property("totalVelocity", [](const Particle& self) { return self.totalVelocity(); });
  using System = const Ref<ParticleSystem>&;
  // The current size depends on the system as well as the particle, so the system is asked for the
  // particle's look and its size is taken from that.
  w.Method("GetCurrentSize(system)",
           [](const Particle& self, System system) { return system->LookOf(self).size; });
  // The look is worked out once and its three extents are read from the same result. Here size
  // serves as x, height as y and depth as z.
  w.Method("GetCurrentSize3D(system)", [](const Particle& self, System system) {
    const ParticleLook look = system->LookOf(self);
    return Vector3(look.size, look.height, look.depth);
  });
  w.Method("GetCurrentColor(system)", [](const Particle& self, System system) {
    return Color32::From(system->LookOf(self).color);
  });
  w.Method<&Particle::SetMeshIndex>("SetMeshIndex(index)");
  w.Method("GetMeshIndex(system)", [](const Particle& self, System system) {
    // The check comes before the system is used, so a null argument ends in an exception that
    // names the parameter.
    if (!system) ThrowArgumentNull("system");
    // A system without a renderer counts as having zero meshes, and MeshIndexAmong is still called
    // with that zero.
    const Ref<ParticleRenderer> renderer = system->GetComponent<ParticleRenderer>();
    return self.MeshIndexAmong(renderer ? renderer->meshCount() : 0);
  });
  // Age is derived, not stored: a start lifetime of 5 with 3.5 remaining gives 1.5. It has no
  // setter; scripts change it through the two lifetimes.
  w.Property("age",
             [](const Particle& self) { return self.startLifetime - self.remainingLifetime; });
}

/// A value that an emission may set. It reads as zero until it is set and after its reset.
template <class T, std::optional<T> EmitParameters::*Member>
void DescribeOverride(Wrap<EmitParameters>& w, std::string_view name, std::string_view reset) {
  // Member is a template argument, so these lambdas need no captures. Reset empties the optional,
  // which is not the same as setting zero: a zero that was set still counts as a value.
  w.Method(reset, [](EmitParameters& self) { (self.*Member).reset(); });
  // The getter cannot tell an unset value from one set to T(), since both read the same.
  w.Property(
      name, [](const EmitParameters& self) { return (self.*Member).value_or(T()); },
      [](EmitParameters& self, T value) { self.*Member = value; });
}

void Describe(Wrap<EmitParameters>& w) {
  w.Constructor<>();
  DescribeOverride<Vector3, &EmitParameters::position>(w, "position", "ResetPosition");
  DescribeOverride<Vector3, &EmitParameters::velocity>(w, "velocity", "ResetVelocity");
  DescribeOverride<float, &EmitParameters::rotation>(w, "rotation", "ResetRotation");
  // ResetStartSize empties the x part alone. After startSize3D is set to (1, 2, 3) it leaves
  // startSize3D reading (0, 2, 3); ResetStartSize3D empties both parts.
  DescribeOverride<float, &EmitParameters::startSize>(w, "startSize", "ResetStartSize");
  DescribeOverride<Color32, &EmitParameters::startColor>(w, "startColor", "ResetStartColor");
  DescribeOverride<float, &EmitParameters::startLifetime>(w, "startLifetime", "ResetStartLifetime");
  DescribeOverride<float, &EmitParameters::angularVelocity>(w, "angularVelocity",
                                                            "ResetAngularVelocity");
  DescribeOverride<Vector3, &EmitParameters::axisOfRotation>(w, "axisOfRotation",
                                                             "ResetAxisOfRotation");
  DescribeOverride<uint32_t, &EmitParameters::randomSeed>(w, "randomSeed", "ResetRandomSeed");
  w.AutoProperty<&EmitParameters::applyShapeToPosition>("applyShapeToPosition");
  // The per-axis forms set the plain value too, which is their x or z.
  w.Property(
      "startSize3D",
      [](const EmitParameters& self) {
        // The two parts are separate optionals, so each falls back to zero by itself. With
        // startSize alone set to 2 this reads (2, 0, 0).
        const Vector2 yz = self.startSizeYZ.value_or(Vector2());
        return Vector3(self.startSize.value_or(0), yz.x, yz.y);
      },
      [](EmitParameters& self, Vector3 size) {
        self.startSize = size.x;
        self.startSizeYZ = Vector2(size.y, size.z);
      });
  w.Property(
      "rotation3D",
      [](const EmitParameters& self) {
        const Vector2 xy = self.rotationXY.value_or(Vector2());
        return Vector3(xy.x, xy.y, self.rotation.value_or(0));
      },
      [](EmitParameters& self, Vector3 rotation) {
        // Both optionals are filled even when x and y are zero, so a rotation set here overrides
        // all three axes.
        self.rotationXY = Vector2(rotation.x, rotation.y);
        self.rotation = rotation.z;
      });
  w.Property(
      "angularVelocity3D",
      [](const EmitParameters& self) {
        const Vector2 xy = self.angularVelocityXY.value_or(Vector2());
        return Vector3(xy.x, xy.y, self.angularVelocity.value_or(0));
      },
      [](EmitParameters& self, Vector3 spin) {
        self.angularVelocityXY = Vector2(spin.x, spin.y);
        self.angularVelocity = spin.z;
      });
  // The 3D resets must empty both optionals; one left filled would go on overriding its axes.
  w.Method("ResetStartSize3D", [](EmitParameters& self) {
    self.startSize.reset();
    self.startSizeYZ.reset();
  });
  w.Method("ResetRotation3D", [](EmitParameters& self) {
    self.rotation.reset();
    self.rotationXY.reset();
  });
  w.Method("ResetAngularVelocity3D", [](EmitParameters& self) {
    self.angularVelocity.reset();
    self.angularVelocityXY.reset();
  });
  // A whole particle sets every value that it has.
  w.WriteOnlyProperty<&EmitParameters::SetParticle>("particle");
}

// Each property has the same name as its member. The string is what scripts use, so renaming a C++
// member should leave its string as it is.
void Describe(Wrap<ParticleForceField>& w) {
  w.Constructor<>();
  w.AutoProperty<&ParticleForceField::range>("range");
  w.AutoProperty<&ParticleForceField::pushX>("pushX");
  w.AutoProperty<&ParticleForceField::pushY>("pushY");
  w.AutoProperty<&ParticleForceField::pushZ>("pushZ");
  w.AutoProperty<&ParticleForceField::attraction>("attraction");
  w.AutoProperty<&ParticleForceField::drag>("drag");
  w.AutoProperty<&ParticleForceField::shape>("shape");
  w.AutoProperty<&ParticleForceField::startRange>("startRange");
  w.AutoProperty<&ParticleForceField::length>("length");
  w.AutoProperty<&ParticleForceField::gravity>("gravity");
  w.AutoProperty<&ParticleForceField::gravityFocus>("gravityFocus");
  w.AutoProperty<&ParticleForceField::rotationSpeed>("rotationSpeed");
  w.AutoProperty<&ParticleForceField::rotationAttraction>("rotationAttraction");
  w.AutoProperty<&ParticleForceField::rotationRandomness>("rotationRandomness");
  w.AutoProperty<&ParticleForceField::multiplyDragByParticleSize>("multiplyDragByParticleSize");
  w.AutoProperty<&ParticleForceField::multiplyDragByParticleVelocity>(
      "multiplyDragByParticleVelocity");
  w.AutoProperty<&ParticleForceField::vectorFieldSpeed>("vectorFieldSpeed");
  w.AutoProperty<&ParticleForceField::vectorFieldAttraction>("vectorFieldAttraction");
  w.AutoProperty<&ParticleForceField::vectorField>("vectorField");
}

void Describe(Wrap<ParticleRenderer>& w) {
  w.Constructor<>();
  w.Method<&ParticleRenderer::GetVertexStreams>("GetVertexStreams(streams)");
  w.Method<&ParticleRenderer::SetVertexStreams>("SetVertexStreams(streams)");
  w.AutoProperty<&ParticleRenderer::lengthScale>("lengthScale");
  w.AutoProperty<&ParticleRenderer::velocityScale>("velocityScale");
  w.Method<&ParticleRenderer::BakeMesh>("BakeMesh(into, camera)");
  w.Property<&ParticleRenderer::activeVertexStreamsCount>("activeVertexStreamsCount");
  w.AutoProperty<&ParticleRenderer::cameraVelocityScale>("cameraVelocityScale");
  w.AutoProperty<&ParticleRenderer::renderMode>("renderMode");
  w.AutoProperty<&ParticleRenderer::sortMode>("sortMode");
  w.AutoProperty<&ParticleRenderer::sortingFudge>("sortingFudge");
  w.AutoProperty<&ParticleRenderer::minParticleSize>("minParticleSize");
  w.AutoProperty<&ParticleRenderer::maxParticleSize>("maxParticleSize");
  w.AutoProperty<&ParticleRenderer::alignment>("alignment");
  w.AutoProperty<&ParticleRenderer::normalDirection>("normalDirection");
  w.AutoProperty<&ParticleRenderer::allowRoll>("allowRoll");
  w.AutoProperty<&ParticleRenderer::shadowBias>("shadowBias");
  w.AutoProperty<&ParticleRenderer::enableGPUInstancing>("enableGPUInstancing");
  w.Property<&ParticleRenderer::mesh, &ParticleRenderer::setMesh>("mesh");
  w.Property<&ParticleRenderer::meshCount>("meshCount");
  // Fills the caller's array and returns how many entries were written. The vector has the array's
  // length, which tells GetMeshes how much room there is. With room for 4 and a count of 2,
  // entries 0 and 1 are set and the other two keep what they held.
  w.Method("GetMeshes(into)", [](ParticleRenderer& self, const Array<Ref<Mesh>>& into) {
    std::vector<Ref<Mesh>> copied(into.length());
    const int count = self.GetMeshes(copied);
    for (int i = 0; i < count; ++i) into.Set(i, copied[i]);
    return count;
  });
  w.Method("SetMeshes(meshes)", [](ParticleRenderer& self, const Array<Ref<Mesh>>& meshes) {
    self.SetMeshes(meshes.ToVector());
  });
  // The whole array is copied whatever the count; applying the count is left to SetMeshes.
  w.Method("SetMeshes(meshes, count)", [](ParticleRenderer& self, const Array<Ref<Mesh>>& meshes,
                                          int count) { self.SetMeshes(meshes.ToVector(), count); });
  w.AutoProperty<&ParticleRenderer::maskInteraction>("maskInteraction");
  w.AutoProperty<&ParticleRenderer::trailMaterial>("trailMaterial");
  w.AutoProperty<&ParticleRenderer::pivot>("pivot");
  w.AutoProperty<&ParticleRenderer::flip>("flip");
}

}  // namespace

// The one function here that is visible outside the file. A new type needs both a Describe
// overload and a row here, since an overload without a row reaches no script.
void AddParticleValueRows(Rows& rows) {
  // Describe is an overloaded name, and the type given to Add selects the overload that takes the
  // matching Wrap.
  rows.Add<MinMaxCurve>(Describe);
  rows.Add<MinMaxGradient>(Describe);
  rows.Add<Burst>(Describe);
  rows.Add<Particle>(Describe);
  rows.Add<EmitParameters>(Describe);
  rows.Add<ParticleForceField>(Describe);
  rows.Add<ParticleRenderer>(Describe);

  // Lists of these element types need rows of their own. ParticleVertexStream is registered here
  // just as a list element, with no Describe in this file.
  AddList<Particle>(rows);
  AddList<ParticleVertexStream>(rows);
}

}  // namespace kr
