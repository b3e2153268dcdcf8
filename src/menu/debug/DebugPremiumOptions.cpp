/*
 * Registers a page with two buttons, each of which writes one line to the log. The flags are read
 * from VornFrameworkData at the press, not when the page is built, so pressing again shows a later
 * change.
 */
#include "menu/debug/DebugPremiumOptions.h"

#include "engine/debug/DebugConsole.h"
#include "framework/common/VornFrameworkData.h"

namespace Main {

namespace {

const char* ToText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

void DebugPremiumOptions::OnReady() {
    using namespace VornGames::Framework;
    DebugPage page{"Premium"};
    page.AddAction("Am I Premium?", [] { Log::Info("Premium : {}", ToText(VornFrameworkData::IsPremium())); });
    page.AddAction("Am I VIP?", [] { Log::Info("VIP : {}", ToText(VornFrameworkData::IsVip())); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugPremiumOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

} // namespace Main
