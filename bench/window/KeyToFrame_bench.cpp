// From a key event to the changed frame in the real window: a key event is put into SDL's
// queue, the main loop's pass reads and runs it, and the time is taken when the first frame
// after it has been presented. Needs a display (tests/e2e/under_xvfb.sh gives one).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/Level.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/panels/Screen.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/SdlPlatform.h"
#include "platform/StrokeFont.h"

namespace tavrok {
namespace {

const StrokeFont& BenchFont() {
    static const StrokeFont font = LoadDefaultFont().value_or(StrokeFont{});
    return font;
}

// One editor in a shown window, with a level of rooms to draw.
struct WindowEditor {
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Editor> editor;
    uint64_t firstPresent = 0;
    bool watching = false;

    bool Open(std::string* error) {
        platform = SdlPlatform::Create(*framebuffer, error);
        if (!platform) return false;
        graphics = std::make_unique<Graphics>(*framebuffer, BenchFont());
        editor = std::make_unique<Editor>(*platform, *graphics);
        WireEditor(*editor);
        for (int row = 3; row <= 40; ++row) {
            for (int column = 3; column <= 40; ++column) {
                MutableBlockAt(editor->core.level, column, row)->Shape = 1;
            }
        }
        SetupScreen(*editor, true);
        editor->map.CursorColumn = editor->map.CursorRow = 10;
        RunPass(*editor, keys::None);
        platform->SetPresentObserver([this] {
            if (watching && firstPresent == 0) firstPresent = SDL_GetPerformanceCounter();
        });
        platform->DelayMs(200);  // the window mapped and shown
        return true;
    }
};

WindowEditor* SharedEditor(benchmark::State& state) {
    static WindowEditor window;
    static bool opened = false;
    static std::string error;
    if (!opened && error.empty() && !window.Open(&error) && error.empty()) {
        error = "the editor did not start";
    }
    opened = error.empty();
    if (!opened) {
        state.SkipWithError(("no window: " + error).c_str());
        return nullptr;
    }
    return &window;
}

SDL_Event KeyDown(SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    return event;
}

SDL_Event TextInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

// Times each key of the list in turn, from putting its event into the queue to the first
// frame presented after it.
void MeasureKeys(benchmark::State& state, std::initializer_list<SDL_Event> events) {
    WindowEditor* window = SharedEditor(state);
    if (window == nullptr) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::size_t next = 0;
    for (auto _ : state) {
        SDL_Event event = *(events.begin() + next);
        next = (next + 1) % events.size();
        window->firstPresent = 0;
        window->watching = true;
        const uint64_t start = SDL_GetPerformanceCounter();
        SDL_PushEvent(&event);
        const KeyCode key = window->platform->PollKey();
        RunPass(*window->editor, key);
        if (window->firstPresent == 0) {
            window->platform->DelayMs(0);  // shows what the pass drew
        }
        window->watching = false;
        if (key == keys::None || window->firstPresent == 0) {
            state.SkipWithError("the key did not change the frame");
            return;
        }
        state.SetIterationTime(static_cast<double>(window->firstPresent - start) / frequency);
    }
}

void BM_KeyToFrame_CursorMove(benchmark::State& state) {
    MeasureKeys(state,
                {KeyDown(SDL_SCANCODE_RIGHT, SDLK_RIGHT), KeyDown(SDL_SCANCODE_LEFT, SDLK_LEFT)});
}
BENCHMARK(BM_KeyToFrame_CursorMove)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KeyToFrame_Zoom(benchmark::State& state) { MeasureKeys(state, {TextInput("z")}); }
BENCHMARK(BM_KeyToFrame_Zoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

void BM_KeyToFrame_Variant(benchmark::State& state) {
    MeasureKeys(state, {TextInput("2"), TextInput("3")});
}
BENCHMARK(BM_KeyToFrame_Variant)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KeyToFrame_Drop(benchmark::State& state) {
    WindowEditor* window = SharedEditor(state);
    if (window == nullptr) return;
    if (!window->editor->hooks.commands.Has(Command::DropItem)) {
        state.SkipWithError("SPACE has no command in this build");
        return;
    }
    // SPACE drops on the cursor block; the cursor steps on between drops.
    MeasureKeys(state, {TextInput(" "), KeyDown(SDL_SCANCODE_RIGHT, SDLK_RIGHT), TextInput(" "),
                        KeyDown(SDL_SCANCODE_LEFT, SDLK_LEFT)});
}
BENCHMARK(BM_KeyToFrame_Drop)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrok
