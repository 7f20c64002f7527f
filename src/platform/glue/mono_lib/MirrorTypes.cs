using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.Serialization;

namespace KR_Mono
{
    /// <summary>Relates interfaces and delegate types to the classes that adapt them.</summary>
    /// <remarks>The glue calls AdaptedBy and View by name.</remarks>
    static class MirrorTypes
    {
        const string AdapterSuffix = "_Adapter";

        /// <summary>The type that scripts know an adapter class as.</summary>
        public static Type AdaptedBy(Type adapter)
        {
            string name = adapter.FullName;
            name = name.Substring(0, name.Length - AdapterSuffix.Length);
            return adapter.Assembly.GetType(name) ?? CoreTypeAdaptedBy(adapter) ?? adapter;
        }

        /// <summary>The object behind a proxy as a <paramref name="wanted"/>, or null.</summary>
        public static object View(HostObject proxy, Type wanted)
        {
            if (proxy is DelegateAdapter && wanted.IsSubclassOf(typeof(MulticastDelegate)))
                return Delegate.CreateDelegate(wanted, proxy, "Invoke", false, false);

            Type viewClass = null;
            if (wanted.IsInterface)
                viewClass = wanted.Assembly.GetType(wanted.FullName + AdapterSuffix);
            else if (proxy is Host_System.Array && wanted.IsSubclassOf(typeof(Host_System.Array)))
                viewClass = wanted;
            // An object first handed over as an interface has a proxy of that interface's class.
            else if (!(proxy is Host_System.Array) && wanted.IsSubclassOf(typeof(HostObject)) &&
                     !wanted.IsAbstract && !wanted.IsSubclassOf(typeof(Host_System.Array)))
                viewClass = wanted;
            if (viewClass == null)
                return null;
            var view = (HostObject)FormatterServices.GetUninitializedObject(viewClass);
            view.View(proxy);
            return view;
        }

        /// <summary>
        /// Whether the host can call a delegate as it would a <paramref name="type"/>.
        /// </summary>
        public static bool Fits(Delegate callback, Type type)
        {
            MethodInfo offered = callback.GetType().GetMethod("Invoke");
            MethodInfo wanted = type?.GetMethod("Invoke");
            if (wanted == null || !Converts(offered.ReturnType, wanted.ReturnType))
                return false;
            ParameterInfo[] taken = offered.GetParameters();
            ParameterInfo[] given = wanted.GetParameters();
            if (taken.Length != given.Length)
                return false;
            for (int i = 0; i < taken.Length; i++)
            {
                if (!Converts(given[i].ParameterType, taken[i].ParameterType))
                    return false;
            }
            return true;
        }

        static bool Converts(Type from, Type to) =>
            from == to || (!from.IsValueType && to.IsAssignableFrom(from));

        // The core library's delegates are not mirrored, so their adapters stand alone.
        static Type CoreTypeAdaptedBy(Type adapter)
        {
            string key = NativeNameAttribute.Of(adapter);
            MethodInfo invoke = adapter.GetMethod("Invoke");
            if (key == null || invoke == null)
                return null;
            Type definition = typeof(object).Assembly.GetType(key.Split('[', ',')[0]);
            if (definition == null || !definition.IsGenericTypeDefinition)
                return definition;

            MethodInfo pattern = definition.GetMethod("Invoke");
            var arguments =
                new Dictionary<Type, Type> { { pattern.ReturnType, invoke.ReturnType } };
            foreach (ParameterInfo parameter in pattern.GetParameters())
                arguments[parameter.ParameterType] =
                    invoke.GetParameters()[parameter.Position].ParameterType;
            Type[] open = definition.GetGenericArguments();
            return definition.MakeGenericType(Array.ConvertAll(open, each => arguments[each]));
        }
    }
}
