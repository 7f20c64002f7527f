using Host_Engine;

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
}
