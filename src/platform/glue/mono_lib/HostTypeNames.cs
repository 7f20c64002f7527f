using System;

namespace KR_Mono
{
    /// <summary>
    /// Composes the host's names for script types that carry none: arrays, and the core library's
    /// own types and generic delegates.
    /// </summary>
    static class HostTypeNames
    {
        const string CoreModule =
            ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

        /// <summary>Null for a type that the host cannot have.</summary>
        public static string KeyOf(Type type)
        {
            if (type.IsArray)
                return type.GetArrayRank() == 1 ? ArrayOf(KeyOf(type.GetElementType())) : null;
            string name = QualifiedNameOf(type);
            bool isCoreDelegate = IsCore(type) && type.IsSubclassOf(typeof(MulticastDelegate));
            return isCoreDelegate ? name?.Substring(0, ModuleStart(name)) : name;
        }

        // A script array has no name here: the host would hand such a delegate a HostArray.
        static string QualifiedNameOf(Type type)
        {
            string declared = NativeNameAttribute.Of(type);
            if (declared != null)
                return declared;
            if (IsHostArray(type))
                return ArrayOf(QualifiedNameOf(type.GetGenericArguments()[0]));
            if (!IsCore(type) || type.HasElementType || type.ContainsGenericParameters)
                return null;
            if (!type.IsGenericType)
                return type.FullName + CoreModule;

            string[] arguments = Array.ConvertAll(type.GetGenericArguments(), QualifiedNameOf);
            if (Array.IndexOf(arguments, null) >= 0)
                return null;
            string definition = type.GetGenericTypeDefinition().FullName;
            return definition + "[[" + string.Join("],[", arguments) + "]]" + CoreModule;
        }

        static bool IsCore(Type type) => type.Assembly == typeof(object).Assembly;

        static bool IsHostArray(Type type)
        {
            Type definition = type.IsGenericType ? type.GetGenericTypeDefinition() : null;
            return definition == typeof(HostArray<>) || definition == typeof(BlittableArray<>);
        }

        static string ArrayOf(string element) => element?.Insert(ModuleStart(element), "[]");

        static int ModuleStart(string name)
        {
            int comma = name.IndexOf(',', name.LastIndexOf(']') + 1);
            return comma < 0 ? name.Length : comma;
        }
    }
}
