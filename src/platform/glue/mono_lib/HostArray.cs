using System;
using System.Collections;
using System.Collections.Generic;

namespace KR_Mono
{
    /// <summary>
    /// A host array, shared with the host: either side sees what the other stores. An index out of
    /// range reads as the default value and stores nothing.
    /// </summary>
    public class HostArray<T> : Host_System.Array, IEnumerable<T>
    {
        // The proxy that the host knows, when this is a view of one that copies raw elements.
        readonly BlittableArray<T> raw;

        /// <summary>Creates a host array of default values.</summary>
        public HostArray(int length) : base(Create(length))
        {
            raw = viewed as BlittableArray<T>;
        }

        internal HostArray() : base(default(Unbound))
        {
            raw = this as BlittableArray<T>;
        }

        public T this[int index]
        {
            get { return raw != null ? raw.Read(index) : NativeUtility.Cast<T>(GetValue(index)); }
            set
            {
                if (raw != null)
                    raw.Write(index, value);
                else
                    SetValue(value, index);
            }
        }

        /// <summary>A new host array with a copy of the elements.</summary>
        public static implicit operator HostArray<T>(T[] elements)
        {
            if (elements == null)
                return null;
            HostArray<T> array = Create(elements.Length);
            if (array.raw != null)
            {
                array.raw.WriteAll(elements);
                return array;
            }
            for (int i = 0; i < elements.Length; i++)
                array[i] = elements[i];
            return array;
        }

        /// <summary>A script array with a copy of the elements.</summary>
        public T[] ToArray()
        {
            var elements = new T[Length];
            if (raw != null)
            {
                raw.ReadAll(elements);
                return elements;
            }
            for (int i = 0; i < elements.Length; i++)
                elements[i] = this[i];
            return elements;
        }

        public new IEnumerator<T> GetEnumerator()
        {
            for (int i = 0, length = Length; i < length; i++)
                yield return this[i];
        }

        IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();

        static HostArray<T> Create(int length)
        {
            if (length < 0)
                throw new ArgumentOutOfRangeException(nameof(length));
            var array = NativeUtility.Cast<HostArray<T>>(CreateInstance(typeof(T), length));
            if (array == null)
                throw new NotSupportedException("The host has no arrays of " + typeof(T));
            return array;
        }
    }
}
