/*
 * Turns a draw list into GL calls. Draw blackens the screen, runs the camera passes in order, then
 * lays the immediate labels over everything; within a pass the meshes come first and the screen
 * items follow through the shared quad batch, so they cover the 3D picture. Text becomes quads
 * from the font atlas, by way of cached blocks of placed glyphs. Labels are skipped when there is
 * no font.
 */
#include "engine/backend/sdl/Renderer.h"

#include <cmath>

namespace engine {

namespace {

constexpr Rect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};
// Immediate-mode labels (the frame-rate display) are plain white text.
constexpr Color kImmediateLabelColour = Color::White();

void SetViewportAndScissor(const Rect& pixels) {
    const auto x = static_cast<GLint>(std::lround(pixels.xMin()));
    const auto y = static_cast<GLint>(std::lround(pixels.yMin()));
    const auto width = std::max(static_cast<GLint>(std::lround(pixels.xMax())) - x, 0);
    const auto height = std::max(static_cast<GLint>(std::lround(pixels.yMax())) - y, 0);
    glViewport(x, y, width, height);
    // The scissor is set as well because glClear ignores the viewport and would otherwise wipe the
    // areas of other cameras.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

void Clear(const CameraPass& pass) {
    switch (pass.clear) {
        case ClearMode::Colour:
            glClearColor(pass.clearColour.r, pass.clearColour.g, pass.clearColour.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case ClearMode::Nothing: break;
    }
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const std::filesystem::path& fontFile) {
    std::unique_ptr<MeshRenderer> meshes = MeshRenderer::Create();
    std::unique_ptr<QuadBatch> quads = QuadBatch::Create();
    if (!meshes || !quads) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(meshes), std::move(quads), FontSet::Open(fontFile)));
}

Renderer::Renderer(std::unique_ptr<MeshRenderer> meshes, std::unique_ptr<QuadBatch> quads, std::unique_ptr<FontSet> fonts)
    : meshes_(std::move(meshes)), quads_(std::move(quads)), fonts_(std::move(fonts)) {
    if (fonts_) TextMetrics::Use(fonts_.get());
}

Renderer::~Renderer() {
    // Another font may have been put in use since; only this renderer's own is withdrawn, before
    // fonts_ frees it.
    if (fonts_ && &TextMetrics::Current() == fonts_.get()) TextMetrics::Use(nullptr);
}

void Renderer::Draw(const DrawList& list) {
    quads_->ResetCounters();
    const Rect wholeScreen(0.0f, 0.0f, static_cast<float>(list.screen.width), static_cast<float>(list.screen.height));
    // What no camera covers stays black rather than showing the last frame.
    SetViewportAndScissor(wholeScreen);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraPass& pass : list.passes) DrawPass(pass, list.screen);
    quads_->Begin(list.screen, wholeScreen);
    for (const ImmediateLabel& label : list.immediateLabels) {
        if (!fonts_) break;
        const int sizeClass = fonts_->SizeClassFitting(label.screenRect.height);
        DrawText(label.text, sizeClass, {}, {label.screenRect.xMin(), label.screenRect.yMax()}, kImmediateLabelColour);
    }
    quads_->Submit();
    glDisable(GL_SCISSOR_TEST);
    // The batch keeps bare texture ids until Submit, so the caches are told of the frame's end
    // only once everything is drawn.
    textures_.DropUnused();
    texts_.EndFrame();
}

void Renderer::DrawPass(const CameraPass& pass, ScreenSize screen) {
    SetViewportAndScissor(pass.pixelViewport);
    Clear(pass);
    meshes_->Draw(pass, screen, textures_);
    quads_->Begin(screen, pass.pixelViewport);
    for (const ScreenItem& item : pass.screenItems) DrawScreenItem(item);
    // Submitted within the pass: the next Begin discards what is still collected, and the next
    // camera's clear and meshes must come after these quads.
    quads_->Submit();
}

void Renderer::DrawScreenItem(const ScreenItem& item) {
    if (const auto* texture = std::get_if<DrawnTexture>(&item)) {
        quads_->Add(textures_.Get(texture->texture).id, texture->screenRect, kWholeTexture, texture->colour);
        return;
    }
    // An item that is not a texture must hold a label, or std::get throws.
    const DrawnLabel& label = std::get<DrawnLabel>(item);
    if (fonts_) DrawText(label.text, label.sizeClass, {label.alignment, label.anchor, label.lineSpacing}, label.screenPosition, label.colour);
}

// Needs fonts_, which both callers check first. Glyph rectangles are relative to the block's
// corner: one at x 12 in a block whose corner falls at 100 is drawn at 112.
void Renderer::DrawText(std::string_view text, int sizeClass, const TextStyle& style, Vector2 at, const Color& colour) {
    const TextBlock& block = texts_.Get(fonts_->Face(sizeClass), sizeClass, text, style.alignment, style.lineSpacing);
    const Vector2 corner = BoxCorner(block, style.anchor, at);
    for (const PlacedGlyph& glyph : block.glyphs) {
        const Rect& r = glyph.screenRect;
        quads_->Add(fonts_->AtlasTexture(), {r.x + corner.x, r.y + corner.y, r.width, r.height}, glyph.uv, colour);
    }
}

}  // namespace engine
