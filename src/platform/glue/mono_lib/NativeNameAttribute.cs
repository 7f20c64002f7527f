using System;

namespace KR_Mono
{
    /// <summary>Names the host type that a script type mirrors, by its registry key.</summary>
    [AttributeUsage(AttributeTargets.Class | AttributeTargets.Struct | AttributeTargets.Enum |
                    AttributeTargets.Interface | AttributeTargets.Delegate, Inherited = false)]
    public sealed class NativeNameAttribute : Attribute
    {
        // The glue reads this by name.
        public readonly string Name;

        public NativeNameAttribute(string name)
        {
            Name = name;
        }

        /// <summary>Null for a type without the attribute.</summary>
        internal static string Of(Type type)
        {
            var attribute = GetCustomAttribute(type, typeof(NativeNameAttribute), false);
            return ((NativeNameAttribute)attribute)?.Name;
        }
    }
}
