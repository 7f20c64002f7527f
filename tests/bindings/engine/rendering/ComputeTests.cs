using Host_Engine;
using Host_Engine.Collections;
using Host_Engine.Rendering;
using Host_System.Collections.Generic;
using KR_Mono;

static class ComputeTests
{
    static void BuffersTakeListsRangesAndStagedWrites()
    {
        var buffer = new ComputeBuffer(4, 4, ComputeBufferType.Structured);
        var list = new List_float();
        list.Add(1);
        list.Add(2);
        list.Add(3);
        buffer.SetData(list, 1, 2, 2);
        HostArray<float> values = new float[4];
        buffer.GetData(values);
        Check.Equal(values[2] + values[3], 5f);

        UnmanagedArray_byte staged = buffer.BeginWrite(0, 1);
        Check.Equal(staged.Length, 4);
        staged[3] = 0x3F;
        staged[2] = 0x80;
        buffer.EndWrite(1);
        buffer.GetData(values);
        Check.Equal(values[0], 1f);
        Check.Fails("not being written", () => buffer.EndWrite(1));

        var shader = new ComputeShader(@"@shader Groups
            @kernel Main
            layout(local_size_x = 4, local_size_y = 2) in;
            void main() {}");
        uint x, y, z;
        shader.GetKernelThreadGroupSizes(0, out x, out y, out z);
        Check.Equal(x * 10 + y, 42u);
        var arguments = new GraphicsBuffer(GraphicsBuffer.Target.IndirectArguments, 3, 4);
        HostArray<int> counts = new[] { 1, 1, 1 };
        arguments.SetData(counts);
        shader.DispatchIndirect(0, arguments);

        var structure = new AccelerationStructure();
        structure.Build();
        Check.Equal(structure.GetSize(), 0UL);
        Check.Fails("cannot trace rays",
                    () => new RayTracingShader().Dispatch("Main", 1, 1, 1, null));
    }
}
