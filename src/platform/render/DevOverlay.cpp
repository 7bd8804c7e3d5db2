/*
 * Draws the developer window from live engine state each frame, so nothing in it needs refreshing.
 * Content fills a process-wide page table through addPage, and draw() calls back the pages whose
 * headers are open, passing one line buffer that they share in turn.
 */
#include "platform/render/DevOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/Prefs.h"

namespace pl {
namespace {
constexpr size_t kLogLines = 60;

// Content registers its pages once per process, like its scenes.
std::map<std::string, DevOverlay::PageLines>& pages() {
    // A function-local static is built on first use, so addPage works even from another file's
    // static initialiser.
    static std::map<std::string, DevOverlay::PageLines> all;
    return all;
}

void objectTree(const GameObject& go) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_SpanAvailWidth;
    if (go.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    // The push and pop must pair up. The pop comes before the children are drawn, so each child
    // picks its own colour.
    if (!go.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.6f, 0.6f, 0.6f, 1));
    // The address is the ImGui id, so objects with equal names open and close separately. A leaf
    // also reports open and needs its TreePop.
    const bool open = ImGui::TreeNodeEx(&go, flags, "%s", go.name().c_str());
    if (!go.activeInHierarchy()) ImGui::PopStyleColor();
    if (!open) return;
    for (const auto& child : go.children()) objectTree(*child);
    ImGui::TreePop();
}

void sceneTree(const Scene& scene) {
    if (!ImGui::TreeNodeEx(&scene, ImGuiTreeNodeFlags_DefaultOpen, "%s", scene.name().c_str())) return;
    for (const auto& root : scene.roots()) objectTree(*root);
    ImGui::TreePop();
}
}  // namespace

void DevOverlay::addPage(std::string title, PageLines lines) { pages()[std::move(title)] = std::move(lines); }

void DevOverlay::draw() {
    if (!visible_) return;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 560), ImGuiCond_FirstUseEver);
    // ImGui needs End() even when Begin() returns false for a collapsed window. The close button
    // clears visible_.
    if (!ImGui::Begin("Developer (F1)", &visible_)) {
        ImGui::End();
        return;
    }
    if (ImGui::CollapsingHeader("Objects", ImGuiTreeNodeFlags_DefaultOpen) && Engine::exists()) {
        sceneTree(Engine::current().activeScene());
        sceneTree(Engine::current().persistentScene());
    }
    if (ImGui::CollapsingHeader("Preferences")) {
        for (const Prefs::Entry& e : Prefs::all())
            ImGui::Text("%s (%s) = %s", e.key.c_str(), Prefs::typeName(e.type), e.value.c_str());
    }
    for (const auto& [title, fill] : pages()) {
        if (!ImGui::CollapsingHeader(title.c_str())) continue;
        // The buffer still holds the previous page's text, or last frame's.
        pageLines_.clear();
        fill(pageLines_);
        for (const std::string& line : pageLines_) ImGui::TextUnformatted(line.c_str());
    }
    if (ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) {
        const auto lines = Log::recent();
        // With 100 lines, first is 40 and the last 60 are drawn; testing the size first keeps the
        // unsigned subtraction from wrapping.
        const size_t first = lines.size() > kLogLines ? lines.size() - kLogLines : 0;
        for (size_t i = first; i < lines.size(); ++i) ImGui::TextUnformatted(lines[i].c_str());
    }
    ImGui::End();
}

}  // namespace pl
