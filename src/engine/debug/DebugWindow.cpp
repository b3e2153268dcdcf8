/*
 * Draws the debug pages with ImGui over the game and passes the tester's input to them. `Handle`
 * feeds events to ImGui, and `Draw` then builds the whole panel anew, reading each shown option
 * afresh. A used control does not write at once: it stores a request, which `Draw` runs after
 * rendering. The visible state lives in `DebugConsole`, so F1, the close button and an option all
 * change the same flag.
 */
#include "engine/debug/DebugWindow.h"

#include "engine/base/Errors.h"
#include "engine/debug/DebugConsole.h"
#include "engine/platform/window/Window.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

namespace Engine {
namespace {

constexpr float FontPixels = 17;

// A getter that throws shows its message in place of the value, so one broken option does not stop
// the panel halfway through a frame.
std::string ReadOrExplain(const DebugOption& option) {
    try {
        return option.read ? option.read() : "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

DebugWindow::DebugWindow(const Window& window) {
    ImGui::CreateContext();
    // Without a file name ImGui does not save the window layout to disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImFontConfig font;
    font.SizePixels = FontPixels;
    ImGui::GetIO().Fonts->AddFontDefault(&font);
    ImGui::GetStyle().FramePadding = {8, 5};
    ImGui::GetStyle().FrameRounding = 4;
    // The OpenGL context must already be current on this thread when the window is made.
    ImGui_ImplSDL2_InitForOpenGL(window.GetHandle(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
}

DebugWindow::~DebugWindow() {
    // Backends go before the context, since their shutdown still uses it.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugWindow::Handle(const SDL_Event& event) {
    DebugConsole& console = System<DebugConsole>();
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        // Holding F1 toggles once, but its repeats are still kept from the game.
        if (!event.key.repeat)
            console.SetShown(!console.IsShown());
        return true;
    }
    if (!console.IsShown())
        return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Moves and releases always go through, so that a drag that began in the game ends there.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL: return ImGui::GetIO().WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT: return ImGui::GetIO().WantCaptureKeyboard;
    default: return false;
    }
}

void DebugWindow::Draw() {
    DebugConsole& console = System<DebugConsole>();
    // Leaves before `NewFrame`, because every frame begun must also reach `Render`.
    if (!console.IsShown())
        return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({std::min(screen.x, 540.0f), screen.y * 0.6f}, ImGuiCond_Appearing);
    bool isOpen = true;
    if (ImGui::Begin("Debug console (F1)", &isOpen))
        ShowPages();
    if (!isOpen)
        console.Hide();
    // ImGui needs `End` even when `Begin` returned false for a collapsed window, so it stands
    // outside the condition.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    // The request is emptied before it runs, so it runs once, even if it throws or sets off
    // another.
    if (_request)
        RunGuarded(std::exchange(_request, nullptr));
}

void DebugWindow::ShowPages() {
    const auto pages = System<DebugConsole>().GetPages();
    if (pages.empty())
        ImGui::TextDisabled("This scene has no debug pages.");
    std::string_view heading;
    bool isUnfolded = false;
    for (const auto& page : pages) {
        // Pages come sorted by name, so a header is drawn only where the name changes. Two pages
        // called "Classic" get one header, and the second follows the fold state of the first.
        if (std::exchange(heading, page->GetName()) != page->GetName())
            isUnfolded = ImGui::CollapsingHeader(page->GetName().c_str());
        if (!isUnfolded)
            continue;
        for (const DebugOption& option : page->GetOptions()) {
            // The option's address serves as the ID, so rows with the same label on merged pages
            // stay separate controls.
            ImGui::PushID(&option);
            ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.45f);
            ShowOption(option);
            ImGui::PopID();
        }
    }
}

void DebugWindow::ShowOption(const DebugOption& option) {
    const char* label = option.name.c_str();
    std::string value = ReadOrExplain(option);
    switch (option.kind) {
    case DebugOption::Kind::Action:
        if (ImGui::Button(label))
            Request(option, {});
        break;
    case DebugOption::Kind::Toggle:
        if (bool isOn = value == "on"; ImGui::Checkbox(label, &isOn))
            Request(option, isOn ? "on" : "off");
        break;
    case DebugOption::Kind::Number:
    case DebugOption::Kind::Text: ShowField(option, value); break;
    case DebugOption::Kind::Choice: ShowChoices(option, value); break;
    case DebugOption::Kind::ReadOnly: ImGui::TextWrapped("%s: %s", label, value.c_str()); break;
    }
}

void DebugWindow::ShowField(const DebugOption& option, std::string text) {
    const bool isNumber = option.kind == DebugOption::Kind::Number;
    // While the field is active ImGui edits its own buffer, so the value read afresh each frame
    // does not overwrite the typing. Each edit is kept for the moment the field is left.
    if (ImGui::InputText(option.name.c_str(), &text, isNumber ? ImGuiInputTextFlags_CharsDecimal : 0))
        _typedText = std::move(text);
    if (ImGui::IsItemDeactivatedAfterEdit())
        Request(option, _typedText);
}

void DebugWindow::ShowChoices(const DebugOption& option, const std::string& current) {
    if (!ImGui::BeginCombo(option.name.c_str(), current.c_str()))
        return;
    for (const std::string& choice : option.choices) {
        if (ImGui::Selectable(choice.c_str(), choice == current))
            Request(option, choice);
    }
    ImGui::EndCombo();
}

void DebugWindow::Request(const DebugOption& option, std::string value) {
    // Binds copies of the function and the text, so the request does not depend on the option
    // still existing. A later request in the same frame replaces this one.
    _request = std::bind_front(option.write, std::move(value));
}

} // namespace Engine
