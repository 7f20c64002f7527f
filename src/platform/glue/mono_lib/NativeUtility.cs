using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Text;
using System.Threading;

namespace KR_Mono
{
    /// <summary>The outcome of pairing a script class with a host type.</summary>
    public enum RegisterState
    {
        Wrapped,
        Reflection,
        MissingHost,
        MissingScript,
    }

    /// <summary>The script side of the bridge.</summary>
    public static class NativeUtility
    {
        /// <summary>
        /// Pairs a script class with a host type and makes its internal calls known. Call it from
        /// the class's static constructor. The result is a <see cref="RegisterState"/>.
        /// </summary>
        public static int Register(string hostTypeName, Type scriptType)
        {
            RefuseAnotherCopy(scriptType);
            return RegisterScriptClass(hostTypeName, scriptType);
        }

        static readonly object copiesLock = new object();
        /// <summary>The assemblies whose classes have asked to register, and whether each is the
        /// one that the scripts bind by its name.</summary>
        static readonly Dictionary<Assembly, bool> boundByName = new Dictionary<Assembly, bool>();
        static Assembly lastBound;

        /// <summary>
        /// A loader that reads every assembly of a folder from its bytes may load the mirror again.
        /// That copy's classes bear the mirror's names, but the scripts bind the copy that loaded
        /// first, and the host passes that one's objects: a class of the other copy would run the
        /// host's calls with values of classes that are not its own, so it never initialises.
        /// </summary>
        static void RefuseAnotherCopy(Type scriptType)
        {
            if (scriptType == null)
                return;
            Assembly assembly = scriptType.Assembly;
            if (ReferenceEquals(assembly, Volatile.Read(ref lastBound)))
                return;
            bool bound;
            lock (copiesLock)
            {
                if (!boundByName.TryGetValue(assembly, out bound))
                {
                    Type named = Type.GetType(scriptType.AssemblyQualifiedName, false);
                    bound = named == null || named == scriptType;
                    boundByName.Add(assembly, bound);
                }
            }
            if (!bound)
                throw new InvalidOperationException("The host refuses this copy of assembly " +
                    assembly.GetName().Name + ": the scripts use the one that loaded first");
            Volatile.Write(ref lastBound, assembly);
        }

        /// <summary>
        /// What the host handed over as an object, as a T. Where a plain cast would not do, this
        /// views a proxy through an interface or as another kind of array, or binds a delegate.
        /// </summary>
        public static T Cast<T>(object value)
        {
            if (value == null)
                return default(T);
            var proxy = value as HostObject;
            if (value is T || ReferenceEquals(proxy, null))
                return (T)value;
            return (T)(MirrorTypes.View(proxy, typeof(T)) ?? value);
        }

        /// <summary>
        /// Creates the host object of a class without generated bindings, with the constructor that
        /// takes these arguments. False, and a log line, if there is none or it fails.
        /// </summary>
        public static bool Construct(HostObject self, Type declaredType,
            params object[] arguments) =>
            CreateInstance(self, declaredType, arguments) != 0;

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int RegisterScriptClass(string hostTypeName, Type scriptType);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern object InvokeImplNoCache(object target, Type declaredType,
            string methodName, object[] args, Type[] argTypes, int[] argModifiers,
            out int methodId);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern object InvokeImpl(object target, object[] args, int methodId,
            byte writeBack);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int CreateInstance(HostObject nativeSelf, Type declaredType,
            object[] args);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern object FieldOpImplNoCache(object target, Type declaredType,
            string fieldName, object value, byte isSet, out int fieldId);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern object FieldOpImpl(object target, object value, int fieldId,
            byte isSet);

        // The rest is called by the host.

        static HostObject InstanceArray(Type elementType, int handle, bool blittable)
        {
            Type definition = blittable ? typeof(BlittableArray<>) : typeof(HostArray<>);
            var proxy =
                (HostObject)Activator.CreateInstance(definition.MakeGenericType(elementType), true);
            proxy.handle = handle;
            return proxy;
        }

        static string GetReflectionTypeHostFullName(Type type) => HostTypeNames.KeyOf(type);

        /// <summary>The frames of the scripts that led to a failed call of the host, for its log.</summary>
        static string ScriptStack()
        {
            var text = new StringBuilder();
            foreach (StackFrame frame in new StackTrace(1, true).GetFrames() ?? new StackFrame[0])
            {
                MethodBase method = frame.GetMethod();
                if (method == null)
                    continue;
                text.Append("  at ").Append(method.DeclaringType?.FullName).Append('.')
                    .Append(method.Name);
                if (frame.GetFileName() != null)
                    text.Append(" in ").Append(frame.GetFileName()).Append(':')
                        .Append(frame.GetFileLineNumber());
                text.Append('\n');
            }
            return text.ToString();
        }

        static bool DelegateFits(Delegate callback, Type type) => MirrorTypes.Fits(callback, type);

        static object View(HostObject proxy, Type wanted) =>
            wanted.IsInstanceOfType(proxy) ? proxy : MirrorTypes.View(proxy, wanted);

        static Type HostArrayOf(Type elementType) =>
            typeof(HostArray<>).MakeGenericType(elementType);
    }
}
