// The desktop renderer's cost on the CPU for one frame of a busy screen: 300 screen textures and
// 100 labels under a camera, drawn by the GL renderer at 1280 × 720. A frame here is building the
// frame's draw list and handing it to GL; the drawing that GL then does (on a graphics card, or
// on other cores with Mesa's software renderer) is waited for outside the timing.
// - "cpu_ms": the game thread's processor time per frame (what the frame costs the game);
//   "share_of_budget" is that over the 25 ms a frame has at 40 frames a second, to stay at or
//   below 0.10.
// - "wall_ms": the same on the clock, which with a software renderer also holds the game
//   thread's waits for the renderer's own threads.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <time.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/GlWindow.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTextures = 300;
constexpr int kLabels = 100;
constexpr int kDistinctPictures = 12;
constexpr double kFrameBudgetSeconds = 1.0 / 40.0;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<engine::TexturePtr> Pictures() {
    std::vector<engine::TexturePtr> pictures;
    for (int i = 0; i < kDistinctPictures; ++i) {
        const auto shade = static_cast<uint8_t>(40 + i * 16);
        pictures.push_back(std::make_shared<engine::Texture>("Bench/" + std::to_string(i),
                                                             engine::Image(64, 32, {shade, 90, 200, 230})));
    }
    return pictures;
}

engine::Object* ScreenObject(const char* name, engine::Random& random) {
    engine::Object* object = engine::Scene::CreateObject(name);
    object->GetTransform().SetPosition({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 10.0f)});
    object->GetTransform().SetLocalScale(engine::Vector3::zero());
    return object;
}

// Textures and labels strewn over the screen at mixed depths, so that pictures and text take
// turns and the batches break as often as on a real screen.
void BuildBusyScreen() {
    engine::Random random(7);
    engine::Scene::CreateObject("Camera")->Add<engine::Camera>()->SetClear(engine::ClearMode::Colour);
    const std::vector<engine::TexturePtr> pictures = Pictures();
    for (int i = 0; i < kTextures; ++i) {
        auto* texture = ScreenObject("Picture", random)->Add<engine::ScreenTexture>();
        texture->SetTexture(pictures[static_cast<size_t>(random.Range(0, kDistinctPictures))]);
        texture->SetPixelInset({-40.0f, -20.0f, random.Range(40.0f, 160.0f), random.Range(20.0f, 80.0f)});
    }
    for (int i = 0; i < kLabels; ++i) {
        auto* label = ScreenObject("Label", random)->Add<engine::TextLabel>();
        label->SetText("Player " + std::to_string(i) + "  rating " + std::to_string(random.Range(40, 99)));
        label->SetSizeClass(random.Range(1, 4));
        label->SetAnchor(engine::TextAnchor::MiddleCenter);
    }
}

void BM_DesktopFrameOfABusyScreen(benchmark::State& state) {
    if (!engine::SdlVideo::Open(engine::VideoUse::Images)) {
        state.SkipWithError("no offscreen video");
        return;
    }
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    const std::unique_ptr<engine::GlWindow> window = engine::GlWindow::Open(settings);
    const std::unique_ptr<engine::Renderer> renderer =
        window ? engine::Renderer::Create(engine::FontSet::kDefaultFontFile) : nullptr;
    if (!renderer) {
        state.SkipWithError("no GL renderer");
        return;
    }
    engine::Screen::width = window->DrawableSize().width;
    engine::Screen::height = window->DrawableSize().height;
    engine::HeadlessBackend backend;
    engine::MainLoop loop(backend);
    BuildBusyScreen();
    loop.RunFrame();
    // The first frame uploads the pictures and rasterises the glyphs; later frames only draw.
    renderer->Draw(engine::DrawList::Build());
    glFinish();

    double cpu = 0.0, wall = 0.0;
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        renderer->Draw(engine::DrawList::Build());
        cpu += ThreadCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / frames * 1000.0;
    state.counters["wall_ms"] = wall / frames * 1000.0;
    state.counters["share_of_budget"] = cpu / frames / kFrameBudgetSeconds;
    state.counters["quad_draw_calls"] = renderer->QuadDrawCalls();
}

BENCHMARK(BM_DesktopFrameOfABusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
