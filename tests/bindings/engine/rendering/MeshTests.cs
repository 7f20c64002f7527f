using Host_Engine;
using Host_Engine.Rendering;
using Host_System.Collections.Generic;
using KR_Mono;
using static Components;

static class MeshTests
{
    static Mesh Quad()
    {
        return new Mesh
        {
            vertices = new[] { new Vector3(-1, -1, 0), new Vector3(-1, 1, 0),
                               new Vector3(1, 1, 0), new Vector3(1, -1, 0) },
            triangles = new[] { 0, 1, 2, 2, 3, 0 },
        };
    }

    static void MeshesTakeRangesBaseVerticesBuffersAndShapes()
    {
        Mesh mesh = Quad();
        var points = new List_Vector3();
        for (int i = 0; i < 8; ++i)
            points.Add(new Vector3(i, 0, 0));
        mesh.SetVertices(points, 2, 5);
        Check.Equal(mesh.vertexCount, 5);
        Check.Equal(mesh.vertices[0], new Vector3(2, 0, 0));
        Check.Fails("ArgumentOutOfRangeException: 5 elements from 6 do not lie within 8",
                    () => mesh.SetVertices(points, 6, 5));

        mesh.SetTriangles(new[] { 0, 1, 2 }, 0, true, 2);
        Check.Equal(mesh.GetIndices(0)[0], 2);
        Check.Equal(mesh.GetIndices(0, false)[0], 0);
        Check.Equal(mesh.GetBaseVertex(0), 2);
        SubMeshDescriptor run = mesh.GetSubMesh(0);
        Check.Equal(run.firstVertex, 2);
        Check.Equal(run.vertexCount, 3);
        Check.Equal(run.bounds.center, new Vector3(5, 0, 0));
        Check.That(run.ToString().Contains("Triangles"));

        mesh.SetIndexBufferParams(6, IndexFormat.UInt16);
        mesh.SetIndexBufferData(new[] { 0, 1, 2, 2, 3, 4 }, 0, 0, 6, MeshUpdateFlags.Default);
        mesh.SetSubMeshes(new[] { new SubMeshDescriptor { indexStart = 0, indexCount = 3 },
                                  new SubMeshDescriptor { indexStart = 3, indexCount = 3 } });
        Check.Equal(mesh.subMeshCount, 2);
        Check.Equal(mesh.GetIndices(1)[2], 4);
        GraphicsBuffer indices = mesh.GetIndexBuffer();
        Check.Equal(indices.count, 6);
        Check.Equal(mesh.indexFormat, IndexFormat.UInt16);

        mesh.SetVertexBufferParams(2,
            new VertexAttributeDescriptor { attribute = VertexAttribute.Position,
                                            format = VertexFormat.Float32, dimension = 3 },
            new VertexAttributeDescriptor { attribute = VertexAttribute.Color,
                                            format = VertexFormat.UNorm8, dimension = 4,
                                            stream = 1 });
        Check.Equal(mesh.vertexBufferCount, 2);
        Check.Equal(mesh.GetVertexAttributeStream(VertexAttribute.Color), 1);
        Check.Equal(mesh.GetVertexBufferStride(0), 12);
        Check.Equal(mesh.GetVertexAttributes().Length, 2);

        mesh = Quad();
        var up = new[] { Vector3.up, Vector3.up, Vector3.up, Vector3.up };
        mesh.AddBlendShapeFrame("lift", 100, up, null, null);
        Check.Equal(mesh.blendShapeCount, 1);
        Check.Equal(mesh.GetBlendShapeName(0), "lift");
        HostArray<Vector3> deltas = new Vector3[4];
        mesh.GetBlendShapeFrameVertices(0, 0, deltas, null, null);
        Check.Equal(deltas[3], Vector3.up);
        Check.Fails("weight", () => mesh.AddBlendShapeFrame("lift", 50, up, null, null));

        mesh.UploadMeshData(true);
        Check.That(!mesh.isReadable);
        Check.Fails("not readable", () => { var lost = mesh.vertices; });
        Check.Equal(mesh.vertexCount, 4);
    }

    static void RenderersAndSkinsOfferTheirSettings()
    {
        var owner = GameObject.Create("Quad");
        Add<MeshFilter>(owner).sharedMesh = Quad();
        var renderer = Add<MeshRenderer>(owner);
        renderer.sharedMaterial = new Material(Shader.Find("Unlit"));
        var block = new MaterialPropertyBlock();
        block.SetColor("_Color", Color.blue);
        renderer.SetPropertyBlock(block, 0);
        var read = new MaterialPropertyBlock();
        renderer.GetPropertyBlock(read, 0);
        Check.Equal(read.GetColor("_Color"), Color.blue);
        renderer.bounds = new Bounds(new Vector3(50, 0, 0), Vector3.one);
        Check.Equal(renderer.bounds.center, new Vector3(50, 0, 0));
        renderer.ResetBounds();
        Check.Equal(renderer.bounds.center, Vector3.zero);
        renderer.forceRenderingOff = true;
        renderer.probeAnchor = owner.transform;
        Check.Equal(renderer.probeAnchor, owner.transform);
        Check.Equal(renderer.subMeshStartIndex, 0);
        Check.That(!renderer.isPartOfStaticBatch);
        Check.That(renderer.staticBatchRootTransform == null);

        var skin = Add<SkinnedMeshRenderer>(GameObject.Create("Skin"));
        skin.sharedMesh = Quad();
        skin.sharedMesh.AddBlendShapeFrame("lift", 100, new[] { Vector3.up, Vector3.up,
                                                               Vector3.up, Vector3.up },
                                           null, null);
        skin.SetBlendShapeWeight(0, 100);
        Check.Equal(skin.GetBlendShapeWeight(0), 100f);
        Check.Fails("IndexOutOfRangeException: Index 1 is outside 1",
                    () => skin.SetBlendShapeWeight(1, 10));
        skin.quality = SkinQuality.Bone2;
        var baked = new Mesh();
        skin.BakeMesh(baked, true);
        Check.Equal(baked.vertices[0], new Vector3(-1, 0, 0));
    }

    static void BandsSpritesAndGridsFollowTheirSettings()
    {
        var line = Add<LineRenderer>(GameObject.Create("Line"));
        line.SetPositions(new[] { new Vector3(0, 0, 0), new Vector3(1, 0.01f, 0),
                                  new Vector3(2, 0, 0) });
        line.Simplify(0.1f);
        Check.Equal(line.positionCount, 2);
        line.widthCurve = AnimationCurve.Linear(0, 4, 1, 4);
        line.colorGradient = new Gradient();
        line.numCapVertices = 1000;
        Check.Equal(line.numCapVertices, 90);
        line.textureMode = LineTextureMode.Tile;
        var baked = new Mesh();
        line.BakeMesh(baked, false);
        Check.Near(baked.bounds.extents.y, 2);

        var trail = Add<TrailRenderer>(GameObject.Create("Trail"));
        trail.emitting = false;
        trail.AddPositions(new[] { new Vector3(1, 0, 0), new Vector3(2, 0, 0) });
        Check.Equal(trail.GetPosition(0), new Vector3(2, 0, 0));
        trail.autodestruct = true;
        trail.time = 0.01f;
        GameObject trailOwner = trail.gameObject;
        Check.Step(2);
        Check.That(trailOwner == null);

        var sprite = Add<SpriteRenderer>(GameObject.Create("Sprite"));
        sprite.drawMode = SpriteDrawMode.Tiled;
        sprite.tileMode = SpriteTileMode.Adaptive;
        sprite.adaptiveModeThreshold = 0.25f;
        Check.Equal(sprite.tileMode, SpriteTileMode.Adaptive);

        var grid = Add<Grid>(GameObject.Create("Grid"));
        grid.cellLayout = GridLayout.CellLayout.Isometric;
        grid.cellSwizzle = GridLayout.CellSwizzle.XZY;
        Check.Equal(grid.CellToLocalInterpolated(new Vector3(1, 1, 0)), new Vector3(0, 0, 1));
        Check.Equal(Grid.Swizzle(GridLayout.CellSwizzle.ZYX, new Vector3(1, 2, 3)),
                    new Vector3(3, 2, 1));
    }

    static void ForceFieldsReachParticlesThroughTheirModule()
    {
        var system = Add<ParticleSystem>(GameObject.Create("Particles"));
        var field = Add<ParticleForceField>(GameObject.Create("Field"));
        field.pushX = 64;
        ParticleSystem.ExternalForcesModule forces = system.externalForces;
        forces.enabled = true;
        forces.AddInfluence(field);
        Check.Equal(system.externalForces.influenceCount, 1);
        ParticleSystem.EmissionModule emission = system.emission;
        emission.enabled = false;
        ParticleSystem.MainModule main = system.main;
        main.startSpeed = 0;
        main.simulationSpace = ParticleSimulationSpace.World;
        system.Emit(1);
        Check.Step();
        HostArray<ParticleSystem.Particle> particles = new ParticleSystem.Particle[1];
        system.GetParticles(particles);
        Check.Near(particles[0].velocity.x, 1);
        Check.That(system.totalTime > 0);
        system.SetPlaybackState(system.GetPlaybackState());
    }
}
