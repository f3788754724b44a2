/*
 * Keeps delayed calls and routine steps in one ordered map, where routineId 0 marks a delayed call
 * and other ids mark routines. run takes a due entry out of the map before executing it, then puts
 * a routine back under a new key if it asked to wait. While a routine's step runs, runningOwner_
 * and runningRoutine_ name it, so that the stop and forget methods can reach it through
 * runningStopped_ although the map no longer holds it.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/CallbackErrors.h"
#include "engine/core/Component.h"

namespace engine {

template <class Pred>
void Scheduler::eraseIf(Pred pred) {
    std::erase_if(entries_, [&](const auto& kv) { return pred(kv.second); });
}

void Scheduler::invoke(Component& owner, const std::string& method, double due) {
    entries_.emplace(Key{due, nextSeq_++}, Entry{&owner, method, 0, Routine{}});
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& method) {
    // The id test matters for an empty name: routine entries have an empty method and would match
    // it too.
    eraseIf([&](const Entry& e) { return e.owner == &owner && e.routineId == 0 && e.method == method; });
}

void Scheduler::cancelInvokes(const Component& owner) {
    eraseIf([&](const Entry& e) { return e.owner == &owner && e.routineId == 0; });
}

// A delayed call that asks about itself gets false unless it was scheduled again, because its
// entry is erased before the method runs.
bool Scheduler::isInvoking(const Component& owner, const std::string& method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& kv) {
        return kv.second.owner == &owner && kv.second.routineId == 0 && kv.second.method == method;
    });
}

bool Scheduler::isInvoking(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& kv) { return kv.second.owner == &owner && kv.second.routineId == 0; });
}

int Scheduler::startRoutine(Component& owner, Routine routine, double now) {
    int id = nextRoutineId_++;
    // The first step runs in the scheduler's turn of the frame it was started in (or the next
    // frame when started from inside that turn).
    entries_.emplace(Key{now, nextSeq_++}, Entry{&owner, {}, id, std::move(routine)});
    return id;
}

void Scheduler::stopRoutine(const Component& owner, int id) {
    // Erasing cannot find a routine that stops itself, so the flag keeps run from queueing it
    // again. Its frame is destroyed only after the step has returned to run.
    if (runningOwner_ == &owner && runningRoutine_ == id) runningStopped_ = true;
    eraseIf([&](const Entry& e) { return e.owner == &owner && e.routineId == id; });
}

void Scheduler::stopRoutines(const Component& owner) {
    if (runningOwner_ == &owner && runningRoutine_ != 0) runningStopped_ = true;
    eraseIf([&](const Entry& e) { return e.owner == &owner && e.routineId != 0; });
}

// A routine whose step is running right now is not counted.
int Scheduler::routineCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& kv) { return kv.second.routineId != 0; }));
}

void Scheduler::forget(const Component& owner) {
    if (runningOwner_ == &owner) runningStopped_ = true;
    eraseIf([&](const Entry& e) { return e.owner == &owner; });
}

void Scheduler::run(double now, CallbackErrors* errors) {
    // Entries added during this run get numbers from here up and wait for the next run. Without
    // the limit, a routine waiting for the next frame would be due again at the same time and the
    // loop would not end.
    const std::uint64_t seqLimit = nextSeq_;
    for (auto it = entries_.begin(); it != entries_.end() && it->first.first <= now;) {
        if (it->first.second >= seqLimit) {
            ++it;
            continue;
        }
        // Moved out and erased before the call, since the call may itself add or erase entries and
        // leave the iterator invalid.
        Entry entry = std::move(it->second);
        entries_.erase(it);
        if (entry.routineId == 0) {
            try {
                entry.owner->callMethod(entry.method);
            } catch (...) {
                if (!errors) throw;
                errors->report(entry.owner, "delayed call " + entry.method, std::current_exception());
            }
        } else {
            runningOwner_ = entry.owner;
            runningRoutine_ = entry.routineId;
            runningStopped_ = false;
            float wait = -1.0f;  // a step that throws ends its routine
            try {
                wait = entry.routine.resume();
            } catch (...) {
                // Cleared on this path too, as the rethrow skips the lines below and would leave a
                // finished routine marked as running.
                runningOwner_ = nullptr;
                runningRoutine_ = 0;
                if (!errors) throw;
                errors->report(entry.owner, "routine", std::current_exception());
            }
            runningOwner_ = nullptr;
            runningRoutine_ = 0;
            // The wait counts from this run's time, not from when the step was due: a step due at
            // 1.9 that runs at 2.0 and waits 0.5 comes back at 2.5. A negative wait means the
            // routine is over, and its frame goes with the entry.
            if (wait >= 0.0f && !runningStopped_)
                entries_.emplace(Key{now + wait, nextSeq_++}, std::move(entry));
        }
        // The map may have changed under the call; start again from the earliest entry.
        it = entries_.begin();
    }
}

}  // namespace engine
