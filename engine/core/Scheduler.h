#pragma once
#include <cstdint>
#include <map>
#include <memory_resource>
#include <string>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

class CallbackErrors;
class Component;

// Delayed calls by name and timed routines share one queue ordered by due time, then by the order
// they were scheduled. Both run in real time, whatever the pause or the owner's activity.
class Scheduler {
public:
    void invoke(Component& owner, const std::string& method, double due);
    void cancelInvoke(const Component& owner, const std::string& method);
    void cancelInvokes(const Component& owner);
    bool isInvoking(const Component& owner, const std::string& method) const;
    bool isInvoking(const Component& owner) const;

    int startRoutine(Component& owner, Routine routine, double now);
    void stopRoutine(const Component& owner, int id);
    void stopRoutines(const Component& owner);
    int routineCount() const;

    // Drops everything of an owner that is going away.
    void forget(const Component& owner);

    // Runs, in order, every entry due at `now` that was scheduled before this call. A delayed call
    // or routine step that throws is reported to `errors` and the run goes on (a routine that threw
    // is over); without `errors` the exception leaves the run.
    void run(double now, CallbackErrors* errors = nullptr);

private:
    struct Entry {
        Component* owner;
        std::string method;  // empty for a routine
        int routineId = 0;
        Routine routine;
    };
    using Key = std::pair<double, std::uint64_t>;  // due time, then scheduling order
    template <class Pred>
    void eraseIf(Pred pred);

    // The queue's nodes come back to this pool when an entry runs, so a steady battle, which
    // schedules a step for every hit, asks the heap for nothing.
    std::pmr::unsynchronized_pool_resource nodes_;
    std::pmr::map<Key, Entry> entries_{&nodes_};
    std::uint64_t nextSeq_ = 0;
    int nextRoutineId_ = 1;
    // Set when the running routine is stopped or its owner forgotten while it runs.
    bool runningStopped_ = false;
    const Component* runningOwner_ = nullptr;
    int runningRoutine_ = 0;
};

}  // namespace engine
