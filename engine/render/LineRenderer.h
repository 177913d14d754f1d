#pragma once
// A flat-coloured ribbon through a list of points (a path, a lane). The ribbon turns to face the
// camera, or lies flat facing up (paint on the floor). Unlit: it shows its colour as it is.
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/ComponentList.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class LineFacing { Camera, Up };

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> positions;
    float width = 0.1f;  // metres
    glm::vec4 color{1.0f};
    bool loop = false;        // join the last point back to the first
    bool worldSpace = true;   // positions are world points, else points of this object
    LineFacing facing = LineFacing::Camera;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; existing ones keep their places.
    void SetPositionCount(int count);
    void SetPosition(int index, const glm::vec3& position);  // an index out of range is logged and ignored
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::span<const glm::vec3> points) { positions.assign(points.begin(), points.end()); }

    // The ribbon as a triangle strip turned into a mesh, seen from `viewPoint` (world); two vertices
    // per point, widened at corners so the ribbon keeps its width.
    MeshData BuildRibbon(const glm::vec3& viewPoint) const;
    // The ribbon mesh kept for drawing, rebuilt only when the line or the view changed.
    const std::shared_ptr<Mesh>& Ribbon(const glm::vec3& viewPoint);

    void OnEnabled() override { membership.Join(*this); }
    void OnDisabled() override { membership.Leave(); }

    static std::span<const ListedComponent<LineRenderer>> All() { return ComponentList<LineRenderer>::Global().Items(); }

private:
    ListMembership<LineRenderer> membership;
    std::shared_ptr<Mesh> ribbon;
    std::vector<glm::vec3> builtPositions;
    glm::vec3 builtView{0.0f};
    glm::mat4 builtMatrix{1.0f};
    float builtWidth = -1.0f;
    bool builtLoop = false;
    LineFacing builtFacing = LineFacing::Camera;
};

}  // namespace engine
