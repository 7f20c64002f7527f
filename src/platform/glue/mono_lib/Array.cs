using System.Collections;
using System.Runtime.CompilerServices;
using KR_Mono;
using Type = System.Type;

namespace Host_System
{
    /// <summary>
    /// Any host array. The members are those of System.Array, except that a failure is logged by
    /// the host and gives a zero result. The bridge adds these internal calls when it starts.
    /// </summary>
    [NativeName("System.Array")]
    public class Array : HostObject, IEnumerable
    {
        static Array()
        {
            NativeUtility.Register("System.Array", typeof(Array));
        }

        protected Array(Unbound unbound) : base(unbound)
        {
        }

        protected Array(HostObject other) : base(other)
        {
        }

        public int Length => G_Length_Impl(handle);
        public long LongLength => G_LongLength_Impl(handle);
        public int Rank => G_Rank_Impl(handle);
        public bool IsFixedSize => G_IsFixedSize_Impl(handle);
        public bool IsReadOnly => G_IsReadOnly_Impl(handle);
        public bool IsSynchronized => G_IsSynchronized_Impl(handle);
        public object SyncRoot => G_SyncRoot_Impl(handle);

        public static Array CreateInstance(Type elementType, params long[] lengths) =>
            F_CreateInstance0_Impl(elementType, lengths);
        public static Array CreateInstance(Type elementType, int length) =>
            F_CreateInstance1_Impl(elementType, length);
        public static Array CreateInstance(Type elementType, int length1, int length2) =>
            F_CreateInstance2_Impl(elementType, length1, length2);
        public static Array CreateInstance(Type elementType, int length1, int length2,
            int length3) =>
            F_CreateInstance3_Impl(elementType, length1, length2, length3);
        public static Array CreateInstance(Type elementType, params int[] lengths) =>
            F_CreateInstance4_Impl(elementType, lengths);
        public static Array CreateInstance(Type elementType, int[] lengths, int[] lowerBounds) =>
            F_CreateInstance5_Impl(elementType, lengths, lowerBounds);

        public static void Copy(Array source, Array target, int length) =>
            F_Copy6_Impl(source, target, length);
        public static void Copy(Array source, int from, Array target, int to, int length) =>
            F_Copy7_Impl(source, from, target, to, length);
        public static void Copy(Array source, Array target, long length) =>
            F_Copy8_Impl(source, target, length);
        public static void Copy(Array source, long from, Array target, long to, long length) =>
            F_Copy9_Impl(source, from, target, to, length);

        public static void ConstrainedCopy(Array source, int from, Array target, int to,
            int length) =>
            F_ConstrainedCopy10_Impl(source, from, target, to, length);

        public void CopyTo(Array target, int index) => M_CopyTo11_Impl(handle, target, index);
        public void CopyTo(Array target, long index) => M_CopyTo12_Impl(handle, target, index);

        public object Clone() => M_Clone13_Impl(handle);

        public static int BinarySearch(Array array, object value) =>
            F_BinarySearch14_Impl(array, value);
        public static int BinarySearch(Array array, int index, int length, object value) =>
            F_BinarySearch15_Impl(array, index, length, value);
        public static int BinarySearch(Array array, object value, HostObject comparer) =>
            F_BinarySearch16_Impl(array, value, comparer);
        public static int BinarySearch(Array array, int index, int length, object value,
            HostObject comparer) =>
            F_BinarySearch17_Impl(array, index, length, value, comparer);

        public static int IndexOf(Array array, object value) => F_IndexOf18_Impl(array, value);
        public static int IndexOf(Array array, object value, int start) =>
            F_IndexOf19_Impl(array, value, start);
        public static int IndexOf(Array array, object value, int start, int count) =>
            F_IndexOf20_Impl(array, value, start, count);

        public static int LastIndexOf(Array array, object value) =>
            F_LastIndexOf21_Impl(array, value);
        public static int LastIndexOf(Array array, object value, int start) =>
            F_LastIndexOf22_Impl(array, value, start);
        public static int LastIndexOf(Array array, object value, int start, int count) =>
            F_LastIndexOf23_Impl(array, value, start, count);

        public static void Reverse(Array array) => F_Reverse24_Impl(array);
        public static void Reverse(Array array, int index, int length) =>
            F_Reverse25_Impl(array, index, length);

        public static void Sort(Array array) => F_Sort26_Impl(array);
        public static void Sort(Array array, int index, int length) =>
            F_Sort27_Impl(array, index, length);
        public static void Sort(Array array, HostObject comparer) => F_Sort28_Impl(array, comparer);
        public static void Sort(Array array, int index, int length, HostObject comparer) =>
            F_Sort29_Impl(array, index, length, comparer);
        public static void Sort(Array keys, Array items) => F_Sort30_Impl(keys, items);
        public static void Sort(Array keys, Array items, int index, int length) =>
            F_Sort31_Impl(keys, items, index, length);
        public static void Sort(Array keys, Array items, HostObject comparer) =>
            F_Sort32_Impl(keys, items, comparer);
        public static void Sort(Array keys, Array items, int index, int length,
            HostObject comparer) =>
            F_Sort33_Impl(keys, items, index, length, comparer);

        public static void Clear(Array array, int index, int length) =>
            F_Clear34_Impl(array, index, length);

        public void Initialize() => M_Initialize35_Impl(handle);

        public object GetValue(int index) => M_GetValue36_Impl(handle, index);
        public object GetValue(int i, int j) => M_GetValue37_Impl(handle, i, j);
        public object GetValue(int i, int j, int k) => M_GetValue38_Impl(handle, i, j, k);
        public object GetValue(params int[] indices) => M_GetValue39_Impl(handle, indices);
        public object GetValue(long index) => M_GetValue40_Impl(handle, index);
        public object GetValue(long i, long j) => M_GetValue41_Impl(handle, i, j);
        public object GetValue(long i, long j, long k) => M_GetValue42_Impl(handle, i, j, k);
        public object GetValue(params long[] indices) => M_GetValue43_Impl(handle, indices);

        public void SetValue(object value, int index) => M_SetValue44_Impl(handle, value, index);
        public void SetValue(object value, int i, int j) => M_SetValue45_Impl(handle, value, i, j);
        public void SetValue(object value, int i, int j, int k) =>
            M_SetValue46_Impl(handle, value, i, j, k);
        public void SetValue(object value, params int[] indices) =>
            M_SetValue47_Impl(handle, value, indices);
        public void SetValue(object value, long index) => M_SetValue48_Impl(handle, value, index);
        public void SetValue(object value, long i, long j) =>
            M_SetValue49_Impl(handle, value, i, j);
        public void SetValue(object value, long i, long j, long k) =>
            M_SetValue50_Impl(handle, value, i, j, k);
        public void SetValue(object value, params long[] indices) =>
            M_SetValue51_Impl(handle, value, indices);

        public int GetLength(int dimension) => M_GetLength52_Impl(handle, dimension);

        public long GetLongLength(int dimension) => M_GetLongLength53_Impl(handle, dimension);

        public int GetLowerBound(int dimension) => M_GetLowerBound54_Impl(handle, dimension);

        public int GetUpperBound(int dimension) => M_GetUpperBound55_Impl(handle, dimension);

        public IEnumerator GetEnumerator() => M_GetEnumerator56_Impl(handle);

        const MethodImplOptions Host = MethodImplOptions.InternalCall;

        [MethodImpl(Host)]
        static extern Array F_CreateInstance0_Impl(Type elementType, long[] lengths);
        [MethodImpl(Host)] static extern Array F_CreateInstance1_Impl(Type elementType, int length);
        [MethodImpl(Host)]
        static extern Array F_CreateInstance2_Impl(Type elementType, int length1, int length2);
        [MethodImpl(Host)]
        static extern Array F_CreateInstance3_Impl(Type elementType, int length1, int length2,
            int length3);
        [MethodImpl(Host)]
        static extern Array F_CreateInstance4_Impl(Type elementType, int[] lengths);
        [MethodImpl(Host)]
        static extern Array F_CreateInstance5_Impl(Type elementType, int[] lengths,
            int[] lowerBounds);
        [MethodImpl(Host)] static extern void F_Copy6_Impl(Array source, Array target, int length);
        [MethodImpl(Host)]
        static extern void F_Copy7_Impl(Array source, int from, Array target, int to, int length);
        [MethodImpl(Host)] static extern void F_Copy8_Impl(Array source, Array target, long length);
        [MethodImpl(Host)]
        static extern void F_Copy9_Impl(Array source, long from, Array target, long to,
            long length);
        [MethodImpl(Host)]
        static extern void F_ConstrainedCopy10_Impl(Array source, int from, Array target, int to,
            int length);
        [MethodImpl(Host)] static extern void M_CopyTo11_Impl(int self, Array target, int index);
        [MethodImpl(Host)] static extern void M_CopyTo12_Impl(int self, Array target, long index);
        [MethodImpl(Host)] static extern object M_Clone13_Impl(int self);
        [MethodImpl(Host)] static extern int F_BinarySearch14_Impl(Array array, object value);
        [MethodImpl(Host)]
        static extern int F_BinarySearch15_Impl(Array array, int index, int length, object value);
        [MethodImpl(Host)]
        static extern int F_BinarySearch16_Impl(Array array, object value, HostObject comparer);
        [MethodImpl(Host)]
        static extern int F_BinarySearch17_Impl(Array array, int index, int length, object value,
            HostObject comparer);
        [MethodImpl(Host)] static extern int F_IndexOf18_Impl(Array array, object value);
        [MethodImpl(Host)] static extern int F_IndexOf19_Impl(Array array, object value, int start);
        [MethodImpl(Host)]
        static extern int F_IndexOf20_Impl(Array array, object value, int start, int count);
        [MethodImpl(Host)] static extern int F_LastIndexOf21_Impl(Array array, object value);
        [MethodImpl(Host)]
        static extern int F_LastIndexOf22_Impl(Array array, object value, int start);
        [MethodImpl(Host)]
        static extern int F_LastIndexOf23_Impl(Array array, object value, int start, int count);
        [MethodImpl(Host)] static extern void F_Reverse24_Impl(Array array);
        [MethodImpl(Host)] static extern void F_Reverse25_Impl(Array array, int index, int length);
        [MethodImpl(Host)] static extern void F_Sort26_Impl(Array array);
        [MethodImpl(Host)] static extern void F_Sort27_Impl(Array array, int index, int length);
        [MethodImpl(Host)] static extern void F_Sort28_Impl(Array array, HostObject comparer);
        [MethodImpl(Host)]
        static extern void F_Sort29_Impl(Array array, int index, int length, HostObject comparer);
        [MethodImpl(Host)] static extern void F_Sort30_Impl(Array keys, Array items);
        [MethodImpl(Host)]
        static extern void F_Sort31_Impl(Array keys, Array items, int index, int length);
        [MethodImpl(Host)]
        static extern void F_Sort32_Impl(Array keys, Array items, HostObject comparer);
        [MethodImpl(Host)]
        static extern void F_Sort33_Impl(Array keys, Array items, int index, int length,
            HostObject comparer);
        [MethodImpl(Host)] static extern void F_Clear34_Impl(Array array, int index, int length);
        [MethodImpl(Host)] static extern void M_Initialize35_Impl(int self);
        [MethodImpl(Host)] static extern object M_GetValue36_Impl(int self, int index);
        [MethodImpl(Host)] static extern object M_GetValue37_Impl(int self, int i, int j);
        [MethodImpl(Host)] static extern object M_GetValue38_Impl(int self, int i, int j, int k);
        [MethodImpl(Host)] static extern object M_GetValue39_Impl(int self, int[] indices);
        [MethodImpl(Host)] static extern object M_GetValue40_Impl(int self, long index);
        [MethodImpl(Host)] static extern object M_GetValue41_Impl(int self, long i, long j);
        [MethodImpl(Host)] static extern object M_GetValue42_Impl(int self, long i, long j, long k);
        [MethodImpl(Host)] static extern object M_GetValue43_Impl(int self, long[] indices);
        [MethodImpl(Host)] static extern void M_SetValue44_Impl(int self, object value, int index);
        [MethodImpl(Host)]
        static extern void M_SetValue45_Impl(int self, object value, int i, int j);
        [MethodImpl(Host)]
        static extern void M_SetValue46_Impl(int self, object value, int i, int j, int k);
        [MethodImpl(Host)]
        static extern void M_SetValue47_Impl(int self, object value, int[] indices);
        [MethodImpl(Host)] static extern void M_SetValue48_Impl(int self, object value, long index);
        [MethodImpl(Host)]
        static extern void M_SetValue49_Impl(int self, object value, long i, long j);
        [MethodImpl(Host)]
        static extern void M_SetValue50_Impl(int self, object value, long i, long j, long k);
        [MethodImpl(Host)]
        static extern void M_SetValue51_Impl(int self, object value, long[] indices);
        [MethodImpl(Host)] static extern int M_GetLength52_Impl(int self, int dimension);
        [MethodImpl(Host)] static extern long M_GetLongLength53_Impl(int self, int dimension);
        [MethodImpl(Host)] static extern int M_GetLowerBound54_Impl(int self, int dimension);
        [MethodImpl(Host)] static extern int M_GetUpperBound55_Impl(int self, int dimension);
        [MethodImpl(Host)] static extern IEnumerator M_GetEnumerator56_Impl(int self);
        [MethodImpl(Host)] static extern int G_Length_Impl(int self);
        [MethodImpl(Host)] static extern long G_LongLength_Impl(int self);
        [MethodImpl(Host)] static extern int G_Rank_Impl(int self);
        [MethodImpl(Host)] static extern bool G_IsFixedSize_Impl(int self);
        [MethodImpl(Host)] static extern bool G_IsReadOnly_Impl(int self);
        [MethodImpl(Host)] static extern bool G_IsSynchronized_Impl(int self);
        [MethodImpl(Host)] static extern object G_SyncRoot_Impl(int self);
    }
}
