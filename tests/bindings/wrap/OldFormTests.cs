using System;
using Host_Engine;
using Host_System.Collections.Generic;

/// <summary>What a script compiled against an earlier mirror does with struct properties and
/// indexers, checked through today's mirror on the same objects.</summary>
static class OldFormTests
{
    static Vector3 AsVector(float[] values) => new Vector3(values[0], values[1], values[2]);

    static void StructPropertiesTakeAndGiveTheirValues()
    {
        // Using the transform registers its calls before the old ones are compiled.
        Transform transform = GameObject.Create("old forms").transform;
        int handle = transform.HostHandle;

        PreviousForms.SetPosition(handle, 1, 2, 3);
        Check.Equal(transform.position, new Vector3(1, 2, 3));
        transform.position = new Vector3(4, -5, 6);
        Check.Equal(AsVector(PreviousForms.Position(handle)), new Vector3(4, -5, 6));

        PreviousForms.SetRotation(handle, 0.5f, -0.5f, 0.5f, 0.5f);
        Check.Equal(transform.rotation, new Quaternion(0.5f, -0.5f, 0.5f, 0.5f));
        transform.rotation = new Quaternion(0, 0, 0.6f, 0.8f);
        float[] rotation = PreviousForms.Rotation(handle);
        Check.Equal(new Quaternion(rotation[0], rotation[1], rotation[2], rotation[3]),
                    transform.rotation);
    }

    static void StructIndexersTakeAndGiveTheirValues()
    {
        var points = new List_Vector3();
        points.Add(Vector3.zero);
        points.Add(Vector3.zero);
        PreviousForms.SetPoint(points.HostHandle, 1, 7, 8, 9);
        Check.Equal(points[1], new Vector3(7, 8, 9));
        Check.Equal(points[0], Vector3.zero);
        points[0] = new Vector3(-1, -2, -3);
        Check.Equal(AsVector(PreviousForms.Point(points.HostHandle, 0)), new Vector3(-1, -2, -3));

        // Too large for registers: the struct travels on the stack.
        var matrices = new List_Matrix4x4();
        matrices.Add(Matrix4x4.identity);
        PreviousForms.SetCountingMatrix(matrices.HostHandle, 0, 1);
        Matrix4x4 stored = matrices[0];
        Check.Equal(stored.m00, 1f);
        Check.Equal(stored.m30, 4f);
        Check.Equal(stored.m01, 5f);
        Check.Equal(stored.m33, 16f);
        matrices[0] = Matrix4x4.identity;
        float[] read = PreviousForms.Matrix(matrices.HostHandle, 0);
        for (int i = 0; i < 16; i++)
            Check.Equal(read[i], i % 5 == 0 ? 1f : 0f);
    }

    static void SettersByAddressAreRefused()
    {
        Transform transform = GameObject.Create("intermediate forms").transform;
        transform.position = new Vector3(1, 2, 3);
        Check.Fails("S_position_Impl2864301616(int,Host_Engine.Vector3&)",
            () => Refused(() => IntermediateForms.SetPosition(transform.HostHandle, 4, 5, 6)));
        Refused(() => IntermediateForms.SetPosition(transform.HostHandle, 4, 5, 6));
        Check.Equal(Check.TakeFailures(), "");
        Check.Equal(transform.position, new Vector3(1, 2, 3));

        var matrices = new List_Matrix4x4();
        matrices.Add(Matrix4x4.identity);
        Check.Fails("SetItem_Impl479167779(int,int,Host_Engine.Matrix4x4&)",
            () => Refused(() => IntermediateForms.SetMatrix(matrices.HostHandle, 0, 2)));
        Check.Equal(matrices[0], Matrix4x4.identity);
    }

    static void Refused(Action call)
    {
        Check.Throws<InvalidOperationException>("The host refuses this call", call);
    }
}
