#include "platform/model/models_ahead.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace brinko {
namespace {

enum class Stage { Waiting, Begun, Made };

struct Job {
  AssetEntry entry;
  Stage stage = Stage::Waiting;
  Asset<Model> model;
};

using Jobs = std::deque<std::shared_ptr<Job>>;

Jobs::iterator FirstAt(Jobs& jobs, Stage stage) {
  return std::ranges::find(jobs, stage, [](const std::shared_ptr<Job>& job) { return job->stage; });
}

}  // namespace

/// One thread, started at the first request and never stopped: it waits for work.
class ModelsAhead::Worker final {
 public:
  static Worker& Get() {
    // Left alive after exit, as the thread may still be decoding.
    static auto* const worker = new Worker;
    return *worker;
  }

  void Ask(std::vector<AssetEntry> entries) {
    Jobs dropped;
    std::vector<Asset<Model>> unkept;
    {
      const std::scoped_lock lock(mutex);
      dropped = std::exchange(jobs, {});
      unkept = std::exchange(kept, {});
      for (AssetEntry& entry : entries) {
        if (entry.Kind() != AssetKind::Model) continue;
        // One asked for again keeps what was made of it, or the worker's work on it.
        const auto kept = std::ranges::find_if(dropped, [&](const std::shared_ptr<Job>& job) {
          return job && &job->entry.Path() == &entry.Path();
        });
        if (kept != dropped.end()) {
          jobs.push_back(std::move(*kept));
        } else {
          jobs.push_back(std::make_shared<Job>(Job{.entry = std::move(entry)}));
        }
      }
      if (!started && !jobs.empty()) {
        started = true;
        std::thread([this] { Run(); }).detach();
      }
    }
    changed.notify_all();
    // What nobody took is let go once the lock is free; one that the worker is on, when it is made.
  }

  void Finish() {
    while (const std::shared_ptr<Job> job = Begin(false))
      MakeBegun(*job);
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return FirstAt(jobs, Stage::Begun) == jobs.end(); });
  }

  void AskAlso(std::vector<AssetEntry> entries) {
    {
      const std::scoped_lock lock(mutex);
      for (AssetEntry& entry : entries) {
        if (entry.Kind() != AssetKind::Model) continue;
        const bool asked = std::ranges::any_of(jobs, [&](const std::shared_ptr<Job>& job) {
          return &job->entry.Path() == &entry.Path();
        });
        const bool made = std::ranges::any_of(kept, [&](const Asset<Model>& model) {
          return model->entry && &model->entry->Path() == &entry.Path();
        });
        if (!asked && !made) jobs.push_back(std::make_shared<Job>(Job{.entry = std::move(entry)}));
      }
      if (!started && !jobs.empty()) {
        started = true;
        std::thread([this] { Run(); }).detach();
      }
    }
    changed.notify_all();
  }

  void Keep(Asset<Model> model) {
    const std::scoped_lock lock(mutex);
    if (std::ranges::find(kept, model) == kept.end()) kept.push_back(std::move(model));
  }

  std::optional<Asset<Model>> Take(const AssetEntry& entry) {
    std::unique_lock lock(mutex);
    // Entries are told apart by the member of the archive that they name, which the job's entry
    // keeps alive.
    const auto found = std::ranges::find_if(
        jobs, [&](const std::shared_ptr<Job>& job) { return &job->entry.Path() == &entry.Path(); });
    if (found == jobs.end()) return std::nullopt;
    const std::shared_ptr<Job> job = *found;
    jobs.erase(found);
    if (job->stage == Stage::Waiting) return std::nullopt;
    changed.wait(lock, [&] { return job->stage == Stage::Made; });
    return job->model;
  }

 private:
  Worker() = default;

  void Run() {
    while (const std::shared_ptr<Job> job = Begin(true))
      MakeBegun(*job);
  }

  /// The next job that waits, now begun; absent when there is none and `wait` is false.
  std::shared_ptr<Job> Begin(bool wait) {
    std::unique_lock lock(mutex);
    if (wait) changed.wait(lock, [&] { return FirstAt(jobs, Stage::Waiting) != jobs.end(); });
    const auto next = FirstAt(jobs, Stage::Waiting);
    if (next == jobs.end()) return nullptr;
    (*next)->stage = Stage::Begun;
    return *next;
  }

  /// Outside the lock: nobody else touches a begun job until it is made.
  void MakeBegun(Job& job) {
    Asset<Model> model = Make(job.entry);
    {
      const std::scoped_lock lock(mutex);
      job.model = std::move(model);
      job.stage = Stage::Made;
    }
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  Jobs jobs;
  /// What the boards decoded since the last request.
  std::vector<Asset<Model>> kept;
  bool started = false;
};

void ModelsAhead::Ask(std::vector<AssetEntry> entries) {
  Worker::Get().Ask(std::move(entries));
}

void ModelsAhead::Finish() {
  Worker::Get().Finish();
}

void ModelsAhead::AskAlso(std::vector<AssetEntry> entries) {
  Worker::Get().AskAlso(std::move(entries));
}

void ModelsAhead::Keep(Asset<Model> model) {
  Worker::Get().Keep(std::move(model));
}

std::optional<Asset<Model>> ModelsAhead::Take(const AssetEntry& entry) {
  return Worker::Get().Take(entry);
}

Asset<Model> ModelsAhead::Make(const AssetEntry& entry) {
  Asset<Model> model = Model::DecodeHere(entry);
  if (!model) return nullptr;
  for (const ModelNode& node : model->nodes) {
    for (const Asset<Material>& material : node.materials) {
      if (material && material->texture) material->texture->Pixels();
    }
  }
  return model;
}

void Model::DecodeAhead(std::vector<AssetEntry> entries) {
  ModelsAhead::Ask(std::move(entries));
}

void Model::DecodeAlsoAhead(std::vector<AssetEntry> entries) {
  ModelsAhead::AskAlso(std::move(entries));
}

void Model::FinishAhead() {
  ModelsAhead::Finish();
}

}  // namespace brinko
