// Building the draw list: every visible image and text of every layer, bottom to top, and the
// raycast targets in the same order.

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/ui_state.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
    return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec4 ClipOf(const Rect& r) {
    return Vec4{r.min.x, r.min.y, r.max.x, r.max.y};
}

// Appends the quad of `local` (own canvas units) unless it falls wholly outside the clip.
void AddQuad(std::vector<UiQuad>& out, const UiNode& node, const Rect& local, Vec2 uv0, Vec2 uv1,
             Color tint, UiAtlas atlas, Vec2 offset = Vec2{0.0f}) {
    // Corners run bottom-left, bottom-right, top-right, top-left in the rect's own axes. The
    // offset is added after the transform, so it is in screen pixels.
    UiQuad q;
    q.corners[0] = node.world.Apply(local.min) + offset;
    q.corners[1] = node.world.Apply(Vec2{local.max.x, local.min.y}) + offset;
    q.corners[2] = node.world.Apply(local.max) + offset;
    q.corners[3] = node.world.Apply(Vec2{local.min.x, local.max.y}) + offset;
    // The test uses the box around the transformed corners, so a turned quad may be kept although
    // only its box reaches the clip. A quad that merely touches the clip's edge is dropped.
    Vec2 lo = q.corners[0], hi = q.corners[0];
    for (const Vec2& c : q.corners)
        lo = glm::min(lo, c), hi = glm::max(hi, c);
    if (hi.x <= node.clip.min.x || hi.y <= node.clip.min.y || lo.x >= node.clip.max.x ||
        lo.y >= node.clip.max.y)
        return;
    q.uv0 = uv0;
    q.uv1 = uv1;
    q.tint = tint;
    q.clip = ClipOf(node.clip);
    q.atlas = atlas;
    out.push_back(q);
}

// Texel rect -> atlas coordinates at the bottom-left and top-right corners.
void BlockUv(const AtlasBlock& b, const Bitmap& atlas, float u0, float v0, float u1, float v1,
             Vec2& uvMin, Vec2& uvMax) {
    // Here v counts up from the block's bottom while atlas rows count down from the top, hence 1 -
    // v. With a block at y 10, height 20, in an atlas 100 high, v 0 gives 0.3 and v 1 gives 0.1,
    // so uvMin.y is the larger of the two.
    const float w = static_cast<float>(atlas.width), h = static_cast<float>(atlas.height);
    uvMin = Vec2{(b.x + u0 * b.width) / w, (b.y + (1.0f - v0) * b.height) / h};
    uvMax = Vec2{(b.x + u1 * b.width) / w, (b.y + (1.0f - v1) * b.height) / h};
}

// Nine slices of `sprite` over `rect`: the borders keep their size (shrunk together when the
// rect is too small), the middle stretches.
void AddSliced(std::vector<UiQuad>& out, const UiNode& node, const Rect& rect, const Sprite& sprite,
               const Bitmap& atlas, Color tint) {
    const Vec2 texels{static_cast<float>(sprite.block.width),
                      static_cast<float>(sprite.block.height)};
    const Vec4 b = sprite.border;  // left, bottom, right, top texels
    Vec4 units = b / sprite.pixelsPerUnit;
    const Vec2 size = rect.Size();
    // Borders that don't fit share the width in proportion: left 10 and right 30 over a width of
    // 20 become 5 and 15, which leaves no middle column. The second condition keeps the divisor
    // above zero.
    if (units.x + units.z > size.x && units.x + units.z > 0.0f)
        units.x *= size.x / (units.x + units.z), units.z = size.x - units.x;
    if (units.y + units.w > size.y && units.y + units.w > 0.0f)
        units.y *= size.y / (units.y + units.w), units.w = size.y - units.y;
    const float xs[4] = {rect.min.x, rect.min.x + units.x, rect.max.x - units.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + units.y, rect.max.y - units.w, rect.max.y};
    // The texture cuts use the full border even when the units above were shrunk, so a tight
    // border is squeezed rather than cropped.
    const float us[4] = {0.0f, b.x / texels.x, 1.0f - b.z / texels.x, 1.0f};
    const float vs[4] = {0.0f, b.y / texels.y, 1.0f - b.w / texels.y, 1.0f};
    Vec2 uv0, uv1;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips slices without area: a border of zero, or a middle that the shrinking used up.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            BlockUv(sprite.block, atlas, us[col], vs[row], us[col + 1], vs[row + 1], uv0, uv1);
            AddQuad(out, node, Rect{Vec2{xs[col], ys[row]}, Vec2{xs[col + 1], ys[row + 1]}}, uv0,
                    uv1, tint, UiAtlas::Sprites);
        }
    }
}

HorizontalAlign HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return HorizontalAlign::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Left;
    }
}

VerticalAlign VerticalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return VerticalAlign::Middle;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return VerticalAlign::Bottom;
        default:
            return VerticalAlign::Top;
    }
}

}  // namespace

// Bit 1 says that an enabled image or text accepts raycasts, bit 2 that the layer takes input.
// BuildHitList lists a node only when both are set, which makes 3.
std::uint8_t UiSystem::State::HitFlagsOf(const UiNode& n, bool layerTakesInput) const {
    const bool target = (n.image && n.image->Enabled() && n.image->RaycastTarget()) ||
                        (n.text && n.text->Enabled() && n.text->RaycastTarget());
    return static_cast<std::uint8_t>((target ? 1 : 0) | (layerTakesInput ? 2 : 0));
}

// Rebuilds the whole draw list along with the per-node tables (quadBegin, quadCount, hitFlags,
// drawOrder) that EmitNodes later patches. A layer covers the nodes from its head up to that
// node's end.
void UiSystem::State::Emit() {
    const Bitmap& glyphAtlas = resources.Fonts().Atlas().Image();
    // A glyph drawn for the first time may grow the atlas and change every glyph's atlas
    // coordinates: then the list is built once more.
    litObject = lit.Get() ? &lit.Get()->Object() : nullptr;
    // The first pass that leaves the atlas size and the font epoch as they were ends the loop; the
    // limit of three keeps it finite. Each pass clears its lists first, so nothing of an abandoned
    // pass remains.
    for (int pass = 0; pass < 3; ++pass) {
        ++stats.emits;
        // Copied by value because glyphAtlas is a reference and will show the new size once the
        // atlas grows.
        const int width = glyphAtlas.width, height = glyphAtlas.height;
        const std::uint32_t epoch = resources.Fonts().Epoch();
        drawList.quads.clear();
        drawOrder.clear();
        expandedDropdowns.clear();
        quadBegin.assign(nodes.size(), 0);
        quadCount.assign(nodes.size(), 0);
        hitFlags.assign(nodes.size(), 0);
        for (const UiLayer& layer : layers) {
            const auto head = static_cast<std::size_t>(layer.node);
            const auto end = static_cast<std::size_t>(nodes[head].end);
            const bool takesInput = nodes[head].raycaster && nodes[head].raycaster->Enabled();
            for (std::size_t i = head; i < end; ++i) {
                UiNode& n = nodes[i];
                // A hidden node takes its whole subtree with it, and a nested node that heads a
                // layer is left to that layer's own turn. The index goes to end - 1 because the
                // loop adds one: a node whose end is 9 sets i to 8, and the walk goes on at 9.
                if (!n.visible || (i != head && n.headsLayer)) {
                    i = static_cast<std::size_t>(n.end) - 1;
                    continue;
                }
                // Nodes that draw no quads are recorded too, so EmitNodes can give them quads
                // later at the right depth.
                drawOrder.push_back(static_cast<int>(i));
                quadBegin[i] = static_cast<std::uint32_t>(drawList.quads.size());
                EmitNode(n, drawList.quads);
                quadCount[i] = static_cast<std::uint32_t>(drawList.quads.size()) - quadBegin[i];
                hitFlags[i] = HitFlagsOf(n, takesInput);
                if (n.dropdown && n.dropdown->IsExpanded())
                    expandedDropdowns.push_back(static_cast<int>(i));
            }
        }
        if (glyphAtlas.width == width && glyphAtlas.height == height &&
            resources.Fonts().Epoch() == epoch)
            break;
    }
    // Must follow the last pass, since it reads the drawOrder and hitFlags which that pass left.
    BuildHitList();
    drawList.screenWidth = static_cast<int>(screen.x);
    drawList.screenHeight = static_cast<int>(screen.y);
    ++drawList.version;
}

// Stores the node's place in markedList counted from 1, so that 0 can mean unmarked: the third
// node marked holds 3, and EmitNodes finds its new quads in slot 2. Negative or repeated nodes are
// ignored.
void UiSystem::State::Mark(int node) {
    if (node < 0 || marked[static_cast<std::size_t>(node)]) return;
    markedList.push_back(node);
    marked[static_cast<std::size_t>(node)] = static_cast<int>(markedList.size());
}

// Draws the marked nodes again into the standing list: in place when each keeps its number of
// quads, otherwise by putting the list together again from the old quads and the new.
bool UiSystem::State::EmitNodes() {
    // A false return leaves the quads and version of the draw list untouched, but their glyph
    // coordinates are out of date, so the list then needs a full Emit.
    const Bitmap& glyphAtlas = resources.Fonts().Atlas().Image();
    const int width = glyphAtlas.width, height = glyphAtlas.height;
    const std::uint32_t epoch = resources.Fonts().Epoch();
    bool sameCounts = true;
    litObject = lit.Get() ? &lit.Get()->Object() : nullptr;
    // New quads go to scratch first, because only after all marked nodes are drawn is it known
    // whether the atlas moved and whether the counts still match.
    scratch.clear();
    markedStart.assign(markedList.size(), 0);
    markedCount.assign(markedList.size(), 0);
    for (std::size_t m = 0; m < markedList.size(); ++m) {
        const auto node = static_cast<std::size_t>(markedList[m]);
        UiNode& n = nodes[node];
        if (!n.visible) continue;
        ++stats.nodeEmits;
        markedStart[m] = static_cast<std::uint32_t>(scratch.size());
        EmitNode(n, scratch);
        markedCount[m] = static_cast<std::uint32_t>(scratch.size()) - markedStart[m];
        sameCounts = sameCounts && markedCount[m] == quadCount[node];
        // Layers are not walked here, so the layer's input bit is carried over from the flags
        // already stored. A changed result only marks the hit list stale; it is not rebuilt in
        // this method.
        const std::uint8_t flags = HitFlagsOf(n, (hitFlags[node] & 2) != 0);
        if (flags != hitFlags[node]) hitListStale = true;
        hitFlags[node] = flags;
    }
    if (glyphAtlas.width != width || glyphAtlas.height != height ||
        resources.Fonts().Epoch() != epoch)
        return false;  // every glyph's atlas coordinates moved

    const auto newQuads = [&](std::size_t m) {
        return scratch.begin() + static_cast<std::ptrdiff_t>(markedStart[m]);
    };
    // With equal counts no other node's quads shift, so each quadBegin stays valid and the new
    // quads can overwrite the old ones.
    if (sameCounts) {
        for (std::size_t m = 0; m < markedList.size(); ++m) {
            const auto node = static_cast<std::size_t>(markedList[m]);
            std::copy_n(newQuads(m), markedCount[m], drawList.quads.begin() + quadBegin[node]);
        }
    } else {
        // Otherwise the list is joined again in drawing order. If three nodes hold 2, 3 and 1
        // quads and the middle one now draws 5, their starts change from 0, 2, 5 to 0, 2, 7.
        spare.clear();
        for (const int k : drawOrder) {
            const auto node = static_cast<std::size_t>(k);
            const auto begin = static_cast<std::uint32_t>(spare.size());
            if (const int slot = marked[node]; slot > 0) {
                const auto m = static_cast<std::size_t>(slot - 1);
                spare.insert(spare.end(), newQuads(m), newQuads(m) + markedCount[m]);
                quadCount[node] = markedCount[m];
            } else {
                // Reads the old start, so quadBegin may be overwritten only after this copy; the
                // new start waits in begin until then.
                const auto old = drawList.quads.begin() + quadBegin[node];
                spare.insert(spare.end(), old, old + quadCount[node]);
            }
            quadBegin[node] = begin;
        }
        // Swapping hands the old buffer to spare, whose storage can serve the next rebuild.
        drawList.quads.swap(spare);
    }
    ++drawList.version;
    return true;
}

Rect UiSystem::State::HitBounds(const UiNode& n) const {
    return Intersect(ScreenBounds(n.world, n.local), n.clip);
}

// Entries keep the drawing order, so a later one lies above an earlier one. hitSlot leads from a
// node to its entry and stays -1 for a node without one.
void UiSystem::State::BuildHitList() {
    hitList.clear();
    hitSlot.assign(nodes.size(), -1);
    for (const int k : drawOrder) {
        const auto node = static_cast<std::size_t>(k);
        if (hitFlags[node] != 3) continue;
        hitSlot[node] = static_cast<int>(hitList.size());
        hitList.push_back(UiHitEntry{HitBounds(nodes[node]), k});
    }
}

// The order of the calls is the order of drawing: text covers the image and the frame covers both.
// litObject must be current before this runs; Emit and EmitNodes each set it first.
void UiSystem::State::EmitNode(UiNode& n, std::vector<UiQuad>& out) {
    if (n.image && n.image->Enabled()) EmitImage(n, out);
    if (n.text && n.text->Enabled()) EmitText(n, out);
    if (litObject && n.object == litObject) EmitFrame(n, out);
}

void UiSystem::State::EmitImage(UiNode& n, std::vector<UiQuad>& out) {
    Image& image = *n.image;
    SpriteLibrary& sprites = resources.Sprites();
    // The name is looked up again only when the library's generation differs from the one
    // remembered, so unchanged sprites cost no search on each draw. An unknown name falls back to
    // the white sprite and is tried again at the next generation, without a second warning while
    // warnedUnknown_ is set.
    if (image.spriteGeneration_ != sprites.Generation()) {
        image.spriteId_ = image.sprite_.empty() ? sprites.White() : sprites.Find(image.sprite_);
        if (image.spriteId_ == kNoSprite) {
            if (!image.warnedUnknown_)
                Log(LogLevel::Warning, "ui: '%s' shows the unknown sprite '%s' as a plain block",
                    image.Object().Name().c_str(), image.sprite_.c_str());
            image.warnedUnknown_ = true;
            image.spriteId_ = sprites.White();
        }
        image.spriteGeneration_ = sprites.Generation();
    }
    Color tint = image.color_;
    if (n.tintedBy) tint = Multiply(tint, n.tintedBy->StateTint());
    // The alpha already includes the widget's state tint, so a state with zero alpha hides the
    // image as well.
    if (tint.a <= 0.0f) return;
    const Sprite& sprite = sprites.Get(image.spriteId_);
    const Bitmap& atlas = sprites.Image();
    Rect rect = n.local;
    Vec2 uv0, uv1;

    // The middle quarter of the block, texels 6 to 10 of a 16-texel one, keeps sampling away from
    // its edges and from neighbours in the atlas. Sliced images with this sprite also end here, as
    // a single quad.
    if (image.spriteId_ == sprites.White()) {  // a plain block: the picture's middle texels
        BlockUv(sprite.block, atlas, 0.375f, 0.375f, 0.625f, 0.625f, uv0, uv1);
        if (image.type_ == ImageType::Filled) rect.max.x = rect.min.x + rect.Size().x * image.fill_;
        if (rect.Size().x > 0.0f) AddQuad(out, n, rect, uv0, uv1, tint, UiAtlas::Sprites);
        return;
    }
    switch (image.type_) {
        case ImageType::Simple:
            BlockUv(sprite.block, atlas, 0, 0, 1, 1, uv0, uv1);
            AddQuad(out, n, rect, uv0, uv1, tint, UiAtlas::Sprites);
            return;
        case ImageType::Filled:
            if (image.fill_ <= 0.0f) return;
            // The rect and the texture are cut by the same fraction, so the picture is uncovered
            // from the left rather than squeezed: a width of 200 at fill 0.25 draws 50 units with
            // the left quarter of the sprite.
            rect.max.x = rect.min.x + rect.Size().x * image.fill_;
            BlockUv(sprite.block, atlas, 0, 0, image.fill_, 1, uv0, uv1);
            AddQuad(out, n, rect, uv0, uv1, tint, UiAtlas::Sprites);
            return;
        case ImageType::Sliced:
            AddSliced(out, n, rect, sprite, atlas, tint);
            return;
    }
}

// The keys' selection: its frame over the widget's own picture, under its children. A widget no
// longer pressable loses it at once (the selection itself goes at the next Navigate).
void UiSystem::State::EmitFrame(UiNode& n, std::vector<UiQuad>& out) {
    if (n.selectable && !n.selectable->IsInteractableNow()) return;
    const float by = frameStyle->outset;
    Rect frame{n.local.min - Vec2{by}, n.local.max + Vec2{by}};
    const Rect onScreen = ScreenBounds(n.world, frame);
    // True when the clip would cut any part of the widened frame. The frame is then drawn on the
    // widget's own rect with the inside sprite, so that the widening does not push its edges out
    // of view.
    const bool inside = Intersect(onScreen, n.clip) != onScreen;
    if (inside) frame = n.local;
    const SpriteLibrary& sprites = resources.Sprites();
    const SpriteId id = sprites.Find(inside ? frameStyle->insideSprite : frameStyle->sprite);
    if (id == kNoSprite) return;
    AddSliced(out, n, frame, sprites.Get(id), sprites.Image(), frameStyle->color);
}

void UiSystem::State::ShapeText(UiNode& n) {
    Text& text = *n.text;
    FontStack& fonts = resources.Fonts();
    // Layout works in pixels, so the box is scaled here and EmitText converts the results back to
    // canvas units.
    const Vec2 box = n.local.Size() * n.scale;
    Text::ShapeKey key;
    key.shapeVersion = text.shapeVersion_;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize_ * n.scale)));
    key.width = box.x;
    key.height = box.y;
    key.epoch = fonts.Epoch();
    key.scale = n.scale;
    // The comparison uses laidOutFor_, the size asked for, because best fit may store a smaller
    // size in the key. Comparing that one would lay out shrunken text again at each emit.
    const Text::ShapeKey& old = text.key_;
    const int wanted = key.pixelSize;
    if (old.shapeVersion == key.shapeVersion && old.width == key.width &&
        old.height == key.height && old.epoch == key.epoch && old.scale == key.scale &&
        text.laidOutFor_ == wanted)
        return;
    ++stats.textShapes;

    TextLayoutDef def;
    def.pixelSize = wanted;
    def.boxWidth = box.x;
    def.boxHeight = box.y;
    def.wrap = text.wrap_;
    def.lineSpacing = text.lineSpacing_;
    def.horizontal = HorizontalOf(text.alignment_);
    def.vertical = VerticalOf(text.alignment_);
    LayOutText(fonts, text.text_, def, text.layout_);
    if (text.bestFit_) {
        // The largest size from the minimum up to the set one at which the text fits.
        const auto fits = [&] {
            // Half a pixel of slack keeps a rounding difference from rejecting a size.
            return text.layout_.height <= box.y + 0.5f && text.layout_.width <= box.x + 0.5f;
        };
        const int smallest = std::max(1, static_cast<int>(std::lround(text.bestFitMin_ * n.scale)));
        if (!fits() && wanted > smallest) {
            // Searches by halves, taking it that a size above one that fails fails too. With a
            // minimum of 10, a wanted size of 20 and 13 the largest that fits, it tries 15, 12, 13
            // and 14, then settles on 13.
            int lo = smallest, hi = wanted - 1;
            while (lo < hi) {
                // Rounds up so that lo = mid makes progress: with lo 4 and hi 5, rounding down
                // would try 4 without end.
                const int mid = (lo + hi + 1) / 2;
                def.pixelSize = mid;
                LayOutText(fonts, text.text_, def, text.layout_);
                if (fits()) {
                    lo = mid;
                } else {
                    hi = mid - 1;
                }
            }
            // Laid out once more because the last size tried may be one that failed, as 14 is
            // above. If nothing fits, the minimum is used anyway.
            def.pixelSize = lo;
            LayOutText(fonts, text.text_, def, text.layout_);
            key.pixelSize = lo;
        }
    }
    // Laying out can itself move the font epoch, so the key takes the epoch recorded in the
    // layout, not the one read before it. If the fonts have moved past that, the next call shapes
    // the text again.
    key.epoch = text.layout_.epoch;
    text.key_ = key;
    text.laidOutFor_ = wanted;
}

// Shaping comes before the early return, so the layout is kept current even for transparent text.
// That return also keeps a zero scale from reaching the division below.
void UiSystem::State::EmitText(UiNode& n, std::vector<UiQuad>& out) {
    ShapeText(n);
    Text& text = *n.text;
    const TextLayout& layout = text.layout_;
    if (text.color_.a <= 0.0f || n.scale <= 0.0f) return;
    const Bitmap& atlas = resources.Fonts().Atlas().Image();
    const float toUnits = 1.0f / n.scale;
    // Unturned, unscaled text lands on whole pixels, as it was rasterised.
    Vec2 offset{0.0f};
    const Affine2& w = n.world;
    // True when the transform has no turn and scales by n.scale alone, within a small tolerance.
    if (std::abs(w.x.y) < 1e-4f && std::abs(w.y.x) < 1e-4f && std::abs(w.x.x - n.scale) < 1e-4f &&
        std::abs(w.y.y - n.scale) < 1e-4f) {
        const Vec2 origin = w.Apply(n.local.min);
        // One shift serves all glyphs and the caret, so their spacing is kept: an origin at x
        // 100.3 moves everything by -0.3.
        offset = glm::round(origin) - origin;
    }
    for (const PlacedGlyph& g : layout.glyphs) {
        const Vec2 min = n.local.min + Vec2{g.x, g.y} * toUnits;
        const Vec2 max =
            min +
            Vec2{static_cast<float>(g.block.width), static_cast<float>(g.block.height)} * toUnits;
        Vec2 uv0, uv1;
        BlockUv(g.block, atlas, 0, 0, 1, 1, uv0, uv1);
        AddQuad(out, n, Rect{min, max}, uv0, uv1, text.color_, UiAtlas::Glyphs, offset);
    }
    if (text.caret_) {
        // The caret widens with the size actually laid out, from one pixel at 16 to three at 48,
        // and is at least one pixel wide.
        const float width = std::max(1.0f, std::round(text.key_.pixelSize / 16.0f));
        const Vec2 min = n.local.min + Vec2{layout.caretX, layout.caretBottom} * toUnits;
        const Vec2 max = n.local.min + Vec2{layout.caretX + width, layout.caretTop} * toUnits;
        // The caret is a plain block from the sprite atlas, unlike the glyphs, and is added last
        // so that it lies over them.
        const Sprite& white = resources.Sprites().Get(resources.Sprites().White());
        Vec2 uv0, uv1;
        BlockUv(white.block, resources.Sprites().Image(), 0.375f, 0.375f, 0.625f, 0.625f, uv0, uv1);
        AddQuad(out, n, Rect{min, max}, uv0, uv1, text.color_, UiAtlas::Sprites, offset);
    }
}

}  // namespace engine
