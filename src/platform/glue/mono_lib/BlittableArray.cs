using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace KR_Mono
{
    /// <summary>A host array whose elements are copied as raw bytes instead of boxed.</summary>
    public sealed class BlittableArray<T> : HostArray<T>
    {
        static readonly int ElementSize = SizeOf(typeof(T));

        // Whether the host's elements have the size of T: 0 until an element has told, then 1 or
        // -1. Each domain has its own, as it may have its own T.
        static int elementsFit;

        BlittableArray()
        {
        }

        /// <summary>The address of the first element, which holds until the pin is freed.</summary>
        public IntPtr Pin(out ulong pin) => M_PinAndGetArrayAddr(handle, out pin);

        public static void FreePin(ulong pin) => M_FreePinnedArray(pin);

        // An access stays inlined into its caller with the test of the judgement in it, and the
        // judgement stays out of line: that way it costs nothing that can be measured.
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal T Read(int index)
        {
            if (elementsFit != 1)
                RequireFittingElements();
            T value = default(T);
            M_GetValue_Fast(handle, index, ref value, ElementSize);
            return value;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal void Write(int index, T value)
        {
            if (elementsFit != 1)
                RequireFittingElements();
            M_SetValue_Fast(handle, index, ref value, ElementSize);
        }

        internal void ReadAll(T[] elements) => CopyAll(elements, toHost: false);

        internal void WriteAll(T[] elements) => CopyAll(elements, toHost: true);

        unsafe void CopyAll(T[] elements, bool toHost)
        {
            long bytes = (long)Math.Min(elements.Length, Length) * ElementSize;
            if (bytes == 0)
                return;
            RequireFittingElements();
            if (!HostElementsFit())
                return;
            ulong pin;
            void* host = Pin(out pin).ToPointer();
            GCHandle pinned = GCHandle.Alloc(elements, GCHandleType.Pinned);
            void* script = pinned.AddrOfPinnedObject().ToPointer();
            if (host != null)
                Buffer.MemoryCopy(toHost ? script : host, toHost ? host : script, bytes, bytes);
            pinned.Free();
            FreePin(pin);
        }

        // The pinned address says nothing of the host's element size, and the handle may be forged.
        bool HostElementsFit()
        {
            object first = GetValue(GetLowerBound(0));
            return first != null && SizeOf(first.GetType()) == ElementSize;
        }

        // The host boxes an element only into a class of its size, and logs a misfit once, so the
        // first element of T that it gives, or refuses to give, tells for every array of T. An
        // element of another type tells nothing: the handle may be forged, and the host checks
        // each raw access anyway.
        [MethodImpl(MethodImplOptions.NoInlining)]
        void RequireFittingElements()
        {
            if (elementsFit == 0 && Length > 0)
            {
                object first = GetValue(GetLowerBound(0));
                Type given = first?.GetType();
                if (given == null)
                    elementsFit = -1;
                else if (given == typeof(T) || (typeof(T).IsEnum && given.IsPrimitive))
                    elementsFit = SizeOf(given) == ElementSize ? 1 : -1;
            }
            if (elementsFit < 0)
                throw new InvalidOperationException(
                    $"The host refuses the elements: {typeof(T)} differs in size from the host's");
        }

        static int SizeOf(Type type) =>
            Marshal.SizeOf(type.IsEnum ? Enum.GetUnderlyingType(type) : type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void M_SetValue_Fast(int handle, int index, ref T source, int elementSize);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void M_GetValue_Fast(int handle, int index, ref T target, int elementSize);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern IntPtr M_PinAndGetArrayAddr(int handle, out ulong pin);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void M_FreePinnedArray(ulong pin);
    }
}
