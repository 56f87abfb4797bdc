/*
 * Plays a parsed script against the running game, one step after another. Each Update polls the
 * events, advances the finger and then runs the current step, going on to the next in the same
 * frame if it is done. A step that returns false either waits for a later frame or has ended the
 * run. Gestures act once and then wait for the finger to go idle, waits retry until their timeout,
 * and expectations look once, except that a widget expected shown is waited for. Play may come
 * before Awake, as Update does nothing until it has both a script and a driver.
 */
#include "game/setup/ScriptRunner.h"

#include "game/setup/CanvasPoint.h"
#include "game/setup/FileGlob.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace frostova {

namespace {

using Kind = ScriptStep::Kind;

constexpr float kSlack = 1e-4f;
// ExpectLog spells this prefix out again when it drops the runner's own lines, so the two must
// change together.
constexpr const char* kPrefix = "script";

std::optional<double> ToNumber(const std::string& s) {
    double value = 0.0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

ScriptRunner::ScriptRunner() = default;
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Awake() {
    fe::World& world = gameObject()->OwnerWorld();
    driver_.emplace(world.Service<fe::Input>(), kPrefix);
    widgets_.emplace(world);
}

void ScriptRunner::Play(Script script) {
    // A reference into script, so it must not be used once script has been moved into script_.
    const auto& steps = script.Steps();
    bool readsLog =
        std::any_of(steps.begin(), steps.end(), [](auto& s) { return s.kind == Kind::ExpectLog; });
    // Only a script that reads the log pays for keeping it.
    log_ = readsLog ? std::make_unique<fe::LogCapture>() : nullptr;
    script_ = std::move(script);
    next_ = 0;
    stepBegun_ = acted_ = finished_ = failed_ = false;
    message_.clear();
}

void ScriptRunner::Update() {
    if (!script_ || finished_ || !driver_) return;
    float deltaTime = fe::Time::DeltaTime();
    // The events and the finger go first, so the step sees their state for this frame; a gesture
    // begun below gets its first driver Update in the next one.
    events_.Poll();
    driver_->Update(deltaTime);
    // The frame that begins a step counts as zero, so wait-frames 2 ends on the second Update
    // after it.
    if (stepBegun_) {
        stepTime_ += deltaTime;
        ++stepFrames_;
    }
    const auto& steps = script_->Steps();
    // Steps that are already met pass in a row within one frame; a step that acts ends the frame's
    // work.
    while (!finished_) {
        if (next_ >= steps.size()) {
            Succeed("done");
            return;
        }
        stepBegun_ = true;
        if (!Run(steps[next_])) return;
        ++next_;
        stepBegun_ = acted_ = false;
        stepTime_ = 0.0f;
        stepFrames_ = 0;
    }
}

bool ScriptRunner::Run(const ScriptStep& step) {
    switch (step.kind) {
    case Kind::Wait:
        return stepTime_ + kSlack >= step.seconds;
    case Kind::WaitFrames:
        return stepFrames_ >= step.frames;
    case Kind::WaitForScene:
        return AwaitScene(step);
    case Kind::WaitForWidget:
        return AwaitWidget(step);
    case Kind::WaitForEvent:
        return AwaitEvent(step);
    case Kind::Tap:
    case Kind::Drag:
    case Kind::Hold:
        return RunGesture(step);
    case Kind::TapAt:
    case Kind::Press:
    case Kind::Release:
        return RunPointer(step);
    case Kind::ExpectPref:
        return ExpectPref(step);
    case Kind::ExpectFile:
        return ExpectFile(step);
    case Kind::ExpectLog:
        return ExpectLog(step);
    case Kind::ExpectWidget:
        // The parser sets no timeout for this step, so waiting for a shown widget uses the default
        // of 30 s.
        return step.shown ? AwaitWidget(step) : ExpectHidden(step);
    case Kind::Screenshot:
        return TakeScreenshot(step);
    case Kind::Quit:
        Succeed("quit");
        return false;
    }
    return false;
}

// --- the finger

bool ScriptRunner::RunGesture(const ScriptStep& step) {
    if (acted_) return driver_->Idle();
    WidgetState state = widgets_->Find(step.name, step.index, true);
    if (!state.Ready()) {
        if (TimedOut(step))
            Fail(step, fmt::format("not ready after {:.2f} s: {}", step.timeout, state.Reason()));
        return false;
    }
    // The centre is taken once, on the frame the widget is found ready; the finger does not follow
    // a widget that moves after that.
    glm::vec2 centre = state.Centre();
    if (step.kind == Kind::Tap)
        driver_->Tap(centre, step.name);
    else if (step.kind == Kind::Drag)
        driver_->Drag(centre, centre + CanvasPoint::OffsetToScreen(step.point, ScreenSize()), step.seconds,
                      step.name);
    else
        driver_->Hold(centre, step.seconds, step.name);
    acted_ = true;
    return false;
}

bool ScriptRunner::RunPointer(const ScriptStep& step) {
    // After a press the driver turns idle on the next frame with the finger still down, so the
    // steps between press and release run during the touch.
    if (acted_) return driver_->Idle();
    glm::vec2 at = CanvasPoint::ToScreen(step.point, ScreenSize());
    if (step.kind == Kind::TapAt) {
        driver_->Tap(at);
    } else if (step.kind == Kind::Press) {
        driver_->Press(at);
    } else {
        // The driver ignores a release with no finger down, so without this test the step would
        // pass.
        if (!driver_->Pressed()) {
            Fail(step, "found no finger down");
            return false;
        }
        driver_->Release();
    }
    acted_ = true;
    return false;
}

// --- waits

bool ScriptRunner::AwaitScene(const ScriptStep& step) {
    fe::SceneManager& scenes = gameObject()->OwnerWorld().Scenes();
    std::vector<std::string> loaded;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        const fe::Scene* scene = scenes.GetSceneAt(i);
        if (scene->Name() == step.name && scene->IsLoaded()) return true;
        loaded.push_back(scene->Name());
    }
    if (TimedOut(step))
        Fail(step, fmt::format("not loaded after {:.2f} s; loaded: {}", step.timeout,
                               loaded.empty() ? "none" : fmt::format("{}", fmt::join(loaded, ", "))));
    return false;
}

bool ScriptRunner::AwaitWidget(const ScriptStep& step) {
    WidgetState state = widgets_->Find(step.name, step.index, false);
    if (state.Ready()) return true;
    if (TimedOut(step)) Fail(step, fmt::format("not ready after {:.2f} s: {}", step.timeout, state.Reason()));
    return false;
}

bool ScriptRunner::AwaitEvent(const ScriptStep& step) {
    // A raise counts once: the next wait for the same event needs a new one.
    int raised = events_.Count(step.name);
    // Starts at 0 for a new name, so a raise already counted before the wait began is enough. With
    // 1 seen and 3 raised, one wait takes both new raises and the next needs a fourth.
    int& seen = eventsSeen_[step.name];
    if (raised > seen) {
        seen = raised;
        return true;
    }
    if (TimedOut(step))
        Fail(step, fmt::format("not raised in {:.2f} s{}", step.timeout,
                               events_.Watching() ? "" : " (no GameFlowManager is loaded)"));
    return false;
}

bool ScriptRunner::TimedOut(const ScriptStep& step) const {
    return stepTime_ + kSlack >= step.timeout;
}

// --- expectations

bool ScriptRunner::ExpectPref(const ScriptStep& step) {
    const fe::Prefs& prefs = fe::Prefs::Current();
    const std::string& key = step.name;
    if (!prefs.HasKey(key)) {
        Fail(step, "found no such key");
        return false;
    }
    // Read as a double, so 1 and 1.0 both match a stored 1; text that is no number leaves this
    // empty and can match only a stored string.
    std::optional<double> expected = ToNumber(step.value);
    std::string found;
    bool same = false;
    // A getter that ignores its default has found a value of its kind.
    if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) {
        // With 5 stored both calls above give 5, whereas a key of another kind gives 0 and 1 and
        // falls through to the next test.
        int value = prefs.GetInt(key);
        same = expected && *expected == value;
        found = fmt::format("{}", value);
    } else if (prefs.GetFloat(key, 0.0f) == prefs.GetFloat(key, 1.0f)) {
        float value = prefs.GetFloat(key);
        // The margin is 0.0001 up to an expected value of 1 and grows with it beyond that: 250
        // allows 0.025.
        same = expected && std::abs(*expected - value) <= 1e-4 * std::max(1.0, std::abs(*expected));
        found = fmt::format("{}", value);
    } else if (prefs.GetString(key, "a") == prefs.GetString(key, "b")) {
        same = prefs.GetString(key) == step.value;
        found = fmt::format("\"{}\"", prefs.GetString(key));
    } else {
        found = "a value that is no number or text";
    }
    if (!same) Fail(step, "found " + found);
    return same;
}

bool ScriptRunner::ExpectFile(const ScriptStep& step) {
    const std::filesystem::path& folder = gameObject()->OwnerWorld().DataPath();
    if (folder.empty()) {
        Fail(step, "found no data folder (preferences live in memory)");
        return false;
    }
    if (!FileGlob::FindUnder(folder, step.name).empty()) return true;
    Fail(step, fmt::format("found no match under {}", folder.string()));
    return false;
}

bool ScriptRunner::ExpectLog(const ScriptStep& step) {
    // log_ is set whenever a script has this step, since Play looks for one. Clearing after each
    // read leaves the next expect log only the lines that come later.
    std::vector<fe::LogLine> lines = log_->Lines();
    log_->Clear();
    // The runner's own lines would match their own text.
    std::erase_if(lines, [](const fe::LogLine& l) { return StartsWith(l.text, "script: "); });
    bool logged = std::any_of(lines.begin(), lines.end(), [&](const fe::LogLine& l) {
        return l.text.find(step.name) != std::string::npos;
    });
    if (logged) return true;
    if (lines.empty())
        Fail(step, "found no line logged since the previous expect log");
    else
        Fail(step, fmt::format("found {} other lines since the previous expect log, the last \"{}\"",
                               lines.size(), lines.back().text));
    return false;
}

bool ScriptRunner::ExpectHidden(const ScriptStep& step) {
    // No widget of that name counts as hidden, and one shown among several is enough to fail.
    for (fe::RectTransform* widget : widgets_->FindAll(step.name)) {
        WidgetState state = widgets_->Check(*widget, false);
        if (state.Shown()) {
            Fail(step, state.Ready() ? "found it shown" : fmt::format("found it shown ({})", state.Reason()));
            return false;
        }
    }
    return true;
}

// --- the app's side

bool ScriptRunner::TakeScreenshot(const ScriptStep& step) {
    if (acted_) return true;
    if (!screenshot) {
        Fail(step, "found no screenshot port (the app sets ScriptRunner::screenshot)");
        return false;
    }
    fe::Log::Info("{}: screenshot {}", kPrefix, step.name);
    screenshot(step.name);
    // The step ends on the next Update, so the step after it never runs in the frame that asked
    // for the picture.
    acted_ = true;
    return false;
}

void ScriptRunner::Fail(const ScriptStep& step, const std::string& found) {
    // Reads like play.txt:12: release: found no finger down (game time 31.20 s). The text is
    // stored, not logged here, and Update stops running steps from now on.
    message_ = fmt::format("{}:{}: {}: {} (game time {:.2f} s)", script_->FileName(), step.line, step.text,
                           found, fe::Time::Elapsed());
    failed_ = finished_ = true;
}

void ScriptRunner::Succeed(const std::string& how) {
    fe::Log::Info("{}: {} ({})", kPrefix, how, script_->FileName());
    finished_ = true;
}

glm::vec2 ScriptRunner::ScreenSize() const {
    return gameObject()->OwnerWorld().Service<fe::Input>().ScreenSize();
}

} // namespace frostova
