using System;

namespace KR_Mono
{
    /// <summary>
    /// A method of a host type without generated bindings. It is looked up on the first call; keep
    /// it in a static field. Give a by-reference parameter as <c>type.MakeByRefType()</c>.
    /// </summary>
    public sealed class ReflectedMethod
    {
        const int ByReference = 1;
        const int ArrayOf = 2;

        readonly Type declaredType;
        readonly string name;
        readonly Type[] parameterTypes;
        readonly int[] modifiers;
        readonly byte writeBack;
        int id = -1;

        public ReflectedMethod(Type declaredType, string name, params Type[] parameters)
        {
            this.declaredType = declaredType;
            this.name = name;
            parameterTypes = (Type[])parameters.Clone();
            modifiers = new int[parameters.Length];
            for (int i = 0; i < parameters.Length; i++)
            {
                if (parameterTypes[i].IsByRef)
                {
                    Unwrap(i, ByReference);
                    writeBack = 1;
                }
                if (parameterTypes[i].IsArray)
                    Unwrap(i, ArrayOf);
            }
        }

        /// <summary>
        /// The target is null for a static method. New values of by-reference parameters are left
        /// in <paramref name="arguments"/>. Null if the method is missing or fails.
        /// </summary>
        public object Invoke(object target, params object[] arguments)
        {
            if (id > 0)
                return NativeUtility.InvokeImpl(target, arguments, id, writeBack);
            return NativeUtility.InvokeImplNoCache(
                target, declaredType, name, arguments, parameterTypes, modifiers, out id);
        }

        void Unwrap(int parameter, int modifier)
        {
            parameterTypes[parameter] = parameterTypes[parameter].GetElementType();
            modifiers[parameter] |= modifier;
        }
    }
}
