using System.Collections;
using KR_Mono;

namespace Host_System
{
    /// <summary>Walks a host array of any rank, the last index running fastest.</summary>
    [NativeName("System.ArrayEnumerator")]
    sealed class ArrayEnumerator : HostObject, IEnumerator
    {
        static readonly ReflectedMethod moveNext =
            new ReflectedMethod(typeof(ArrayEnumerator), "MoveNext");
        static readonly ReflectedMethod current =
            new ReflectedMethod(typeof(ArrayEnumerator), "get_Current");
        static readonly ReflectedMethod reset =
            new ReflectedMethod(typeof(ArrayEnumerator), "Reset");

        ArrayEnumerator() : base(default(Unbound))
        {
        }

        public object Current => current.Invoke(this);

        public bool MoveNext() => true.Equals(moveNext.Invoke(this));

        public void Reset() => reset.Invoke(this);
    }
}
