/*
 * Carries out requests with libcurl on one background thread. The Transfer constructor fills a
 * State with the request's options and hands it to NetworkThread, whose loop attaches it to the
 * multi handle, drives it and records the outcome. Transfer and thread share the State by
 * shared_ptr, so either may let go first; the raw pointers given to curl stay valid because the
 * running list holds the State until its handle is removed. Setting done hands the response back
 * to the caller.
 */
#include "platform/net/transfer.h"

#include <curl/curl.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/url.h"

namespace brinko {

/// Belongs to the network thread from its start until `done`, apart from the atomic fields.
struct Transfer::State {
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  HttpResponse response;
  std::atomic<float> progress = 0;
  std::atomic<bool> abandoned = false;
  std::atomic<bool> done = false;
};

namespace {

using State = Transfer::State;

constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = size_t{1} << 30;

class NetworkThread final {
 public:
  static NetworkThread& Get() {
    static NetworkThread instance;
    return instance;
  }

  // The loop must have ended before the handles are touched, as a multi handle is not for two
  // threads at once. The easy handles are detached before the multi handle is cleaned up, and are
  // themselves freed later, with the vectors.
  ~NetworkThread() {
    stopping = true;
    Wake();
    thread.join();
    for (const auto& state : running)
      curl_multi_remove_handle(multi, state->easy.get());
    curl_multi_cleanup(multi);
  }

  void Add(std::shared_ptr<State> state) {
    const std::scoped_lock lock(mutex);
    added.push_back(std::move(state));
    Wake();
  }

  void Wake() { curl_multi_wakeup(multi); }

 private:
  NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::thread([this] { Run(); });
  }

  void Run() {
    while (!stopping) {
      StartAdded();
      int count = 0;
      curl_multi_perform(multi, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Finish(message->easy_handle, message->data.result);
      }
      std::erase_if(running, [this](const auto& state) {
        if (!state->done && !state->abandoned) return false;
        curl_multi_remove_handle(multi, state->easy.get());
        return true;
      });
      // Sleeps until a socket is ready, Wake is called or a second has passed. A wakeup sent just
      // before the poll still ends it, so a request added after StartAdded is not left waiting.
      // Abandoning does not wake the thread: it is noticed on a later pass.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }

  void StartAdded() {
    const std::scoped_lock lock(mutex);
    for (auto& state : added) {
      curl_multi_add_handle(multi, state->easy.get());
      running.push_back(std::move(state));
    }
    added.clear();
  }

  static void Finish(CURL* easy, CURLcode result) {
    State* state = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &state);
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      state->response.status = static_cast<int>(status);
    } else {
      // Replaces the whole response, so a partly received body is dropped and the status stays 0,
      // which IsNetworkError relies on.
      state->response = {.error = curl_easy_strerror(result)};
    }
    // Must come after the response is written: from here on the caller may move it out on its own
    // thread.
    state->done = true;
    state->done.notify_all();
  }

  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::shared_ptr<State>> added;
  std::vector<std::shared_ptr<State>> running;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

size_t OnData(char* data, size_t, size_t size, void* context) {
  std::string& body = static_cast<State*>(context)->response.body;
  // Taking fewer bytes than were offered makes curl fail the transfer with a write error, so an
  // oversized body ends as an error and not as a cut text.
  if (body.size() + size > kMaxBodyBytes) return 0;
  body.append(data, size);
  return size;
}

int OnProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  // The total is 0 while the length is unknown; progress then keeps its last value.
  if (total > 0) {
    static_cast<State*>(context)->progress =
        static_cast<float>(received) / static_cast<float>(total);
  }
  return 0;
}

long Milliseconds(float seconds) {
  return std::lround(seconds * 1000);
}

void SetMessage(State& state, const HttpRequest& request) {
  CURL* easy = state.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
    // The size has to be set before the copy, which is made at once and takes this many bytes.
    // Without it curl would stop at the first zero byte of the body.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }

  const auto append = [&](const std::string& line) {
    // Appending returns the list's head, usually the same pointer as before. Without the release,
    // reset would free the very list it is being given.
    state.headers.reset(curl_slist_append(state.headers.release(), line.c_str()));
  };
  // A header with no value removes the one curl would add by itself, which can hold a larger body
  // back while it waits for a 100 reply.
  append("Expect:");
  for (const auto& [name, value] : request.headers) {
    // A line break in a value would begin a header of the value's own choosing.
    append(name + ": " + value.substr(0, value.find_first_of("\r\n")));
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headers.get());
}

void SetLimits(CURL* easy, const HttpRequest& request) {
  const bool loopback = Url::IsLoopback(request.url);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
  if (loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);

  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.totalSeconds));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Curl counts whole seconds here, and 0 turns the check off, so a stall of 0.4 is rounded up to
  // 1 and not down to 0.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(request.stallSeconds)));
}

}  // namespace

Transfer::Transfer(const HttpRequest& request) {
  // Fetched before the State is made, because its constructor runs curl_global_init, which has to
  // precede the State's curl_easy_init.
  NetworkThread& thread = NetworkThread::Get();
  state = std::make_shared<State>();
  CURL* easy = state->easy.get();
  SetMessage(*state, request);
  SetLimits(easy, request);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, state.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, state.get());
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  thread.Add(state);
}

Transfer::~Transfer() {
  state->abandoned = true;
}

bool Transfer::IsDone() const {
  return state->done;
}

float Transfer::Progress() const {
  return state->progress;
}

HttpResponse Transfer::TakeResponse() {
  state->done.wait(false);
  return std::move(state->response);
}

}  // namespace brinko
