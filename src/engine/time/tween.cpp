/*
 * Runs all tweens from one PerRun list of shared states, which the Tween handles only look up.
 * Update advances each state; Seek turns its time into a cycle and a progress, and Show eases that
 * and applies it. A sequence has parts instead of an apply function and seeks them by its own
 * time. Ended tweens are marked first and swept from the list at the end of Update.
 */
#include "engine/core/per_run.h"
#include "engine/time/tween_state.h"

namespace throng {
namespace {

constexpr float kRounding = 1e-6f;

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

void Advance(TweenState& tween, double time) {
    tween.elapsed = time;
    const bool finished = tween.Seek(time);
    // Nothing is raised during the delay. Each callback may kill the tween or destroy its target,
    // so life is checked again after it.
    if (tween.begun && tween.IsLive()) tween.onUpdate();
    if (!finished || !tween.IsLive()) return;
    // Marked before the callback, so that inside it the tween already counts as over.
    tween.killed = true;
    tween.onComplete();
}

bool Targets(const TweenState& tween, const Object& target) {
    // A tween on a component also counts as one on its node, so killing by node reaches it;
    // killing by component leaves the node's other tweens alone.
    return tween.IsLive() && (tween.target == &target || tween.node == &target);
}

void AddPart(TweenState& sequence, float start, std::shared_ptr<TweenState> part) {
    if (!part) return;
    // From here on the sequence drives it: Update skips it and drops it from the list, and the
    // sequence's pointer keeps it alive.
    part->inSequence = true;
    // Measured now, so set a part's delay and loops before adding it. A part of 3 seconds at 2
    // stretches a sequence of 4 to 5.
    sequence.seconds = std::max(sequence.seconds, start + part->Length());
    sequence.parts.push_back({start, std::move(part)});
}

}  // namespace

bool TweenState::Seek(double time) {
    // Applies only before the first start. Once begun, a time within the delay shows the start
    // instead, which a sequence running backwards needs.
    if (time < delay - kRounding && !begun) return false;
    // Happens once in a tween's life: rewinding leaves `begun` set, so later runs reuse the start
    // first read.
    if (!std::exchange(begun, true) && begin) begin();

    const double running = std::max(time - delay, 0.0);
    // A tween of no length is finished at once, even an endless one, which also keeps the
    // divisions by `seconds` below from meeting zero.
    const bool finished = seconds <= 0 || (loops != kForever && running >= double{seconds} * loops - kRounding);
    // With 2 seconds, 3 loops and a delay of 1, time 6 gives 5 seconds of running: cycle 2,
    // progress 0.5. When finished it stays on the last cycle, so a yoyo of 2 loops ends back at
    // its start.
    const int64_t newCycle = finished ? std::max(loops, 1) - 1 : static_cast<int64_t>(running / seconds);
    const auto isBackward = [this](int64_t which) { return loop == Loop::Yoyo && which % 2 == 1; };
    if (newCycle > cycle) {
        // Closes the cycle before, so that none of its waypoints or callbacks is skipped.
        Show(isBackward(cycle) ? 0 : 1);
        // Rewind sets `cycle` to 0, so the new cycle must be stored after it. A yoyo is not
        // rewound, as it plays back from where it is.
        if (loop == Loop::Restart) Rewind();
    }
    cycle = newCycle;
    const float progress = finished ? 1 : static_cast<float>(running / seconds - static_cast<double>(cycle));
    Show(isBackward(cycle) ? 1 - progress : progress);
    return finished;
}

void TweenState::Show(float progress) {
    if (!IsLive()) return;
    // A curve replaces the ease, and its key times run from 0 to 1, not in seconds.
    const float eased = curve.IsEmpty() ? Eased(ease, progress) : curve.Evaluate(progress);
    if (apply) {
        apply(eased);
    } else {
        ShowParts(eased * seconds);
    }
}

void TweenState::ShowParts(float time) {
    const bool forward = time >= std::exchange(partsShownAt, time);
    for (size_t i = 0; i < parts.size() && IsLive(); ++i) {
        // Backwards, the last part goes first, so that where parts share a node the earliest has
        // the final word.
        Part& part = parts[forward ? i : parts.size() - 1 - i];
        const float length = part.tween->Length();
        // -1 stands for a part whose start has not come; seeking there puts a part that had begun
        // back to its start.
        float own = time < part.start - kRounding ? -1 : std::max(time - part.start, 0.0f);
        if (own >= length - 10 * kRounding) own = length;
        // A part whose time has not changed is left alone, so a finished one neither overwrites
        // later parts nor completes twice.
        if (std::exchange(part.shownAt, own) == own || !part.tween->IsLive()) continue;

        // Seeks well past the end so that rounding cannot leave the part unfinished. A part of no
        // length reports itself finished even at -1, hence the second test.
        const bool finished = part.tween->Seek(own == length ? own + 1 : own) && own >= 0;
        part.tween->onUpdate();
        if (finished && forward) part.tween->onComplete();
    }
}

void TweenState::Rewind() {
    cycle = 0;
    partsShownAt = 0;
    // A tween that has not begun has read no start to go back to.
    if (begun && apply) Show(0);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        part->tween->Rewind();
        part->shownAt = -1;
    }
}

std::shared_ptr<TweenState> AddTween(Object& target, float seconds) {
    auto tween = std::make_shared<TweenState>();
    tween->life = target.lifeline();
    tween->target = &target;
    const auto* component = dynamic_cast<const Component*>(&target);
    tween->node = component ? &component->node() : dynamic_cast<const Node*>(&target);
    tween->generation = tween->node ? tween->node->Generation() : 0;
    tween->seconds = std::max(seconds, 0.0f);
    PerRun<Tweens>().all.push_back(tween);
    return tween;
}

template <class Change>
Tween& Tween::Edit(Change change) {
    // On a tween that has ended this does nothing, so a handle may be kept and used at any time.
    if (const auto tween = state.lock(); tween && tween->IsLive()) change(*tween);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([&](TweenState& tween) { tween.ease = ease; });
}

Tween& Tween::SetEase(Curve curve) {
    return Edit([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween& Tween::Delay(float seconds) {
    return Edit([&](TweenState& tween) { tween.delay = seconds; });
}

Tween& Tween::Loops(int count, Loop loop) {
    return Edit([&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : std::max(count, kForever);
        tween.loop = loop;
    });
}

Tween& Tween::Unscaled() {
    return Edit([](TweenState& tween) { tween.clock = Clock::Real; });
}

Tween& Tween::OnComplete(Action action) {
    return Edit([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween& Tween::OnUpdate(Action action) {
    return Edit([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween& Tween::OnWaypoint(Callback<int> callback) {
    return Edit([&](TweenState& tween) { tween.onWaypoint = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsLive();
}

void Tween::Pause() {
    Edit([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() {
    Edit([](TweenState& tween) { tween.paused = false; });
}

void Tween::Restart() {
    Edit([](TweenState& tween) {
        tween.Rewind();
        // The delay runs again as well, with the start on show meanwhile.
        tween.elapsed = 0;
        tween.paused = false;
    });
}

void Tween::Kill() {
    Edit([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() {
    Edit([](TweenState& tween) {
        // Makes the present cycle the last one: during cycle 2 the count becomes 3.
        if (tween.loops == kForever) tween.loops = static_cast<int>(tween.cycle) + 1;
        Advance(tween, tween.Length() + 1);
    });
}

Tween& Tween::Append(const Tween& part) {
    return Edit([&](TweenState& sequence) { AddPart(sequence, sequence.seconds, part.state.lock()); });
}

Tween& Tween::Join(const Tween& part) {
    return Edit([&](TweenState& sequence) {
        // Starts with the part added last: after appending 2 seconds and then 1, a joined part of
        // 3 starts at 2 and the sequence lasts 5.
        AddPart(sequence, sequence.parts.empty() ? 0 : sequence.parts.back().start, part.state.lock());
    });
}

Tween& Tween::AppendInterval(float seconds) {
    return Edit([&](TweenState& sequence) { sequence.seconds += seconds; });
}

Tween& Tween::AppendCallback(Action action) {
    return Edit([&](TweenState& sequence) {
        auto cue = std::make_shared<TweenState>();
        // The cue has no target of its own and never enters the list, so it borrows the sequence's
        // lifeline.
        cue->life = sequence.life;
        cue->onComplete = std::move(action);
        AddPart(sequence, sequence.seconds, std::move(cue));
    });
}

namespace tween {

Tween Run(Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    const auto tween = AddTween(target, seconds);
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return Tween(tween);
}

Tween Sequence(Object& target) {
    // Its length grows with its parts. Add them before the next Update, where an empty sequence
    // would finish.
    return Tween(AddTween(target, 0)).SetEase(Ease::Linear);
}

void Kill(const Object& target) {
    for (const auto& tween : PerRun<Tweens>().all) {
        if (Targets(*tween, target)) tween->killed = true;
    }
}

bool IsTweening(const Object& target) {
    return std::ranges::any_of(PerRun<Tweens>().all, [&](const auto& tween) { return Targets(*tween, target); });
}

void KillAll() {
    for (const auto& tween : PerRun<Tweens>().all) tween->killed = true;
}

void Update() {
    auto& all = PerRun<Tweens>().all;
    // Tweens made by callbacks during this loop lie beyond the count and start on the next Update.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        if (tween.inSequence || tween.paused || !tween.IsLive()) continue;
        try {
            Advance(tween, tween.elapsed + clock::Delta(tween.clock));
        } catch (const std::exception& fault) {
            // Ends only the tween at fault; the rest still advance in this frame.
            tween.killed = true;
            ReportFault(fault);
        }
    }
    std::erase_if(all, [](const auto& tween) { return tween->inSequence || !tween->IsLive(); });
}

}  // namespace tween
}  // namespace throng
