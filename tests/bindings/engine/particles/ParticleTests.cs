using System.Runtime.Serialization;
using Host_Engine;
using KR_Mono;

static class ParticleTests
{
    static ParticleSystem NewSystem() =>
        (ParticleSystem)GameObject.Create("Sparks").AddComponent(typeof(ParticleSystem));

    static void TwoHandles()
    {
        ParticleSystem system = NewSystem();
        ParticleSystem.MainModule first = system.main, second = system.main;
        first.startSize = 3;
        Check.Equal(second.startSize.constant, 3);
        second.startSize.constant = 5;
        Check.Equal(first.startSize.constant, 3);

        EngineObject.DestroyImmediate(system);
        Check.Fails("destroyed", () => first.loop = false);
    }

    static void Counting()
    {
        ParticleSystem system = NewSystem();
        system.main.duration = 1;
        system.main.loop = false;
        system.main.startLifetime = 2;
        system.emission.rateOverTime = 8;
        system.emission.AddBurst(new ParticleSystem.Burst(0.25f, 10, 2, 0.5f));
        Check.Step(32);
        Check.Equal(system.particleCount, 14);
        Check.Step(64);
        Check.Equal(system.particleCount, 28);
        Check.That(system.isPlaying && !system.isEmitting);
        Check.Step(128);
        Check.That(system.isStopped);
    }

    static void TotalVelocity()
    {
        ParticleSystem system = NewSystem();
        system.shape.enabled = false;
        system.emission.enabled = false;
        system.main.startSpeed = 2;
        system.velocityOverLifetime.enabled = true;
        system.velocityOverLifetime.x = 3;
        system.Emit(1);
        Check.Step(2);
        // Shared, so that the system's copy fills it.
        HostArray<ParticleSystem.Particle> particles = new ParticleSystem.Particle[1];
        Check.Equal(system.GetParticles(particles), 1);
        Check.Near(particles[0].velocity.x, 0);
        Check.Near(particles[0].totalVelocity.x, 3);
        Check.Near(particles[0].totalVelocity.z, 2);
    }

    static void SettingsAndLists()
    {
        ParticleSystem system = NewSystem();
        ParticleSystem.ShapeModule first = system.shape, second = system.shape;
        first.arc = 90;
        first.radiusSpeedMultiplier = 3;
        Check.Equal(second.arc, 90f);
        Check.Equal(second.radiusSpeed.constant, 3f);

        ParticleSystem.CollisionModule collision = system.collision;
        ParticleSystem.MinMaxCurve bounce = collision.bounce;
        bounce.constant = 0.25f;
        Check.Equal(system.collision.bounceMultiplier, 1f);
        collision.bounce = bounce;
        Check.Equal(system.collision.bounceMultiplier, 0.25f);

        // The entries' settings stay with their systems as entries come and go.
        ParticleSystem.SubEmittersModule subEmitters = system.subEmitters;
        ParticleSystem dying = NewSystem(), born = NewSystem();
        subEmitters.AddSubEmitter(dying, ParticleSubEmitterType.Death, 3);
        subEmitters.AddSubEmitter(born);
        subEmitters.SetSubEmitterEmitProbability(0, 7);
        subEmitters.SetSubEmitterEmitProbability(1, 0.5f);
        Check.Equal(subEmitters.GetSubEmitterEmitProbability(0), 1f);
        subEmitters.RemoveSubEmitter(0);
        Check.Equal(system.subEmitters.subEmittersCount, 1);
        Check.That(subEmitters.GetSubEmitter(0).Equals(born));
        Check.Equal(subEmitters.GetSubEmitterType(0), ParticleSubEmitterType.Birth);
        Check.Equal(subEmitters.GetSubEmitterEmitProbability(0), 0.5f);
        Check.Fails("IndexOutOfRange", () => subEmitters.GetSubEmitterProperties(1));

        var particle = new ParticleSystem.Particle();
        particle.startSize = 2;
        particle.startLifetime = particle.remainingLifetime = 1;
        Check.Equal(particle.GetCurrentSize(system), 2f);
        Check.Fails("NullReference", () => particle.GetCurrentSize(null));
        var renderer = (ParticleRenderer)system.gameObject.AddComponent(typeof(ParticleRenderer));
        renderer.SetMeshes(new[] { new Mesh(), new Mesh(), new Mesh() });
        particle.SetMeshIndex(4);
        Check.Equal(particle.GetMeshIndex(system), 1);
        Check.Fails("not negative", () => particle.SetMeshIndex(-1));
        Check.Equal(particle.GetMeshIndex(system), 1);

        ParticleSystem.EmissionModule emission = system.emission;
        emission.burstCount = int.MaxValue;
        Check.Equal(emission.burstCount, 4096);
        emission.burstCount = -1;
        Check.Equal(emission.burstCount, 0);
    }

    static void NoReceiver()
    {
        var main = (ParticleSystem.MainModule)FormatterServices.GetUninitializedObject(
            typeof(ParticleSystem.MainModule));
        float duration = 1;
        Check.Fails("NullReference", () => duration = main.duration);
        Check.Equal(duration, 0f);
        bool prewarm = true;
        Check.Fails("NullReference", () => prewarm = main.prewarm);
        Check.Equal(prewarm, false);
        ParticleSystem.MinMaxCurve size = new ParticleSystem.MinMaxCurve(1);
        Check.Fails("NullReference", () => size = main.startSizeY);
        Check.Equal(size, null);
        Check.Fails("NullReference", () => main.startSizeMultiplier = 2);
    }
}
