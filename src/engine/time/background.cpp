#include "engine/time/background.h"

#include <future>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/per_run.h"

namespace throng::background {
namespace {

struct Job {
    std::future<void> work;
    std::function<void()> then;
};

struct Jobs {
    std::vector<Job> underWay;

    ~Jobs() {
        for (Job& job : underWay) job.work.wait();
    }
};

}  // namespace

void Run(std::function<void()> work, std::function<void()> then) {
    PerRun<Jobs>().underWay.push_back({std::async(std::launch::async, std::move(work)), std::move(then)});
}

void Poll() {
    auto& underWay = PerRun<Jobs>().underWay;
    if (underWay.empty()) return;
    std::vector<Job> ended;  // Apart from the list, which a hand-over may add to.
    for (Job& job : underWay) {
        if (job.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) ended.push_back(std::move(job));
    }
    std::erase_if(underWay, [](const Job& job) { return !job.work.valid(); });
    for (Job& job : ended) {
        Guarded([&] { job.work.get(); });  // A fault in the work is reported as one in the hand-over would be.
        Guarded([&] { job.then(); });
    }
}

void WaitForAll() {
    for (Job& job : PerRun<Jobs>().underWay) job.work.wait();
}

}  // namespace throng::background
