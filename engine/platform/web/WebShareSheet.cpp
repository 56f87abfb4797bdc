#include "engine/platform/web/WebShareSheet.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"

#include <emscripten.h>

namespace fe {

namespace {

WebShareSheet*& Current() {
    static WebShareSheet* sheet = nullptr;
    return sheet;
}

// slice copies the bytes out of the heap, because Share's buffer is freed when it returns.
EM_JS(void, FeShare,
      (int id, const char* bytes, int length, const char* name, const char* title, const char* text), {
          Module.frostova.share(id, HEAPU8.slice(bytes, bytes + length), UTF8ToString(name),
                                UTF8ToString(title), UTF8ToString(text));
      });

} // namespace

WebShareSheet::WebShareSheet(World& world)
    : sender_(world.Service<MainThreadDispatcher>().ThreadSafeSender()) {
    Current() = this;
}

WebShareSheet::~WebShareSheet() {
    // A sheet created later may have taken the slot, and destroying this one must leave that one
    // in place.
    if (Current() == this) Current() = nullptr;
}

void WebShareSheet::Share(ShareRequest request) {
    int id = nextId_++;
    auto bytes = AtomicFile::Read(request.file);
    if (!bytes) {
        Log::Error("share failed: cannot read {}", request.file.string());
        sender_.Post([callback = request.onResult] {
            if (callback) callback(ShareResult::Failed, "");
        });
        return;
    }
    std::string text = request.text;
    if (!request.link.empty()) text += (text.empty() ? "" : " ") + request.link;
    std::string name = request.file.filename().string();
    std::string title = request.subject;
    // The move empties the request, so name, title and text are taken from it first. It is stored
    // before the page is called so that even an immediate answer finds it.
    pending_.emplace(id, std::move(request));
    FeShare(id, bytes->data(), static_cast<int>(bytes->size()), name.c_str(), title.c_str(), text.c_str());
}

void WebShareSheet::Answer(int id, int result, const std::string& target) {
    WebShareSheet* sheet = Current();
    if (!sheet) return;
    auto it = sheet->pending_.find(id);
    // An unknown or already answered id is ignored, so a callback is posted once at most.
    if (it == sheet->pending_.end()) return;
    auto callback = std::move(it->second.onResult);
    sheet->pending_.erase(it);
    auto outcome = result == 0   ? ShareResult::Shared
                   : result == 1 ? ShareResult::Cancelled
                                 : ShareResult::Failed;
    sheet->sender_.Post([callback = std::move(callback), outcome, target] {
        if (callback) callback(outcome, outcome == ShareResult::Shared ? target : "");
    });
}

} // namespace fe

extern "C" EMSCRIPTEN_KEEPALIVE void frostova_share_answer(int id, int result, const char* target) {
    fe::WebShareSheet::Answer(id, result, target);
}
