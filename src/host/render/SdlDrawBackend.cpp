/*
 * Draws a list of commands through an SDL renderer, one by one or by way of layer textures that
 * hold what has stopped changing. In the layered way Compare matches the list with the last one,
 * ChooseCached hands out roles when that calls for it, stale layers are redrawn and sorted into
 * tiles, and then tiles, pinned and lifted commands go to the target. These steps share m_Seen,
 * whose entries match the commands by index, so Compare has to run first on the same list. When
 * layers cannot be made or are chosen again too often, the commands are drawn in plain list order.
 */
#include "host/render/SdlDrawBackend.h"

#include "host/Console.h"
#include "host/render/DrawList.h"
#include "host/render/UiTexture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace brumbix::host {

namespace {

// Frames a texture may go undrawn before its copy is freed (a minute at 60 frames per second).
constexpr std::uint64_t kUnusedFrames = 3600;

// Frames a live command must stay the same before the layer is drawn again to take it in: a fifth of a
// second, so that what moves all the time stays live and the layer is not redrawn every frame.
constexpr std::uint16_t kSettledFrames = 10;

// Frames over which the backend counts how often it chose the layers again, and how many choices in
// them send it to drawing every command for the next span.
constexpr int kSpanFrames = 30;
// The limit must be passed, not met: four choices in a span keep the layers, a fifth turns them
// off for the next one.
constexpr int kSpanChoices = 4;

// The layer is copied in tiles of this many pixels a side, left out where it is clear and copied without
// blending where it is opaque: most of the screen is one or the other.
constexpr int kTile = 16;

// The layer's colour is already multiplied by its alpha.
SDL_BlendMode PremultipliedBlend() {
    // Ordinary blending onto a clear layer stores a colour of 200 at half alpha as 100. Taking the
    // source at full weight adds that 100 to half of what lies below; weighting it by alpha again
    // would halve it to 50 and darken soft edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The first pixel whose centre lies at or past the edge, as a GPU rasterises it.
int FirstPixel(float edge) {
    // An edge at 10.5 gives pixel 10, whose centre lies on it, and 10.6 gives 11. Quads that share
    // an edge get the same answer for it, so their rectangles neither overlap nor leave a gap.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

int Texel(float coordinate, int size) {
    return static_cast<int>(std::lround(coordinate * static_cast<float>(size)));
}

// Six indices as DrawList::AddQuad writes them (0 1 2, 0 2 3) for an upright quad of one colour whose
// texture runs left to right and top to bottom: its texels and the pixels it covers.
bool UprightQuad(const std::vector<SDL_Vertex>& vertices, const int* index, SDL_Texture& texture,
                 SDL_Rect& source, SDL_Rect& target, SDL_Color& colour) {
    const int b = index[0];
    // Both triangles must use the four vertices that start at the first index, and these must
    // exist before one of them is read.
    if (index[1] != b + 1 || index[2] != b + 2 || index[3] != b || index[4] != b + 2 || index[5] != b + 3 ||
        b < 0 || static_cast<std::size_t>(b) + 4 > vertices.size()) {
        return false;
    }
    const SDL_Vertex* v = vertices.data() + b;
    // Corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (in y down: 1 is above 0).
    const bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                         v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y &&
                         v[0].tex_coord.x == v[1].tex_coord.x && v[2].tex_coord.x == v[3].tex_coord.x &&
                         v[1].tex_coord.y == v[2].tex_coord.y && v[0].tex_coord.y == v[3].tex_coord.y;
    if (!upright || !SameColour(v[0].color, v[1].color) || !SameColour(v[0].color, v[2].color) ||
        !SameColour(v[0].color, v[3].color)) {
        return false;
    }
    const float left = std::min(v[0].position.x, v[2].position.x);
    const float right = std::max(v[0].position.x, v[2].position.x);
    const float top = std::min(v[0].position.y, v[1].position.y);
    const float bottom = std::max(v[0].position.y, v[1].position.y);
    const SDL_Vertex& topLeft = v[0].position.y < v[1].position.y ? v[0] : v[1];
    const SDL_Vertex& topRight = v[0].position.y < v[1].position.y ? v[3] : v[2];
    const SDL_Vertex& bottomLeft = v[0].position.y < v[1].position.y ? v[1] : v[0];
    // The corner names follow the vertex index, not the screen: with vertex 0 at x 20 and vertex 2
    // at x 10, topRight lies on the left of the screen, so u0 comes from there.
    const bool leftToRight = v[0].position.x < v[2].position.x;
    const float u0 = leftToRight ? topLeft.tex_coord.x : topRight.tex_coord.x;
    const float u1 = leftToRight ? topRight.tex_coord.x : topLeft.tex_coord.x;
    const float v0 = topLeft.tex_coord.y;
    const float v1 = bottomLeft.tex_coord.y;
    // A plain copy cannot mirror, and a quad whose corners share one texel has no area to copy;
    // both are refused here and drawn as triangles.
    if (u1 <= u0 || v1 <= v0) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    source.x = Texel(u0, width);
    source.y = Texel(v0, height);
    source.w = Texel(u1, width) - source.x;
    source.h = Texel(v1, height) - source.y;
    target.x = FirstPixel(left);
    target.y = FirstPixel(top);
    // The size is the difference of two rounded edges: 10.5 to 12.6 covers pixels 10 to 12, a
    // width of 3. A thin quad may come out 0 wide and still return true.
    target.w = FirstPixel(right) - target.x;
    target.h = FirstPixel(bottom) - target.y;
    colour = v[0].color;
    return true;
}

} // namespace

SdlDrawBackend::Box SdlDrawBackend::Clipped(const Box& box, const SDL_Rect& clip) {
    return {std::max(box.left, static_cast<float>(clip.x)), std::max(box.top, static_cast<float>(clip.y)),
            std::min(box.right, static_cast<float>(clip.x + clip.w)),
            std::min(box.bottom, static_cast<float>(clip.y + clip.h))};
}

// Boxes that only touch do not overlap: 0 to 10 and 10 to 20 share no area. Covered widens one box
// by a pixel first, so there touching counts.
bool SdlDrawBackend::Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

SdlDrawBackend::SdlDrawBackend(SDL_Renderer& renderer, Layer layer) : m_Renderer(renderer) {
    m_Textures.reserve(64);
    SDL_RendererInfo info;
    m_Software = SDL_GetRendererInfo(&m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer has no premultiplied blending, and screenshots must come out as they always did.
    m_Layered = layer == Layer::Auto && !m_Software && SDL_RenderTargetSupported(&m_Renderer) == SDL_TRUE;
}

// SDL_DestroyRenderer frees the renderer's textures itself, so this object has to go before the
// renderer does.
SdlDrawBackend::~SdlDrawBackend() {
    for (auto& [id, entry] : m_Textures) {
        SDL_DestroyTexture(entry.texture);
    }
    DropLayers();
}

// Finds the copy of a UiTexture by its id, makes it on first use and uploads the pixels again when
// the revision differs. m_Textures keeps ownership and DropUnused may free the copy, so the
// pointer is for use at once. A failure leaves no entry behind, so the next draw tries again.
SDL_Texture* SdlDrawBackend::TextureFor(const UiTexture& texture) {
    auto found = m_Textures.find(texture.Id());
    if (found == m_Textures.end()) {
        SDL_Texture* made = SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              texture.Width(), texture.Height());
        if (made == nullptr) {
            ConsolePrint(ConsoleLevel::Error, std::string("Cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(made, nullptr, texture.Surface()->pixels, texture.Surface()->pitch);
        found = m_Textures.emplace(texture.Id(), Entry{made, texture.Revision(), m_Frame}).first;
    } else if (found->second.revision != texture.Revision()) {
        SDL_UpdateTexture(found->second.texture, nullptr, texture.Surface()->pixels,
                          texture.Surface()->pitch);
        found->second.revision = texture.Revision();
    }
    found->second.lastFrame = m_Frame;
    return found->second.texture;
}

void SdlDrawBackend::Draw(const DrawList& list) {
    ++m_Frame;
    // Commands without a texture blend by the renderer's mode, textured ones by the mode set on
    // their texture.
    SDL_SetRenderDrawBlendMode(&m_Renderer, SDL_BLENDMODE_BLEND);
    if (m_Layered) {
        DrawLayered(list);
    } else {
        DrawCommands(list, Which::All);
    }
    if (m_Frame % 600 == 0) {
        DropUnused();
    }
}

// Draws the commands of one role in list order. Which::All does not look at m_Seen, so it also
// works where Compare has not run; the other values need m_Seen to describe this very list. The
// layer number picks among cached and pinned commands and is ignored for lifted ones.
void SdlDrawBackend::DrawCommands(const DrawList& list, Which which, int layer) {
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    const auto& commands = list.Commands();
    bool clipped = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (command.indexCount == 0) {
            continue;
        }
        if (which != Which::All && (m_Seen[i].role != (which == Which::Lifted   ? Role::Lifted
                                                       : which == Which::Cached ? Role::Cached
                                                                                : Role::Pinned) ||
                                    (which != Which::Lifted && m_Seen[i].layer != layer))) {
            continue;
        }
        if (command.clipped) {
            SDL_RenderSetClipRect(&m_Renderer, &command.clip);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(&m_Renderer, nullptr);
            clipped = false;
        }
        SDL_Texture* texture = command.texture != nullptr ? TextureFor(*command.texture) : nullptr;
        if (command.texture != nullptr && texture == nullptr) {
            continue;
        }
        if (m_Software && texture != nullptr) {
            DrawRun(texture, list, command);
        } else {
            SDL_RenderGeometry(&m_Renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data() + command.firstIndex, command.indexCount);
        }
    }
    if (clipped) {
        SDL_RenderSetClipRect(&m_Renderer, nullptr);
    }
}

// Brings stale layers up to date, then builds the frame from the bottom up. For cached A, pinned
// B, cached C and lifted D this draws layer 0 with A, then B, then layer 1 with C, then D.
void SdlDrawBackend::DrawLayered(const DrawList& list) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(&m_Renderer, &viewport);
    bool settled = false;
    // This comes before the early returns, so that the next frame is compared with the list drawn
    // last.
    const bool sameShape = Compare(list, settled);
    if (viewport.w <= 0 || viewport.h <= 0) {
        DrawCommands(list, Which::All);
        return;
    }
    // Choosing again redraws the layers; when that happens on many frames (everything moves), the
    // commands are drawn as they come for a while.
    if (++m_SpanFrames == kSpanFrames) {
        // The span is judged before this frame is counted, so a choice made now goes to the next
        // span. Counting goes on while drawing directly, which is how the layers come back once a
        // span holds four choices or fewer.
        m_Direct = m_SpanChoices > kSpanChoices;
        m_SpanFrames = 0;
        m_SpanChoices = 0;
    }
    m_SpanChoices += !sameShape || settled ? 1 : 0;
    if (m_Direct) {
        // Every command counts as live, so that only what settles counts as a choice. The textures stay,
        // to be chosen afresh after.
        for (Seen& seen : m_Seen) {
            seen.role = Role::Lifted;
        }
        m_ChooseNext = true;
        DrawCommands(list, Which::All);
        return;
    }
    if (!sameShape || settled || m_ChooseNext || viewport.w != m_LayerWidth || viewport.h != m_LayerHeight) {
        m_ChooseNext = false;
        if (viewport.w != m_LayerWidth || viewport.h != m_LayerHeight) {
            // DropLayers sets the layer count to zero, so it has to come before ChooseCached,
            // which sets the count anew.
            DropLayers();
            m_LayerWidth = viewport.w;
            m_LayerHeight = viewport.h;
        }
        ChooseCached(list);
        for (LayerTexture& layer : m_Layers) {
            layer.valid = false;
        }
    }
    SDL_Texture* target = nullptr;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    bool away = false;
    for (int k = 0; k < m_LayerCount; ++k) {
        LayerTexture& layer = m_Layers[static_cast<std::size_t>(k)];
        if (layer.valid) {
            continue;
        }
        // On failure the layers are gone and m_Layered is off, so this frame is drawn whole on the
        // caller's target and later ones skip the layers altogether.
        if (!MakeLayer(layer)) {
            if (away) {
                SDL_SetRenderTarget(&m_Renderer, target);
                SDL_RenderSetViewport(&m_Renderer, &viewport);
                SDL_SetRenderDrawColor(&m_Renderer, r, g, b, a);
            }
            DrawCommands(list, Which::All);
            return;
        }
        if (!away) {
            // Saved once, before the first switch, as from then on the current target is a layer.
            // Clearing uses the draw colour and a change of target changes the viewport, so all
            // three are put back afterwards.
            target = SDL_GetRenderTarget(&m_Renderer);
            SDL_GetRenderDrawColor(&m_Renderer, &r, &g, &b, &a);
            away = true;
        }
        SDL_SetRenderTarget(&m_Renderer, layer.texture);
        SDL_SetRenderDrawColor(&m_Renderer, 0, 0, 0, 0);
        SDL_RenderClear(&m_Renderer);
        DrawCommands(list, Which::Cached, k);
        // This reads pixels from the current target, so it has to come before the target changes.
        SortTiles(layer);
        layer.valid = true;
        ++m_LayerRedraws;
    }
    if (away) {
        SDL_SetRenderTarget(&m_Renderer, target);
        SDL_RenderSetViewport(&m_Renderer, &viewport);
        SDL_SetRenderDrawColor(&m_Renderer, r, g, b, a);
    }
    for (int k = 0; k < m_LayerCount; ++k) {
        const LayerTexture& layer = m_Layers[static_cast<std::size_t>(k)];
        DrawTiles(layer, layer.opaque, SDL_BLENDMODE_NONE);
        DrawTiles(layer, layer.blend, PremultipliedBlend());
        DrawCommands(list, Which::Pinned, k);
    }
    DrawCommands(list, Which::Lifted);
}

// Matches commands with the last list by position, so after an insertion each later command is
// compared with what its neighbour was. quiet is 0 on the frame of a change and 10 on the tenth
// unchanged frame after it. settled also comes back true when a cached command changed, since both
// cases call for a new choice.
bool SdlDrawBackend::Compare(const DrawList& list, bool& settled) {
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    const auto& commands = list.Commands();
    const std::size_t before = m_Seen.size();
    bool holds = before == commands.size();
    m_Seen.resize(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        Seen now;
        now.textureId = command.texture != nullptr ? command.texture->Id() : 0;
        now.revision = command.texture != nullptr ? command.texture->Revision() : 0;
        now.clip = command.clipped ? command.clip : SDL_Rect{};
        now.clipped = command.clipped;
        now.firstIndex = command.firstIndex;
        now.indexCount = command.indexCount;
        int low = command.indexCount > 0 ? indices[command.firstIndex] : 0;
        int high = low - 1;
        for (int k = 0; k < command.indexCount; ++k) {
            low = std::min(low, indices[command.firstIndex + k]);
            high = std::max(high, indices[command.firstIndex + k]);
        }
        now.firstVertex = low;
        now.vertexCount = high - low + 1;
        Seen& seen = m_Seen[i];
        bool same = i < before && seen.textureId == now.textureId && seen.revision == now.revision &&
                    seen.clipped == now.clipped && SDL_RectEquals(&seen.clip, &now.clip) &&
                    seen.indexCount == now.indexCount && seen.vertexCount == now.vertexCount;
        // Indices are compared relative to the lowest one, so a command may shift within the list
        // and still match: 8 9 10 8 10 11 and 12 13 14 12 14 15 both read 0 1 2 0 2 3.
        for (int k = 0; same && k < now.indexCount; ++k) {
            same = indices[now.firstIndex + k] - now.firstVertex ==
                   m_LastIndices[seen.firstIndex + k] - seen.firstVertex;
        }
        same =
            same && (now.vertexCount == 0 ||
                     std::memcmp(vertices.data() + now.firstVertex, m_LastVertices.data() + seen.firstVertex,
                                 sizeof(SDL_Vertex) * static_cast<std::size_t>(now.vertexCount)) == 0);
        now.quiet = same ? static_cast<std::uint16_t>(std::min<int>(seen.quiet + 1, 0xFFFF)) : 0;
        now.role = seen.role;
        now.layer = seen.layer;
        // A kept command that changed goes live at the next choice, which is now: what changed once
        // may change again, and a layer redrawn every frame would cost more than drawing it live.
        if (!same && seen.role == Role::Cached && seen.layer < m_LayerCount) {
            settled = true;
        }
        // Equal, not at least: a live command asks for a new choice once, on the frame it reaches
        // the mark, and not on each quiet frame after it.
        if (same && seen.role != Role::Cached && now.quiet == kSettledFrames) {
            settled = true;
        }
        seen = now;
    }
    // Replaced only now, as the loop above still reads the old vertices and indices.
    m_LastVertices.assign(vertices.begin(), vertices.end());
    m_LastIndices.assign(indices.begin(), indices.end());
    return holds;
}

// Works in three passes over m_Seen: commands that changed lately start as Lifted and the rest as
// Cached, then the lifted ones that something covers are given another role, then the layers are
// numbered.
void SdlDrawBackend::ChooseCached(const DrawList& list) {
    const auto& vertices = list.Vertices();
    m_Boxes.resize(m_Seen.size());
    for (std::size_t i = 0; i < m_Seen.size(); ++i) {
        const Seen& seen = m_Seen[i];
        Box box{0.0f, 0.0f, -1.0f, -1.0f};
        for (int v = seen.firstVertex; v < seen.firstVertex + seen.vertexCount; ++v) {
            const SDL_FPoint& p = vertices[static_cast<std::size_t>(v)].position;
            if (v == seen.firstVertex) {
                box = {p.x, p.y, p.x, p.y};
            }
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                   std::max(box.bottom, p.y)};
        }
        m_Boxes[i] = seen.clipped ? Clipped(box, seen.clip) : box;
        m_Seen[i].role = seen.indexCount > 0 && seen.quiet < kSettledFrames ? Role::Lifted : Role::Cached;
    }
    // From the top down: a live command goes on top of everything when nothing above it covers it, else
    // it stays in its place between two layers while there are layers to spare, else it goes into one.
    // Live commands side by side, or with nothing cached above them, need no layer of their own.
    int layers = 1;
    bool cachedAbove = false;
    // Covered skips lifted commands, so the roles above have to be final before a command is
    // judged; hence the walk from the top.
    for (std::size_t i = m_Seen.size(); i-- > 0;) {
        Seen& seen = m_Seen[i];
        if (seen.role == Role::Lifted && Covered(list, i)) {
            if (!cachedAbove) {
                seen.role = Role::Pinned;
            } else if (layers < kMaxLayers) {
                seen.role = Role::Pinned;
                ++layers;
            } else {
                // If it goes on changing there, Compare asks for a new choice on each change, and
                // enough of those send the drawing to the direct way.
                seen.role = Role::Cached;
            }
        }
        if (seen.role == Role::Pinned) {
            cachedAbove = false;
        } else if (seen.role == Role::Cached && seen.indexCount > 0) {
            cachedAbove = true;
        }
    }
    int layer = 0;
    bool afterPin = false;
    for (Seen& seen : m_Seen) {
        if (seen.role == Role::Cached && afterPin) {
            ++layer;
            afterPin = false;
        }
        afterPin = afterPin || seen.role == Role::Pinned;
        seen.layer = static_cast<std::uint8_t>(layer);
    }
    m_LayerCount = layer + 1;
}

bool SdlDrawBackend::Covered(const DrawList& list, std::size_t live) const {
    // A pixel more all round: the edge pixels a rasteriser rounds either way.
    const Box& own = m_Boxes[live];
    const Box box{own.left - 1.0f, own.top - 1.0f, own.right + 1.0f, own.bottom + 1.0f};
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (std::size_t j = live + 1; j < m_Seen.size(); ++j) {
        const Seen& seen = m_Seen[j];
        if (seen.role == Role::Lifted || !Overlap(box, m_Boxes[j])) {
            continue;
        }
        // The command's box alone would be too coarse: four thin strips round a panel have a box
        // that takes in the middle, yet no triangle lies there. Each triangle is still judged by
        // its own box, so the answer errs towards covered.
        for (int k = 0; k + 2 < seen.indexCount; k += 3) {
            const SDL_FPoint& a = vertices[static_cast<std::size_t>(indices[seen.firstIndex + k])].position;
            const SDL_FPoint& b =
                vertices[static_cast<std::size_t>(indices[seen.firstIndex + k + 1])].position;
            const SDL_FPoint& c =
                vertices[static_cast<std::size_t>(indices[seen.firstIndex + k + 2])].position;
            Box triangle{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                         std::max({a.y, b.y, c.y})};
            if (seen.clipped) {
                triangle = Clipped(triangle, seen.clip);
            }
            if (Overlap(box, triangle)) {
                return true;
            }
        }
    }
    return false;
}

// Fills layer.opaque and layer.blend with quads for all but the clear tiles, which need no copy.
// Tiles at the right and bottom edges are cut to the layer's size.
void SdlDrawBackend::SortTiles(LayerTexture& layer) {
    const int width = m_LayerWidth;
    const int height = m_LayerHeight;
    layer.opaque.clear();
    layer.blend.clear();
    // A band of tiles at a time, so that the copy in memory stays small.
    m_LayerPixels.resize(static_cast<std::size_t>(width) * kTile);
    enum Kind { Clear, Opaque, Blend };
    const auto kindOf = [&](int x0, int y0, int x1, int y1) {
        bool anyClear = false;
        bool anyOpaque = false;
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t* row = m_LayerPixels.data() + static_cast<std::size_t>(y - y0) * width;
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t alpha = row[x] >> 24;
                anyClear = anyClear || alpha == 0;
                anyOpaque = anyOpaque || alpha == 255;
                if ((alpha != 0 && alpha != 255) || (anyClear && anyOpaque)) {
                    return Blend;
                }
            }
        }
        return anyOpaque ? Opaque : Clear;
    };
    for (int y0 = 0; y0 < height; y0 += kTile) {
        const int y1 = std::min(height, y0 + kTile);
        const SDL_Rect band{0, y0, width, y1 - y0};
        if (SDL_RenderReadPixels(&m_Renderer, &band, SDL_PIXELFORMAT_ARGB8888, m_LayerPixels.data(),
                                 width * 4) != 0) {
            // Blending gives the right picture for clear and opaque pixels too, only at a higher
            // cost, so a band that cannot be read goes in whole.
            AddTile(layer.blend, 0, y0, width, y1 - y0);
            continue;
        }
        // Tiles of a kind side by side go as one quad.
        int runStart = 0;
        Kind runKind = Clear;
        // The loop takes one step past the right edge to close the last run. At a width of 40,
        // tiles opaque, opaque, blend give an opaque quad from 0 to 32 when x0 is 32, and a blend
        // quad from 32 to 40 when x0 is 48.
        for (int x0 = 0;; x0 += kTile) {
            const bool end = x0 >= width;
            const Kind kind = end ? Clear : kindOf(x0, y0, std::min(width, x0 + kTile), y1);
            if (end || kind != runKind) {
                if (runKind != Clear) {
                    AddTile(runKind == Opaque ? layer.opaque : layer.blend, runStart, y0,
                            std::min(width, x0) - runStart, y1 - y0);
                }
                runStart = x0;
                runKind = kind;
            }
            if (end) {
                break;
            }
        }
    }
}

// Adds one quad as four corners going round from the top left. Position and texture coordinate
// name the same pixel, and white leaves the colour as it is, so the layer is copied one to one.
void SdlDrawBackend::AddTile(std::vector<SDL_Vertex>& tiles, int x, int y, int width, int height) const {
    const float w = static_cast<float>(m_LayerWidth);
    const float h = static_cast<float>(m_LayerHeight);
    const auto corner = [&](int px, int py) {
        const float fx = static_cast<float>(px);
        const float fy = static_cast<float>(py);
        return SDL_Vertex{{fx, fy}, {255, 255, 255, 255}, {fx / w, fy / h}};
    };
    tiles.push_back(corner(x, y));
    tiles.push_back(corner(x + width, y));
    tiles.push_back(corner(x + width, y + height));
    tiles.push_back(corner(x, y + height));
}

void SdlDrawBackend::DrawTiles(const LayerTexture& layer, const std::vector<SDL_Vertex>& tiles,
                               SDL_BlendMode blend) {
    if (tiles.empty()) {
        return;
    }
    const std::size_t indices = tiles.size() / 4 * 6;
    // The index list only grows and serves every tile list, as a quad has the same indices in
    // each: the second one gets 4 5 6 4 6 7.
    while (m_TileIndices.size() < indices) {
        const int b = static_cast<int>(m_TileIndices.size() / 6 * 4);
        for (const int k : {0, 1, 2, 0, 2, 3}) {
            m_TileIndices.push_back(b + k);
        }
    }
    SDL_SetTextureBlendMode(layer.texture, blend);
    SDL_RenderGeometry(&m_Renderer, layer.texture, tiles.data(), static_cast<int>(tiles.size()),
                       m_TileIndices.data(), static_cast<int>(indices));
}

// Keeps a texture that is already there, stale or not. Support for the blend mode is tried here,
// before the layer is drawn; DrawTiles sets the mode later without checking.
bool SdlDrawBackend::MakeLayer(LayerTexture& layer) {
    if (layer.texture != nullptr) {
        return true;
    }
    layer.texture = SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      m_LayerWidth, m_LayerHeight);
    if (layer.texture == nullptr || SDL_SetTextureBlendMode(layer.texture, PremultipliedBlend()) != 0) {
        ConsolePrint(ConsoleLevel::Warning,
                     std::string("Cannot keep the interface in textures, drawing it whole each frame: ") +
                         SDL_GetError());
        DropLayers();
        m_Layered = false;
        return false;
    }
    SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeNearest);
    return true;
}

// With width and height at zero, the next viewport that has an area counts as a new size and
// brings on a new choice.
void SdlDrawBackend::DropLayers() {
    for (LayerTexture& layer : m_Layers) {
        if (layer.texture != nullptr) {
            SDL_DestroyTexture(layer.texture);
        }
        layer = LayerTexture{};
    }
    m_LayerCount = 0;
    m_LayerWidth = 0;
    m_LayerHeight = 0;
}

// Take a triangle followed by two quads, 15 indices. At 0 there is no quad, so i moves by 3; the
// quad at 3 flushes indices 0 to 2 before its own copy; the quad at 9 has nothing to flush, and
// neither has the end.
void SdlDrawBackend::DrawRun(SDL_Texture* texture, const DrawList& list, const DrawCommand& command) {
    const std::vector<SDL_Vertex>& vertices = list.Vertices();
    const int* indices = list.Indices().data() + command.firstIndex;
    // Triangles that are not upright quads go as geometry, in runs, so that the drawing order holds.
    int runStart = 0;
    auto flush = [&](int end) {
        if (end > runStart) {
            SDL_RenderGeometry(&m_Renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices + runStart, end - runStart);
        }
    };
    int i = 0;
    while (i < command.indexCount) {
        SDL_Rect source;
        SDL_Rect target;
        SDL_Color colour;
        if (i + 6 <= command.indexCount &&
            UprightQuad(vertices, indices + i, *texture, source, target, colour)) {
            flush(i);
            if (target.w > 0 && target.h > 0 && source.w > 0 && source.h > 0) {
                SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
                SDL_SetTextureAlphaMod(texture, colour.a);
                SDL_RenderCopy(&m_Renderer, texture, &source, &target);
            }
            // A quad with no area is passed over too, and runStart moves beyond it so that it is
            // not sent as geometry later.
            i += 6;
            runStart = i;
            continue;
        }
        i += 3;
    }
    flush(command.indexCount);
    // The tint stays on the texture after the copy, so it is set back to neutral for whoever draws
    // with it next.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlDrawBackend::DropUnused() {
    // Those the layer draws are in use though this frame did not draw them.
    for (const Seen& seen : m_Seen) {
        // Cached commands do not reach TextureFor while their layer is valid, so their textures
        // would look idle, be freed, and have to be made again at the next redraw.
        if (auto found = m_Textures.find(seen.textureId); found != m_Textures.end()) {
            found->second.lastFrame = m_Frame;
        }
    }
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        // Draw comes here every 600 frames, so a texture last drawn at frame 100 is kept at 3600,
        // being 3500 frames old, and freed at 4200.
        if (m_Frame - it->second.lastFrame > kUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = m_Textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace brumbix::host
