#pragma once
// The built-in shapes, centred on the origin. Unit sizes (so a transform's scale gives the size in
// metres): cube 1 m; sphere 1 m across; cylinder and cone 1 m across and 1 m tall (base at y -0.5);
// capsule 1 m across and 2 m tall; plane 1 m square in XZ facing +Y; torus lying flat, 1 m across
// its centre line; saw blade 1 m across its tooth tips, flat in XZ. Curved surfaces are smooth,
// edges and caps sharp. Both texture channels start equal.
#include "engine/render/Mesh.h"

namespace engine::Primitives {

MeshData Cube();
// Segment counts keep silhouettes round at phone sizes while vertex work stays small (software
// drivers shade vertices on one thread).
MeshData Sphere(int segments = 20, int rings = 10);
MeshData Cylinder(int segments = 16);
MeshData Capsule(int segments = 16, int capRings = 4);
MeshData Cone(int segments = 16);
// cellsX x cellsZ quads with their own vertices (so each cell's texture coordinates can differ).
MeshData Plane(int cellsX = 1, int cellsZ = 1);
MeshData Torus(float tubeRadius = 0.1f, int segments = 24, int tubeSegments = 8);
// Sub-mesh 0 is the disc, sub-mesh 1 the teeth (usually an emissive accent).
MeshData SawBlade(int teeth = 16, float toothDepth = 0.12f, float thickness = 0.05f);

}  // namespace engine::Primitives
