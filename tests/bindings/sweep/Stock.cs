using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using Host_Engine;
using KR_Mono;

/// <summary>The objects that the sweep has come by, and the ways to come by more.</summary>
static class Stock
{
    const int MostPerType = 6;
    const int DeepestSearch = 4;

    static readonly Dictionary<Type, List<object>> Held = new Dictionary<Type, List<object>>();
    static readonly HashSet<Type> Sought = new HashSet<Type>();
    static readonly HashSet<Type> Unobtainable = new HashSet<Type>();
    static readonly ILookup<Type, MethodBase> Sources = Sweep.Types.SelectMany(Sweep.MembersOf)
        .Concat(typeof(Seeds).GetMethods(BindingFlags.Public | BindingFlags.Static))
        .SelectMany(member => TypesOf((member as MethodInfo)?.ReturnType ?? member.DeclaringType), Tuple.Create)
        .ToLookup(source => source.Item2, source => source.Item1);

    public static void Add(object item)
    {
        if (item == null || (item as HostObject)?.HostHandle == 0)
            return;
        foreach (Type type in TypesOf(item.GetType()))
        {
            if (!Held.ContainsKey(type))
                Held[type] = new List<object>();
            List<object> items = Held[type];
            if (items.Count < MostPerType && !items.Any(each => ReferenceEquals(each, item)))
                items.Add(item);
        }
    }

    public static object Find(Type type) => Held.ContainsKey(type) ? Arguments.Pick(Held[type]) : null;

    /// <summary>The first instance, a well-made one, or any: bare, misused or destroyed.</summary>
    public static object Obtain(Type type, bool any)
    {
        if (Held.ContainsKey(type) && any)
            return Arguments.OneIn(2) ? Held[type][0] : Find(type);
        Held.TryGetValue(type, out List<object> items);
        if (items != null && Sought.Contains(type) && IsAlive(items[0]))
            return items[0];

        Held.Remove(type);
        object fresh = Produce(type);
        Add(fresh);
        items?.ForEach(Add);
        return fresh ?? Find(type);
    }

    /// <summary>Forgets everything and empties the scenes.</summary>
    public static void Clear()
    {
        Held.Clear();
        Sought.Clear();
        Unobtainable.Clear();
        foreach (EngineObject each in EngineObject.FindObjectsOfType(typeof(GameObject)))
            EngineObject.Destroy(each);
    }

    static int depth;

    static object Produce(Type type)
    {
        Sought.Add(type);
        if (depth == DeepestSearch || !Unobtainable.Add(type))
            return null;
        depth++;
        object made = SeedsFor(type).Select(Try).FirstOrDefault(type.IsInstanceOfType)
            ?? AddComponent(type)
            ?? ViewThroughInterface(type)
            ?? Sources[type].OrderBy(Cost).Take(12).Select(Try).FirstOrDefault(type.IsInstanceOfType)
            ?? (type.IsValueType ? Activator.CreateInstance(type) : null);
        depth--;
        if (made != null)
            Unobtainable.Remove(type);
        return made;
    }

    /// Seeds of the type, then those of its bases: the host hands an object of a class that the
    /// scripts cannot see as the nearest class that they can.
    static IEnumerable<MethodBase> SeedsFor(Type type)
    {
        return TypesOf(type).SelectMany(each => Sources[each]).OfType<MethodInfo>()
            .Where(seed => seed.DeclaringType == typeof(Seeds) && seed.ReturnType.IsAssignableFrom(type))
            .Distinct().OrderBy(seed => seed.ReturnType != type);
    }

    /// The class through which scripts call an interface on a host object whose own class they
    /// cannot see: made, as the mirror makes it, over any object that has the interface.
    static object ViewThroughInterface(Type adapter)
    {
        ConstructorInfo view = adapter.GetConstructor(BindingFlags.Instance | BindingFlags.NonPublic, null, new[] { typeof(HostObject) }, null);
        Type viewed = adapter.GetInterfaces().FirstOrDefault(each => each.Name + "_Adapter" == adapter.Name);
        if (view == null || viewed == null)
            return null;
        var item = Obtain(viewed, false) as HostObject;
        return item == null ? null : view.Invoke(new object[] { item });
    }

    static object AddComponent(Type wanted)
    {
        return Sweep.Types.Where(type => wanted.IsAssignableFrom(type) && typeof(Component).IsAssignableFrom(type))
            .OrderBy(type => type != wanted)
            .Select(type => (object)Seeds.SceneObject().AddComponent(type))
            .FirstOrDefault(wanted.IsInstanceOfType);
    }

    static object Try(MethodBase source)
    {
        bool needsReceiver = !source.IsStatic && !source.IsConstructor;
        object receiver = needsReceiver ? Obtain(source.DeclaringType, false) : null;
        if (needsReceiver && receiver == null)
            return null;
        object made = Sweep.Call(source, receiver, Arguments.For(source.GetParameters(), false));
        return (made as HostObject)?.HostHandle == 0 ? null : made;
    }

    static int Cost(MethodBase source) => source.GetParameters().Length + (source.IsConstructor ? 0 : 3);

    static bool IsAlive(object item) => !(item is EngineObject) || (EngineObject)item;

    static IEnumerable<Type> TypesOf(Type type)
    {
        if (type.Assembly != typeof(GameObject).Assembly)
            return Enumerable.Empty<Type>();
        return new[] { type }.Concat(type.GetInterfaces()).Concat(type.BaseType == null ? Type.EmptyTypes : TypesOf(type.BaseType));
    }
}
