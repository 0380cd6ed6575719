// From a key event to the changed frame in the real window, for the keys of the key table: a
// key event is put into SDL's queue, the main loop's pass reads and runs it, and the time is
// taken when the first frame after it has been presented. A key that opens a box or a text
// field is answered once that first frame is shown, so that its pass ends. Needs a display
// (tests/e2e/under_xvfb.sh gives one).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Level.h"
#include "core/LevelFile.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/UnsavedChanges.h"
#include "editor/panels/Screen.h"
#include "editor/scene/WalkView.h"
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

SDL_Event KeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event Ctrl(SDL_Scancode scancode, SDL_Keycode sym) {
    return KeyDown(scancode, sym, KMOD_LCTRL);
}

SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

const SDL_Event Enter = KeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN);
const SDL_Event Escape = KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);

// A key, and what answers the box or field it opens.
struct TimedKey {
    SDL_Event Key;
    std::vector<SDL_Event> Answers;
};

// One editor in a shown window, with a level of rooms to draw.
struct WindowEditor {
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Editor> editor;
    uint64_t firstPresent = 0;
    bool watching = false;
    const std::vector<SDL_Event>* answers = nullptr;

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
            if (!watching || firstPresent != 0) return;
            firstPresent = SDL_GetPerformanceCounter();
            for (SDL_Event answer : *answers) SDL_PushEvent(&answer);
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

// Runs one key with its answers: its key code and the seconds from putting its event into
// the queue to the first frame sent to the window after it (negative when none came).
std::pair<KeyCode, double> TimeKey(WindowEditor& window, const TimedKey& step) {
    // Each key starts from a saved level, so that no key asks about unsaved changes first.
    MarkLevelSaved(*window.editor);
    SDL_Event event = step.Key;
    window.answers = &step.Answers;
    window.firstPresent = 0;
    window.watching = true;
    const uint64_t start = SDL_GetPerformanceCounter();
    SDL_PushEvent(&event);
    const KeyCode key = window.platform->PollKey();
    RunPass(*window.editor, key);
    if (window.firstPresent == 0) {
        window.platform->DelayMs(0);  // shows what the pass drew
    }
    window.watching = false;
    // What the pass drew after its first frame is shown now, as the loop's next pass would,
    // so that the next key starts from a frame with nothing left to show.
    window.platform->DelayMs(0);
    if (window.firstPresent == 0) {
        return {key, -1.0};
    }
    return {key, static_cast<double>(window.firstPresent - start) /
                     static_cast<double>(SDL_GetPerformanceFrequency())};
}

// Times each key of the list in turn. The last one runs once untimed first, so that the
// first timed key changes what the last one left.
void BM_KeyToFrame(benchmark::State& state, const std::vector<TimedKey>& steps) {
    WindowEditor* window = SharedEditor(state);
    if (window == nullptr) return;
    // Every measure starts with the block type "Normal Block" current.
    window->editor->panelSelection = PanelSelection{};
    TimeKey(*window, steps.back());
    std::size_t next = 0;
    for (auto _ : state) {
        const auto [key, seconds] = TimeKey(*window, steps[next]);
        next = (next + 1) % steps.size();
        if (key == keys::None || seconds < 0) {
            state.SkipWithError(
                ("key " + std::to_string(key) + " did not change the frame").c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

const SDL_Event Right = KeyDown(SDL_SCANCODE_RIGHT, SDLK_RIGHT);
const SDL_Event Left = KeyDown(SDL_SCANCODE_LEFT, SDLK_LEFT);
const SDL_Event Up = KeyDown(SDL_SCANCODE_UP, SDLK_UP);
const SDL_Event Down = KeyDown(SDL_SCANCODE_DOWN, SDLK_DOWN);

// V's walk: a step ahead and back, or a turn right and left, from the key event to the first
// frame of the 3D view shown after it.
// In the full keep level, from the middle of its centre hall.
void BM_WalkStep(benchmark::State& state, std::vector<SDL_Event> keys) {
    WindowEditor* window = SharedEditor(state);
    if (window == nullptr) return;
    Level& level = window->editor->core.level;
    const auto saved = std::make_unique<Level>(level);
    const std::string keep = std::string(TAVROK_EXAMPLES) + "/levels/keep.lev";
    if (LoadLevel(level, window->editor->core.plugins, keep) != LoadResultLoaded) {
        state.SkipWithError(("cannot read " + keep).c_str());
        return;
    }
    window->editor->map.CursorColumn = window->editor->map.CursorRow = 25;
    RunPass(*window->editor, keys::None);
    WalkView view(*window->editor);
    window->platform->DelayMs(0);
    const std::vector<SDL_Event> none;
    window->answers = &none;
    std::size_t next = 0;
    for (auto _ : state) {
        SDL_Event event = keys[next];
        next = (next + 1) % keys.size();
        window->firstPresent = 0;
        window->watching = true;
        const uint64_t start = SDL_GetPerformanceCounter();
        SDL_PushEvent(&event);
        view.Key(window->platform->PollKey());
        window->platform->DelayMs(0);
        window->watching = false;
        if (window->firstPresent == 0) {
            state.SkipWithError("the step did not change the frame");
            break;
        }
        state.SetIterationTime(static_cast<double>(window->firstPresent - start) /
                               static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    view.Close();
    level = *saved;
    RunPass(*window->editor, keys::None);
}
BENCHMARK_CAPTURE(BM_WalkStep, AheadAndBack, {Up, Down})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WalkStep, TurnRightAndLeft, {Right, Left})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The cursor, the view and the loop's own keys.
BENCHMARK_CAPTURE(BM_KeyToFrame, CursorMove, {{Right}, {Left}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToFrame, Zoom, {{Text("z")}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, Variant, {{Text("2")}, {Text("3")}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToFrame, TipAssistant, {{KeyDown(SDL_SCANCODE_F9, SDLK_F9)}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToFrame, MouseMode, {{Ctrl(SDL_SCANCODE_M, SDLK_m)}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToFrame, Quit, {{Escape, {Text("n")}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToFrame, QuickHelp,
                  {{Text("h"), {Text("x"), Text("x"), Text("x"), Text("x")}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, ViewTargets, {{Ctrl(SDL_SCANCODE_R, SDLK_r), {Text("x")}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, ViewStyleVariations, {{Text("`"), {Text("x")}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
// An empty name: the shot ends in its box at once. The text field drops the key typed right
// after its ENTER.
BENCHMARK_CAPTURE(BM_KeyToFrame, ScreenShot,
                  {{Ctrl(SDL_SCANCODE_S, SDLK_s), {Enter, Text("q"), Text("x")}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);

// The item panel.
BENCHMARK_CAPTURE(BM_KeyToFrame, Category, {{Text("b")}, {Text("l")}, {Text("l")}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, PlugInCategory, {{KeyDown(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS)}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, NextPreviousItem,
                  {{KeyDown(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP)},
                   {KeyDown(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN)}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, NextStyle, {{Text("t")}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, LevelName, {{Text("n"), {Enter}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, WadFile, {{Text("w"), {Enter}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, NextMap, {{KeyDown(SDL_SCANCODE_F10, SDLK_F10), {Enter}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);

// Editing: each pair of keys takes the cursor block away and drops it again.
BENCHMARK_CAPTURE(BM_KeyToFrame, DropAndDelete,
                  {{KeyDown(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)}, {Text(" ")}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToFrame, DropAndClear,
                  {{KeyDown(SDL_SCANCODE_DELETE, SDLK_DELETE)}, {Text(" ")}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToFrame, NewMapAsked, {{KeyDown(SDL_SCANCODE_F1, SDLK_F1), {Text("n")}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToFrame, Target, {{Text("r"), {Text("x")}}, {Enter}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
// An empty message on a block without one: the block is drawn again.
BENCHMARK_CAPTURE(BM_KeyToFrame, Message, {{Text("m"), {Enter}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK_CAPTURE(BM_KeyToFrame, Angle, {{Text("g"), {Text("2")}}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Last: it empties the level the others draw; SPACE drops a block for the next one to clear.
BENCHMARK_CAPTURE(BM_KeyToFrame, NewMapAtOnce,
                  {{KeyDown(SDL_SCANCODE_F1, SDLK_F1, KMOD_LCTRL)}, {Text(" ")}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrok
