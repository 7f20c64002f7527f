using Host_Engine.Collections;
using Host_Engine.Jobs;

static class UnmanagedArrayTests
{
    static void ShareAndCheck()
    {
        var whole = new UnmanagedArray_int(new[] { 1, 2, 3, 4 }, AllocatorKind.Persistent);
        UnmanagedArray_int middle = whole.GetSubArray(1, 2);
        middle[0] = 9;
        UnmanagedArray_int.Copy(whole, 0, whole, 1, 3);
        Check.Equal(string.Concat(whole.ToArray()), "1193");
        Check.That(whole == whole.GetSubArray(0, 4));
        Check.That(whole != new UnmanagedArray_int(whole, AllocatorKind.Temporary));

        Check.Fails("Index", () => middle[2] = 5);
        Check.Fails("Argument", () => whole.GetSubArray(3, int.MaxValue));
        Check.Fails("length", () => whole.CopyFrom(middle));
    }

    static void Dispose()
    {
        var jobs = new UnmanagedArray_JobHandle(4, AllocatorKind.Persistent, ArrayOptions.Cleared);
        var slice = new UnmanagedSlice_JobHandle(jobs, 1);
        UnmanagedArray_JobHandle part = jobs.GetSubArray(0, 2);
        slice[0] = new UnmanagedArray_byte(1, AllocatorKind.Temporary, ArrayOptions.Cleared).Dispose(new JobHandle());
        Check.Equal(JobHandle.Combine(jobs), jobs[1]);
        Check.That(!jobs[1].Equals(jobs[0]) && slice.Length == 3 && slice.Stride == 16);

        Check.Fails("does not own", part.Dispose);
        jobs.Dispose();
        Check.That(!jobs.IsCreated && jobs.Length == 0);
        Check.Fails("disposed", jobs.Dispose);
        Check.Fails("disposed", () => part.ToArray());
        Check.Fails("disposed", () => slice[0] = new JobHandle());
    }
}
