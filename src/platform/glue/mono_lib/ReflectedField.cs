using System;

namespace KR_Mono
{
    /// <summary>
    /// A field of a host type without generated bindings. It is looked up on first use; keep it in
    /// a static field. The target is null for a static field.
    /// </summary>
    public sealed class ReflectedField
    {
        readonly Type declaredType;
        readonly string name;
        int id = -1;

        public ReflectedField(Type declaredType, string name)
        {
            this.declaredType = declaredType;
            this.name = name;
        }

        public object Get(object target) => Access(target, null, 0);

        public void Set(object target, object value) => Access(target, value, 1);

        object Access(object target, object value, byte isSet)
        {
            if (id > 0)
                return NativeUtility.FieldOpImpl(target, value, id, isSet);
            return NativeUtility.FieldOpImplNoCache(target, declaredType, name, value, isSet,
                out id);
        }
    }
}
