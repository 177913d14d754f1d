#pragma once
// A small text format for meshes that are not built in. One statement per line; '#' starts a
// comment; numbers are separated by spaces.
//
//   v x y z        a vertex position (vertices are numbered from 0 in the order given)
//   n x y z        a normal; one per vertex, or none at all (then every face is shaded flat)
//   t u v          first texture channel; one per vertex, or none (zeros)
//   t2 u v         second texture channel; one per vertex, or none (a copy of the first)
//   f a b c [d]    a triangle or a quad, by vertex number; the normal by the right-hand rule,
//                  cross(b - a, c - a), points out of the surface
//   part           the faces that follow form the next sub-mesh (the next material)
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// On a mistake returns nothing and fills `error` as "<source>:<line>: <what is wrong>".
std::shared_ptr<Mesh> ParseMeshText(std::string_view text, const std::string& source, std::string& error);
std::shared_ptr<Mesh> LoadMeshFile(const std::string& path, std::string& error);
// The mesh in the same format (normals and both channels written out).
std::string MeshToText(const Mesh& mesh);

}  // namespace engine
