#include "engine/render/ShadowReach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Joining two rectangles is free below this share of the screen wasted (a draw call costs more).
constexpr int64_t FreeJoinDivisor = 256;
// A receiver is drawn in pieces only when it is at least this share of the screen, and only when it
// is a few triangles (a floor, not a pile of logs): each piece draws all of it again.
constexpr int64_t MinPiecesDivisor = 16;
constexpr int64_t MaxPieceIndices = 1536;
// A plain piece smaller than this share of the screen spares fewer look-ups than its call costs, and
// a receiver whose plain pieces cover less than this share of its box is not worth cutting: measured
// with the software renderer, where a call that draws the room's floor again costs about as much as
// the look-ups of 4,000 pixels on one core and of 40,000 with its threads on many.
constexpr int64_t MinPlainPieceDivisor = 16;
constexpr int64_t MinPlainShareDivisor = 2;
// A single copy of at least this many indices is split by triangle rather than cut into pieces.
constexpr int64_t MinSplitIndices = 96;
// No more pieces than this whatever they spare.
constexpr int MaxPieces = 12;

PixelRect WholeScreen(int width, int height) { return {0, 0, width, height}; }

// Pixels around points seen through `viewProjection`, a pixel to spare on each side for rounding.
template <std::size_t N>
PixelRect Around(const std::array<glm::vec3, N>& points, const glm::mat4& viewProjection, int width, int height) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : points) {
        const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
        // Behind the camera (or on its plane) a point has no place on screen.
        if (!(clip.w > 1e-4f)) return WholeScreen(width, height);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    const glm::vec2 a = glm::clamp(glm::floor((lo * 0.5f + 0.5f) * size) - 1.0f, glm::vec2(0.0f), size);
    const glm::vec2 b = glm::clamp(glm::ceil((hi * 0.5f + 0.5f) * size) + 1.0f, glm::vec2(0.0f), size);
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
}

glm::vec3 Corner(const Bounds& box, int i) {
    return {(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z};
}

// Pixels left over when the two are drawn as the rectangle around both.
int64_t Waste(const PixelRect& a, const PixelRect& b) {
    PixelRect both = a;
    both.Add(b);
    return both.Area() - (a.Area() + b.Area() - a.Intersection(b).Area());
}

}  // namespace

PixelRect ShadowReach::OnScreen(const Bounds& world, const glm::mat4& viewProjection, int width, int height) {
    if (world.Empty()) return {};
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[static_cast<std::size_t>(i)] = Corner(world, i);
    return Around(corners, viewProjection, width, height);
}

PixelRect ShadowReach::Footprint(const Bounds& caster, float lowest, const ShadowReachView& view) {
    if (caster.Empty()) return {};
    const glm::vec3 d = view.lightDirection;
    // A light that is nearly level throws shadows any distance.
    if (!(-d.y > 1e-3f * glm::length(d))) return WholeScreen(view.width, view.height);
    const Bounds box{caster.min - glm::vec3(view.margin), caster.max + glm::vec3(view.margin)};
    const float floor = std::min(lowest, box.min.y);
    // The box's corners and where the light carries each down to the lowest receiver's height: the
    // sweep lies within them (what lies below that height has no receiver to darken).
    std::array<glm::vec3, 16> points;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 c = Corner(box, i);
        points[static_cast<std::size_t>(2 * i)] = c;
        points[static_cast<std::size_t>(2 * i + 1)] = c + d * ((c.y - floor) / -d.y);
    }
    return Around(points, view.viewProjection, view.width, view.height);
}

void ShadowReach::Update(const DrawList& list, const ShadowReachView& v) {
    float low = std::numeric_limits<float>::max();
    for (const auto batches : {list.Solid(), list.Transparent()})
        for (const DrawBatch& batch : batches)
            if (batch.key.flags & DrawReceivesShadow)
                low = std::min(low, batch.bounds.Empty() ? std::numeric_limits<float>::lowest() : batch.bounds.min.y);
    const bool same = v == view && low == lowest;
    view = v;
    lowest = low;
    rects.clear();
    casters.clear();
    next.clear();
    if (low == std::numeric_limits<float>::max()) {  // nothing receives
        held.clear();
        return;
    }
    const auto instances = list.Instances();
    std::size_t copy = 0;
    for (const DrawBatch& batch : list.Solid()) {
        if (!(batch.key.flags & DrawCastsShadow)) continue;
        const Mesh& mesh = *batch.key.mesh;
        for (uint32_t i = 0; i < batch.instanceCount; ++i, ++copy) {
            const glm::mat4& model = instances[batch.firstInstance + i].model;
            // A copy that stayed where it was under the same view keeps its rectangle.
            const bool kept = same && copy < held.size() && held[copy].mesh == &mesh &&
                              held[copy].meshVersion == mesh.Version() && held[copy].model == model;
            Bounds box;
            PixelRect rect;
            if (kept) {
                box = held[copy].box;
                rect = held[copy].rect;
            } else {
                const Bounds world = mesh.GetBounds().Transformed(model);
                rect = Footprint(world, low, view);
                if (!world.Empty()) box = {world.min - glm::vec3(view.margin), world.max + glm::vec3(view.margin)};
            }
            next.push_back({&mesh, mesh.Version(), model, rect, box});
            if (!box.Empty()) casters.push_back(box);
            Gather(rect);
        }
    }
    std::swap(held, next);
    Join();
}

void ShadowReach::Gather(const PixelRect& rect) {
    if (rect.Empty()) return;
    // Into the rectangle that wastes the fewest pixels taking it, when that is next to none (most
    // copies lie inside or beside another one: a saw's parts, a pile's logs), so that the pairwise
    // joining afterwards weighs a few rectangles, not every copy.
    const int64_t free = int64_t{view.width} * view.height / FreeJoinDivisor;
    std::size_t best = rects.size();
    int64_t bestWaste = free + 1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const int64_t w = Waste(rects[i], rect);
        if (w < bestWaste) {
            bestWaste = w;
            best = i;
        }
    }
    if (best < rects.size()) rects[best].Add(rect);
    else rects.push_back(rect);
}

void ShadowReach::Join() {
    const std::size_t stride = rects.size();
    if (stride < 2) return;
    waste.resize(stride * stride);
    auto at = [&](std::size_t i, std::size_t j) -> int64_t& { return waste[std::min(i, j) * stride + std::max(i, j)]; };
    for (std::size_t i = 0; i < stride; ++i)
        for (std::size_t j = i + 1; j < stride; ++j) at(i, j) = Waste(rects[i], rects[j]);
    const int64_t free = int64_t{view.width} * view.height / FreeJoinDivisor;
    while (rects.size() > 1) {
        const std::size_t n = rects.size();
        std::size_t bi = 0, bj = 1;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                if (at(i, j) < at(bi, bj)) bi = i, bj = j;
        if (n <= static_cast<std::size_t>(MaxRects) && at(bi, bj) > free) break;
        rects[bi].Add(rects[bj]);
        // The last rectangle takes the joined one's place (and its row of wastes).
        const std::size_t last = n - 1;
        if (bj != last) {
            rects[bj] = rects[last];
            for (std::size_t k = 0; k < last; ++k)
                if (k != bj) at(bj, k) = at(last, k);
        }
        rects.pop_back();
        for (std::size_t k = 0; k < last; ++k)
            if (k != bi) at(bi, k) = Waste(rects[bi], rects[k]);
    }
}

glm::vec2 ShadowReach::Slant() const {
    const glm::vec3 d = view.lightDirection;
    return -d.y > 0.0f ? glm::vec2(d.x, d.z) / -d.y : glm::vec2(0.0f);
}

bool ShadowReach::Reaches(const Bounds& caster, const Bounds& receiver, const glm::vec2& slant) {
    if (caster.Empty() || receiver.Empty()) return false;
    // A receiver's point p lies in the caster's shadow when p + s * (slant, 1) is in the caster's
    // box for some height s >= 0 above it; over the receiver's box, s runs from the caster's foot
    // above the receiver's top to the caster's top above the receiver's foot.
    float s0 = std::max(0.0f, caster.min.y - receiver.max.y);
    float s1 = caster.max.y - receiver.min.y;
    if (s1 < 0.0f) return false;
    // And p's floor plan minus the caster's must hold s * slant; a hair to spare for rounding.
    constexpr float Spare = 1e-4f;
    const glm::vec2 lo = glm::vec2(receiver.min.x - caster.max.x, receiver.min.z - caster.max.z) - Spare;
    const glm::vec2 hi = glm::vec2(receiver.max.x - caster.min.x, receiver.max.z - caster.min.z) + Spare;
    for (int k = 0; k < 2; ++k) {
        if (std::abs(slant[k]) < 1e-6f) {
            if (lo[k] > 0.0f || hi[k] < 0.0f) return false;
            continue;
        }
        float t0 = lo[k] / slant[k], t1 = hi[k] / slant[k];
        if (t0 > t1) std::swap(t0, t1);
        s0 = std::max(s0, t0);
        s1 = std::min(s1, t1);
        if (s0 > s1) return false;
    }
    return true;
}

ShadowReach::Lookup ShadowReach::For(const DrawBatch& batch, bool canSplit, std::vector<Piece>& pieces) {
    pieces.clear();
    if (!(batch.key.flags & DrawReceivesShadow) || rects.empty()) return Lookup::None;
    const PixelRect screen = WholeScreen(view.width, view.height);
    const PixelRect box =
        batch.bounds.Empty() ? screen : OnScreen(batch.bounds, view.viewProjection, view.width, view.height);
    meeting.clear();
    for (const PixelRect& r : rects)
        if (const PixelRect part = r.Intersection(box); !part.Empty()) meeting.push_back(part);
    if (meeting.empty()) return Lookup::None;
    const int64_t indices =
        int64_t{batch.instanceCount} * batch.key.mesh->GetSubMesh(static_cast<int>(batch.key.subMesh)).indexCount;
    if (!canSplit || box.Area() * MinPiecesDivisor < screen.Area()) return Lookup::Whole;
    // A light nearly level has no slant to sort triangles by.
    const glm::vec3 d = view.lightDirection;
    const bool level = !(-d.y > 1e-3f * glm::length(d));
    if (batch.instanceCount == 1 && indices >= MinSplitIndices && !level) return Lookup::Split;
    if (indices > MaxPieceIndices) return Lookup::Whole;
    Cut(box, meeting, pieces, cutScratch);
    // A plain piece too small to pay for its draw call is drawn with shadows (the same colours).
    int64_t plain = 0;
    for (Piece& piece : pieces) {
        if (!piece.shadowed && piece.rect.Area() * MinPlainPieceDivisor < screen.Area()) piece.shadowed = true;
        if (!piece.shadowed) plain += piece.rect.Area();
    }
    if (pieces.size() > static_cast<std::size_t>(MaxPieces) || plain * MinPlainShareDivisor < box.Area()) {
        pieces.clear();
        return Lookup::Whole;
    }
    return Lookup::Pieces;
}

void ShadowReach::Cut(const PixelRect& box, std::span<const PixelRect> inside, std::vector<Piece>& pieces,
                      CutScratch& scratch) {
    pieces.clear();
    if (box.Empty()) return;
    // Band edges: wherever a rectangle starts or ends.
    std::vector<int>& edges = scratch.edges;
    edges.assign({box.y0, box.y1});
    for (const PixelRect& r : inside) {
        edges.push_back(std::clamp(r.y0, box.y0, box.y1));
        edges.push_back(std::clamp(r.y1, box.y0, box.y1));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>>& spans = scratch.spans;
    std::vector<std::size_t>& open = scratch.open;
    std::vector<std::size_t>& next = scratch.next;
    open.clear();
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int y0 = edges[e], y1 = edges[e + 1];
        spans.clear();
        for (const PixelRect& r : inside)
            if (r.y0 <= y0 && r.y1 >= y1 && r.x0 < r.x1)
                spans.emplace_back(std::max(r.x0, box.x0), std::min(r.x1, box.x1));
        std::sort(spans.begin(), spans.end());
        next.clear();
        auto add = [&](int x0, int x1, bool shadowed) {
            if (x0 >= x1) return;
            // The same span in the band below grows up into this one.
            for (std::size_t i : open) {
                Piece& p = pieces[i];
                if (p.rect.x0 == x0 && p.rect.x1 == x1 && p.shadowed == shadowed) {
                    p.rect.y1 = y1;
                    next.push_back(i);
                    return;
                }
            }
            next.push_back(pieces.size());
            pieces.push_back({{x0, y0, x1, y1}, shadowed});
        };
        int x = box.x0;
        for (std::size_t k = 0; k < spans.size();) {
            const int start = spans[k].first;
            int end = spans[k].second;
            for (++k; k < spans.size() && spans[k].first <= end; ++k) end = std::max(end, spans[k].second);
            add(x, start, false);
            add(start, end, true);
            x = end;
        }
        add(x, box.x1, false);
        std::swap(open, next);
    }
}

}  // namespace engine
