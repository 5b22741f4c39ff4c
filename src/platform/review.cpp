/*
 * Logs each request and queues a fixed answer: a pointer to information held for the run, or a
 * flow result that reports no error.
 */
#include "platform/review.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/routine.h"

namespace throng::review {
namespace {

struct Service : Object {
    // Held per run so that the pointer given out stays valid after the callback.
    Info info{1};
};

}  // namespace

void RequestInfo(Callback<const Info*> done) {
    log::Info("Review stand-in: review information asked for");
    CallLater(0, Action(PerRun<Service>(), [done] { done(&PerRun<Service>().info); }), Clock::Real);
}

void LaunchFlow(const Info& /*info*/, Callback<bool> done) {
    log::Info("Review stand-in: the review flow opens and closes");
    CallLater(0, Action(PerRun<Service>(), [done] { done(false); }), Clock::Real);
}

}  // namespace throng::review
