using System;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;

/// <summary>What a game does at the start of a level: loads its scripts from their bytes, and
/// meets the host's classes, each of which registers as it is first used.</summary>
static class RegisterLoops
{
    static int LoadBytes(string path, int count)
    {
        byte[] bytes = File.ReadAllBytes(path);
        for (int load = 0; load < count; ++load)
            Assembly.Load(bytes);
        return count;
    }

    /// <summary>Registers every class of the mirror; gives how many.</summary>
    static int RegisterAll()
    {
        int count = 0;
        foreach (Type type in Assembly.Load("ScriptInterface").GetTypes())
        {
            if (type.IsGenericTypeDefinition)
                continue;
            RuntimeHelpers.RunClassConstructor(type.TypeHandle);
            ++count;
        }
        return count;
    }
}
